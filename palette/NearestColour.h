// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "Colour.h"

#include <cstdint>
#include <span>
#include <vector>

// The palette entry nearest a colour (squared distance in red, green and blue; the lowest index
// among equals), found exactly but fast: the colour cube is cut into 16 x 16 x 16 cells, and each
// cell, the first time a colour falls in it, keeps the few entries that can be nearest anywhere
// inside it (those no farther from the cell than the cell's farthest corner is from its closest
// entry). Answers are also kept in a small cache, since neighbouring pixels repeat colours.
class NearestColour {
public:
    // At most 256 entries; their fourth byte is not looked at. Throws std::bad_alloc when the
    // memory cannot be had.
    explicit NearestColour(std::span<const Colour> entries);

    // Red, green and blue in 0..255.
    int nearest(int red, int green, int blue);

private:
    static constexpr int kCellBits = 4;
    static constexpr int kCellSide = 1 << kCellBits;
    static constexpr int kCellWidth = 256 / kCellSide;
    static constexpr int kCacheBits = 16;

    const std::vector<std::uint8_t>& candidates(int cell);
    int search(int red, int green, int blue);

    std::vector<int> m_red, m_green, m_blue;
    std::vector<std::vector<std::uint8_t>> m_candidates;
    std::vector<bool> m_cellReady;
    // Each slot: the colour with bit 24 set, and its entry; bit 24 clear means empty.
    std::vector<std::uint32_t> m_cacheKeys;
    std::vector<std::uint8_t> m_cacheEntries;
};
