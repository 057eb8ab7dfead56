// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ColourCensus.h"

#include <algorithm>

namespace {

// Nonzero when some pixel of the row is not grey.
template <FourthByte Fourth> Colour NotGrey(const std::uint8_t* row, std::int32_t width) {
    Colour difference = 0;
    for (std::int32_t x = 0; x < width; ++x) {
        const Colour key = ColourKey(LoadColour(row + 4 * std::int64_t{x}), Fourth);
        // After the shift and xor, the low byte is blue xor green and the next one green xor red,
        // so both are 0 only for a grey pixel: red 16, green 32, blue 16 leaves 0x3030. The mask
        // drops the bytes that involve alpha.
        difference |= (key ^ (key >> 8)) & 0xFFFF;
    }
    return difference;
}

// The bitwise and of the row's alpha bytes: 255 when all are opaque.
Colour AlphaAnd(const std::uint8_t* row, std::int32_t width) {
    Colour all = 0xFF;
    for (std::int32_t x = 0; x < width; ++x) {
        all &= row[4 * std::int64_t{x} + 3];
    }
    return all;
}

} // namespace

ColourCensus::ColourCensus(int limit, FourthByte fourth, PastTheLimit past)
    : m_limit(std::clamp(limit, 1, 65534)), m_fourth(fourth), m_past(past),
      m_opaque(std::size_t{1} << 18), m_others(fourth == FourthByte::Alpha ? m_limit + 1 : 1) {
    // counted() stores one colour past the limit and then no more, so its push_back never has to
    // reallocate.
    m_colours.reserve(static_cast<std::size_t>(m_limit) + 1);
}

template <FourthByte Fourth>
void ColourCensus::countColours(const std::uint8_t* row, std::int32_t width) {
    for (std::int32_t x = 0; x < width; ++x) {
        const Colour pixel = LoadColour(row + 4 * std::int64_t{x});
        if (Fourth == FourthByte::Padding || (pixel >> 24) == 0xFF) {
            const Colour rgb = pixel & kRgbMask;
            // The upper 18 bits pick one of the 2^18 words and the low 6 a bit in it: rgb 65 is
            // bit 1 of word 1.
            std::uint64_t& word = m_opaque[rgb >> 6];
            const std::uint64_t bit = std::uint64_t{1} << (rgb & 63);
            if ((word & bit) == 0) {
                word |= bit;
                if (counted(Fourth == FourthByte::Padding ? rgb : pixel)) {
                    // Leaves the rest of the row uncounted; addRow still scans the whole row for
                    // grey and alpha.
                    return;
                }
            }
        } else {
            const Colour key = ColourKey(pixel, Fourth);
            if (isNewOther(key) && counted(key)) {
                return;
            }
        }
    }
}

bool ColourCensus::isNewOther(Colour key) {
    switch (m_others.add(key, 0)) {
    case ColourHashTable::Added::New:
        return true;
    case ColourHashTable::Added::Present:
        return false;
    case ColourHashTable::Added::Full:
        break;
    }
    // Only a census that keeps counting gets here: the table has room for one past the limit.
    return m_moreOthers.insert(key).second;
}

void ColourCensus::addRow(const std::uint8_t* row, std::int32_t width) {
    if (width <= 0) {
        return;
    }
    const bool alpha = m_fourth == FourthByte::Alpha;
    // Once over the limit with Stop, rows are still taken, but only for the grey and alpha
    // answers.
    if (!m_overLimit || m_past == PastTheLimit::KeepCounting) {
        if (alpha) {
            countColours<FourthByte::Alpha>(row, width);
        } else {
            countColours<FourthByte::Padding>(row, width);
        }
    }
    // Each of these two flags changes at most once, so its scan is skipped from then on.
    if (m_allGrey) {
        m_allGrey = (alpha ? NotGrey<FourthByte::Alpha>(row, width)
                           : NotGrey<FourthByte::Padding>(row, width)) == 0;
    }
    if (alpha && !m_anyTranslucent) {
        m_anyTranslucent = AlphaAnd(row, width) != 0xFF;
    }
}

void ColourCensus::addRows(const PixelRows& rows) {
    for (std::int32_t y = 0; y < rows.height && !finished(); ++y) {
        addRow(rows.row(y), rows.width);
    }
}
