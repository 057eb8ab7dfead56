// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "NearestColour.h"

#include <algorithm>
#include <limits>

namespace {

// The squared distance from v to the nearest and to the farthest point of [low, high].
int NearestSquare(int v, int low, int high) {
    // A value inside the range is at distance 0; outside, the nearer end counts: 10 against [16,
    // 31] gives 6, squared 36.
    const int d = v < low ? low - v : (v > high ? v - high : 0);
    return d * d;
}

int FarthestSquare(int v, int low, int high) {
    // The farthest point is one of the two ends: 20 against [16, 31] gives max(4, 11), squared
    // 121.
    const int d = std::max(v - low, high - v);
    return d * d;
}

} // namespace

NearestColour::NearestColour(std::span<const Colour> entries)
    : m_candidates(kCellSide * kCellSide * kCellSide),
      m_cellReady(kCellSide * kCellSide * kCellSide, false), m_cacheKeys(1u << kCacheBits, 0),
      m_cacheEntries(1u << kCacheBits, 0) {
    // Entries past the first 256 are dropped, because the candidate lists and the cache hold an
    // index in one byte.
    for (const Colour entry : entries.first(std::min<std::size_t>(entries.size(), 256))) {
        m_red.push_back(RedOf(entry));
        m_green.push_back(GreenOf(entry));
        m_blue.push_back(BlueOf(entry));
    }
}

const std::vector<std::uint8_t>& NearestColour::candidates(int cell) {
    auto& list = m_candidates[static_cast<std::size_t>(cell)];
    if (m_cellReady[static_cast<std::size_t>(cell)]) {
        return list;
    }
    // Unpacks the cell's lowest corner: cell 0x123 starts at red 16, green 32, blue 48 and reaches
    // 15 further on each axis.
    const int r0 = (cell >> (2 * kCellBits)) * kCellWidth;
    const int g0 = ((cell >> kCellBits) & (kCellSide - 1)) * kCellWidth;
    const int b0 = (cell & (kCellSide - 1)) * kCellWidth;
    const int w = kCellWidth - 1;
    // The bound is the smallest of the entries' worst distances to the cell. An entry whose best
    // distance exceeds it is beaten everywhere inside; one that equals it must stay, or a tie
    // could lose its lowest index.
    int bound = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < m_red.size(); ++i) {
        bound = std::min(bound, FarthestSquare(m_red[i], r0, r0 + w) +
                                    FarthestSquare(m_green[i], g0, g0 + w) +
                                    FarthestSquare(m_blue[i], b0, b0 + w));
    }
    for (std::size_t i = 0; i < m_red.size(); ++i) {
        if (NearestSquare(m_red[i], r0, r0 + w) + NearestSquare(m_green[i], g0, g0 + w) +
                NearestSquare(m_blue[i], b0, b0 + w) <=
            bound) {
            list.push_back(static_cast<std::uint8_t>(i));
        }
    }
    m_cellReady[static_cast<std::size_t>(cell)] = true;
    return list;
}

int NearestColour::search(int red, int green, int blue) {
    const int shift = 8 - kCellBits;
    const int cell =
        ((red >> shift) << (2 * kCellBits)) | ((green >> shift) << kCellBits) | (blue >> shift);
    int best = std::numeric_limits<int>::max();
    int index = 0;
    // Candidates are in index order, so the first of equals is kept.
    for (const std::uint8_t i : candidates(cell)) {
        const int dr = red - m_red[i], dg = green - m_green[i], db = blue - m_blue[i];
        const int d = dr * dr + dg * dg + db * db;
        if (d < best) {
            best = d;
            index = i;
        }
    }
    return index;
}

int NearestColour::nearest(int red, int green, int blue) {
    // An empty palette gives 0, although there is no entry 0.
    if (m_red.empty()) {
        return 0;
    }
    const std::uint32_t colour = static_cast<std::uint32_t>(red << 16 | green << 8 | blue);
    // Many colours share a slot, so the key is compared whole, and a later colour simply replaces
    // the earlier one.
    const std::uint32_t slot = (colour * 0x9E3779B1u) >> (32 - kCacheBits);
    if (m_cacheKeys[slot] == (colour | 0x1000000u)) {
        return m_cacheEntries[slot];
    }
    const int index = search(red, green, blue);
    m_cacheKeys[slot] = colour | 0x1000000u;
    m_cacheEntries[slot] = static_cast<std::uint8_t>(index);
    return index;
}
