// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ErrorDiffusion.h"

#include <algorithm>
#include <limits>

namespace {

// Maps rows of pixels to palette indices while passing on the rounding errors. The constructor
// splits the palette into the transparent entry and the visible ones, and decides whether alpha
// counts in the distance. mapRow then adds the waiting errors to each pixel, asks nearestEntry for
// an index and spreads the new error over two row buffers, which trade places at each call. The
// buffers and the row counter carry over between calls, so one object serves one picture, its rows
// fed in order.
std::vector<Colour> VisibleEntries(std::span<const Colour> palette, std::optional<int> skip) {
    std::vector<Colour> visible;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        if (!skip || static_cast<std::size_t>(*skip) != i) {
            visible.push_back(palette[i]);
        }
    }
    return visible;
}

std::optional<int> TransparentEntry(std::span<const Colour> palette, FourthByte fourth) {
    if (fourth == FourthByte::Alpha) {
        for (std::size_t i = 0; i < palette.size(); ++i) {
            if (AlphaOf(palette[i]) == 0) {
                return static_cast<int>(i);
            }
        }
    }
    return std::nullopt;
}

} // namespace

// The initializers build on one another: m_transparent reads m_palette, m_visible reads both, and
// m_nearest and the buffers follow. They run in the order the members are declared, so that order
// must stay.
ErrorDiffusion::ErrorDiffusion(std::span<const Colour> palette, std::int32_t width,
                               FourthByte fourth, DiffusionOptions options)
    : m_palette(palette.begin(), palette.begin() + std::min<std::size_t>(palette.size(), 256)),
      m_width(std::max(width, 0)), m_fourth(fourth), m_options(options), m_channels(3),
      m_transparent(TransparentEntry(m_palette, fourth)),
      m_visible(VisibleEntries(m_palette, m_transparent)), m_nearest(m_visible),
      m_thisRow((static_cast<std::size_t>(m_width) + 2) * 4, 0),
      m_nextRow((static_cast<std::size_t>(m_width) + 2) * 4, 0) {
    m_options.strength = std::clamp(m_options.strength, 0, 16);
    // Skips the same entry as VisibleEntries, so the two lists stay in step: with the transparent
    // entry at 0, visible entry 0 is palette entry 1.
    for (std::size_t i = 0; i < m_palette.size(); ++i) {
        if (!m_transparent || static_cast<std::size_t>(*m_transparent) != i) {
            m_visibleIndex.push_back(static_cast<std::uint8_t>(i));
        }
    }
    if (fourth == FourthByte::Alpha && std::any_of(m_visible.begin(), m_visible.end(),
                                                   [](Colour c) { return AlphaOf(c) != 255; })) {
        m_channels = 4;
    }
}

// target: blue, green, red and alpha, each 0..255.
int ErrorDiffusion::nearestEntry(const int* target) {
    // With the transparent entry alone in the palette, visible pixels have to take it too.
    if (m_visible.empty()) {
        return m_transparent.value_or(0);
    }
    if (m_channels == 3) {
        return m_visibleIndex[static_cast<std::size_t>(
            m_nearest.nearest(target[2], target[1], target[0]))];
    }
    // Translucent entries are rare enough in practice to be searched one by one.
    int best = std::numeric_limits<int>::max();
    std::size_t index = 0;
    for (std::size_t i = 0; i < m_visible.size(); ++i) {
        const Colour c = m_visible[i];
        const int d[4] = {target[0] - BlueOf(c), target[1] - GreenOf(c), target[2] - RedOf(c),
                          target[3] - AlphaOf(c)};
        const int distance = d[0] * d[0] + d[1] * d[1] + d[2] * d[2] + d[3] * d[3];
        // A strict comparison, so of equally near entries the first in the palette wins.
        if (distance < best) {
            best = distance;
            index = i;
        }
    }
    return m_visibleIndex[index];
}

void ErrorDiffusion::mapRow(const std::uint8_t* row, std::uint8_t* indices) {
    // What the last call handed down becomes this row's errors; the other buffer holds used ones
    // and must be cleared before it collects new ones.
    std::swap(m_thisRow, m_nextRow);
    std::fill(m_nextRow.begin(), m_nextRow.end(), 0);
    const bool leftward = m_options.serpentine && (m_row & 1) != 0;
    ++m_row;
    const int step = leftward ? -1 : 1;
    const int strength = m_options.strength;
    const std::int32_t channels = m_channels;
    for (std::int32_t i = 0; i < m_width; ++i) {
        const std::int32_t x = leftward ? m_width - 1 - i : i;
        const std::uint8_t* pixel = row + 4 * std::int64_t{x};
        // Errors handed to this pixel are dropped here, so no colour leaks across a transparent
        // gap.
        if (m_transparent && ColourKey(LoadColour(pixel), m_fourth) == 0) {
            indices[x] = static_cast<std::uint8_t>(*m_transparent);
            continue;
        }
        // Position in the error rows: one pixel of room on the left.
        const std::ptrdiff_t at = 4 * (std::ptrdiff_t{x} + 1);
        int target[4] = {0, 0, 0, 255};
        for (std::int32_t c = 0; c < channels; ++c) {
            // Adding 128 rounds to the nearest level, halves upwards: 384 (1.5 levels) gives 2 and
            // -384 gives -1.
            const int handedOn = (m_thisRow[at + c] + 128) >> 8;
            target[c] = std::clamp(pixel[c] + handedOn, 0, 255);
        }
        const int index = nearestEntry(target);
        indices[x] = static_cast<std::uint8_t>(index);
        if (strength == 0) {
            continue;
        }
        const Colour chosen = m_palette[static_cast<std::size_t>(index)];
        const int entry[4] = {BlueOf(chosen), GreenOf(chosen), RedOf(chosen), AlphaOf(chosen)};
        // Both follow the direction of travel, so the weights are mirrored in a leftward row. At
        // either end of the row one of them falls in the spare pixel, which is not read back.
        const std::ptrdiff_t ahead = at + 4 * step, behind = at - 4 * step;
        for (std::int32_t c = 0; c < channels; ++c) {
            // Strength and weight are both sixteenths, hence 256ths: target 100, entry 90 and
            // strength 12 give e = 120, and the next pixel gets 840, which it reads as 3 levels.
            const std::int32_t e = (target[c] - entry[c]) * strength;
            m_thisRow[ahead + c] += 7 * e;
            m_nextRow[behind + c] += 3 * e;
            m_nextRow[at + c] += 5 * e;
            m_nextRow[ahead + c] += e;
        }
    }
}
