// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "Colour.h"
#include "ColourHashTable.h"
#include "ZeroedArray.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// Which entries of a source palette that holds every colour of the picture are kept.
enum class SourceEntries {
    Whole,   // all of them, unused ones included, so that index N stays index N
    UsedOnly // those the picture uses, in the source's order
};

// The palette of a picture whose colours fit, and the index of each of its pixels.
//
// When a source palette (the colour table of the file the picture came from) holds every colour,
// the palette is that table in its order (the whole of it where it fits the capacity, else, or
// when asked, the entries used), so that an edit that moves pixels changes no entry. Otherwise
// the colours in ascending order of their ColourKey: by alpha (when it is kept, so transparent
// and translucent entries come first), then red, green and blue. The order does not depend on
// where the colours lie in the picture, so a flip or rotation gives the same palette.
class ExactPalette {
public:
    // colours: a census's colours (any order, no repeats); capacity: 2 to 256 entries. Source
    // entries are read as pixels are (ColourKey): with FourthByte::Padding their fourth byte is
    // not compared. Nothing when the colours do not fit the capacity.
    static std::optional<ExactPalette> make(std::span<const Colour> colours, int capacity,
                                            FourthByte fourth, std::span<const Colour> source = {},
                                            SourceEntries kept = SourceEntries::Whole);

    // The entries: a source's as given, else the colours themselves.
    const std::vector<Colour>& entries() const { return m_entries; }
    // Whether the entries are the source palette's.
    bool fromSource() const { return m_fromSource; }

    // The index of each of width pixels at row, written to indices. False when a pixel's colour
    // is not in the palette (the indices from it on are then not written).
    bool mapRow(const std::uint8_t* row, std::int32_t width, std::uint8_t* indices) const;

private:
    ExactPalette(std::vector<Colour> entries, FourthByte fourth, bool fromSource);

    bool isOpaqueKey(Colour pixel) const {
        return m_fourth == FourthByte::Padding || (pixel >> 24) == 0xFF;
    }

    std::vector<Colour> m_entries;
    std::vector<Colour> m_keys; // each entry's ColourKey
    FourthByte m_fourth;
    bool m_fromSource;
    // From an opaque colour's red, green and blue to the first entry holding it: one look-up a
    // pixel, checked against the entry's key, so that a colour the table does not hold reads
    // entry 0 and fails the check.
    ZeroedArray<std::uint8_t> m_opaqueIndex;
    ColourHashTable m_otherIndex; // from the other keys, with alpha, to the first entry
};
