// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ExactPalette.h"

#include <algorithm>

namespace {

// Whether the source holds every colour; entryUsed says which of its entries (the first of
// any repeated colour) the colours use.
bool SourceHolds(std::span<const Colour> colours, std::span<const Colour> source, FourthByte fourth,
                 std::vector<bool>& entryUsed) {
    ColourHashTable firstIndex(static_cast<int>(source.size()));
    for (std::size_t i = 0; i < source.size(); ++i) {
        // add() leaves a key it already holds alone, so a repeated colour keeps the index of its
        // first entry.
        firstIndex.add(ColourKey(source[i], fourth), static_cast<std::uint16_t>(i));
    }
    entryUsed.assign(source.size(), false);
    for (const Colour colour : colours) {
        const int index = firstIndex.find(colour);
        // The colours are already keys, as the census gives them, so they are looked up as they
        // are.
        if (index < 0) {
            return false;
        }
        entryUsed[static_cast<std::size_t>(index)] = true;
    }
    return true;
}

} // namespace

// The argument has been moved from by the time m_otherIndex is sized, so the size comes from
// m_entries, which is declared, and so initialized, first.
ExactPalette::ExactPalette(std::vector<Colour> entries, FourthByte fourth, bool fromSource)
    : m_entries(std::move(entries)), m_fourth(fourth), m_fromSource(fromSource),
      m_opaqueIndex(std::size_t{1} << 24), m_otherIndex(static_cast<int>(m_entries.size())) {
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const Colour key = ColourKey(m_entries[i], fourth);
        m_keys.push_back(key);
        if (isOpaqueKey(key)) {
            std::uint8_t& index = m_opaqueIndex[key & kRgbMask];
            // An unset index reads 0, so the key it points to tells whether the colour was met
            // before. For entries A, B, A: B finds A's key at 0 and writes 1; the second A finds
            // its own key at 0 and leaves it. The key must be pushed first, or entry 0 would have
            // nothing to compare with.
            if (m_keys[index] != key) {
                index = static_cast<std::uint8_t>(i);
            }
        } else {
            m_otherIndex.add(key, static_cast<std::uint16_t>(i));
        }
    }
}

std::optional<ExactPalette> ExactPalette::make(std::span<const Colour> colours, int capacity,
                                               FourthByte fourth, std::span<const Colour> source,
                                               SourceEntries kept) {
    capacity = std::clamp(capacity, 2, 256);
    if (colours.size() > static_cast<std::size_t>(capacity)) {
        return std::nullopt;
    }
    std::vector<bool> entryUsed;
    // Up to 65535 entries, every index fits the table's 16-bit values.
    if (!source.empty() && source.size() <= 65535 &&
        SourceHolds(colours, source, fourth, entryUsed)) {
        if (kept == SourceEntries::Whole && source.size() <= static_cast<std::size_t>(capacity)) {
            return ExactPalette({source.begin(), source.end()}, fourth, true);
        }
        // Different colours use different entries, so this list is as long as `colours` and fits
        // the capacity even when the source does not.
        std::vector<Colour> used;
        for (std::size_t i = 0; i < source.size(); ++i) {
            if (entryUsed[i]) {
                used.push_back(source[i]);
            }
        }
        return ExactPalette(std::move(used), fourth, true);
    }
    std::vector<Colour> sorted(colours.begin(), colours.end());
    std::sort(sorted.begin(), sorted.end());
    return ExactPalette(std::move(sorted), fourth, false);
}

bool ExactPalette::mapRow(const std::uint8_t* row, std::int32_t width,
                          std::uint8_t* indices) const {
    // With no entries there is no m_keys[0] for the check below to read, so only an empty row can
    // succeed.
    if (m_entries.empty()) {
        return width <= 0;
    }
    for (std::int32_t x = 0; x < width; ++x) {
        const Colour pixel = LoadColour(row + 4 * std::int64_t{x});
        const Colour key = ColourKey(pixel, m_fourth);
        int index = 0;
        if (isOpaqueKey(pixel)) {
            index = m_opaqueIndex[key & kRgbMask];
            if (m_keys[static_cast<std::size_t>(index)] != key) {
                return false;
            }
        } else {
            // Looked up by key, not by pixel, so fully transparent pixels find one entry whatever
            // their red, green and blue.
            index = m_otherIndex.find(key);
            if (index < 0) {
                return false;
            }
        }
        indices[x] = static_cast<std::uint8_t>(index);
    }
    return true;
}
