// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <vector>

// A picture made smaller by averaging: each pixel of the result the average of the box of
// source pixels it covers (source column x goes to column x * width / sourceWidth, and rows
// alike), with alpha weighting the colours so that transparent pixels lend none. The rows come
// one at a time, in any order as long as those of one result row come together (top down or
// bottom up, as a file's rows are read), and only one row of sums is held beside the result.
class BoxDownscale {
public:
    // Throws std::bad_alloc when the memory cannot be had. The result is no larger than the
    // source.
    BoxDownscale(std::int32_t sourceWidth, std::int32_t sourceHeight, std::int32_t width,
                 std::int32_t height, bool withAlpha);

    // Source row y (from the top), 4 bytes a pixel: blue, green, red, and alpha or anything.
    void addRow(std::int32_t y, const std::uint8_t* row);
    // The result, once every source row was added: rows bottom first, 4 bytes a pixel as the
    // source's, the fourth 0 without alpha.
    const std::vector<std::uint8_t>& finish();

    std::int32_t width() const { return m_width; }
    std::int32_t height() const { return m_height; }

private:
    void flush();

    std::int32_t m_sourceWidth, m_sourceHeight, m_width, m_height;
    bool m_withAlpha;
    std::vector<std::int32_t> m_columnEnds; // the source column after each result column's
    std::vector<std::uint64_t> m_sums;      // for the row being made: 4 a pixel
    std::int32_t m_row = -1;                // the result row being made; -1: none
    std::int32_t m_rowsAdded = 0;           // source rows in it
    std::vector<std::uint8_t> m_pixels;
};
