// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "Colour.h"

#include <cstdint>
#include <vector>

// How often each colour of a picture occurs, in cells of 4 x 4 x 4 neighbouring colours (6 bits
// a channel), with the sums of the pixels' own values in each cell, so that a cell's mean is the
// exact mean of its pixels. What a quantizer chooses a palette from. Fully transparent pixels,
// when alpha is kept, are only counted: they get an entry of their own.
class ColourHistogram {
public:
    static constexpr int kBits = 6;
    static constexpr int kSide = 1 << kBits;
    static constexpr int kCellCount = kSide * kSide * kSide;

    struct Cell {
        std::uint64_t count = 0;
        std::uint64_t red = 0, green = 0, blue = 0, alpha = 0;
        std::uint64_t squares = 0; // of red, green and blue, added up
    };

    // Throws std::bad_alloc when the memory cannot be had.
    explicit ColourHistogram(FourthByte fourth);

    void addRow(const std::uint8_t* row, std::int32_t width);
    void addRows(const PixelRows& rows);

    static int cellOf(int red, int green, int blue) {
        return ((red >> (8 - kBits)) << (2 * kBits)) | ((green >> (8 - kBits)) << kBits) |
               (blue >> (8 - kBits));
    }
    const std::vector<Cell>& cells() const { return m_cells; }
    FourthByte fourthByte() const { return m_fourth; }
    std::uint64_t transparentCount() const { return m_transparent; }
    // Pixels counted in cells, that is other than the fully transparent ones.
    std::uint64_t visibleCount() const { return m_visible; }
    // Some visible pixel's alpha is below 255 (only when alpha is kept).
    bool anyTranslucent() const { return m_anyTranslucent; }

private:
    void add(Colour pixel, std::uint64_t count);

    FourthByte m_fourth;
    std::vector<Cell> m_cells;
    std::uint64_t m_transparent = 0;
    std::uint64_t m_visible = 0;
    bool m_anyTranslucent = false;
};
