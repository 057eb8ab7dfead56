// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "ColourCensus.h"
#include "ExactPalette.h"
#include "PngLayout.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The smallest layout that holds a picture's pixels exactly, found from its rows before the
// first chunk, fed a band at a time in any order: grey (8 bits) when every pixel is grey and
// opaque; else a palette at 1, 2, 4 or 8 bits when there are at most 256 colours (translucent
// ones in tRNS); else RGB, or RGBA where some pixel is not opaque. A palette keeps the order of
// the source's colour table where that holds every colour, else the colours ascend, translucent
// ones first, which keeps tRNS shortest.
class PngColourChoice {
public:
    // withAlpha: each pixel's fourth byte is its alpha, else it is not looked at. Throws
    // std::bad_alloc when the census's table cannot be had.
    PngColourChoice(std::int64_t width, std::int64_t height, bool withAlpha,
                    std::span<const std::uint32_t> sourcePalette = {});

    // count rows of 4-byte pixels, the first at first and each stride bytes after the one before.
    void addRows(const std::uint8_t* first, std::ptrdiff_t stride, std::int64_t count);
    // True when no further row can change the choice.
    bool finished() const { return m_census.finished(); }

    // The layout for the rows fed so far. Throws std::bad_alloc when a palette's table cannot
    // be had.
    PngLayout layout();
    // For a palette layout, the index of each pixel (see ExactPalette::mapRow); else null.
    const ExactPalette* palette() const { return m_palette ? &*m_palette : nullptr; }

private:
    void noteHiddenColours(const std::uint8_t* row);

    std::int64_t m_width;
    std::int64_t m_height;
    bool m_withAlpha;
    std::vector<std::uint32_t> m_source;
    ColourCensus m_census;
    // What lies under fully transparent pixels, which the census counts as one colour: a
    // palette holds them exactly only when they all share red, green and blue.
    std::optional<Colour> m_hiddenColour;
    bool m_hiddenColoursDiffer = false;
    std::optional<ExactPalette> m_palette;
};
