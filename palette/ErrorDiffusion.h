// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "Colour.h"
#include "NearestColour.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct DiffusionOptions {
    // Sixteenths of each pixel's error handed on to its neighbours: 16 is Floyd and Steinberg's
    // whole error, 0 no diffusion (each pixel its nearest entry).
    int strength = 16;
    // Every other row right to left, so that errors do not all drift the same way.
    bool serpentine = true;
};

// Floyd-Steinberg error diffusion onto a palette, a row at a time (a caller streaming bands
// feeds them in order): each pixel plus the error its neighbours handed on becomes its nearest
// entry, and the difference goes 7/16 to the next pixel in the row and 3/16, 5/16 and 1/16 to
// the three below. Integer arithmetic, so the result is the same everywhere.
//
// With alpha kept, a fully transparent pixel takes the palette's transparent entry (alpha 0),
// and neither takes nor hands on error; the alpha of other pixels is diffused like a colour when
// the palette has translucent entries.
class ErrorDiffusion {
public:
    // palette: 1 to 256 entries. Throws std::bad_alloc when the memory cannot be had.
    ErrorDiffusion(std::span<const Colour> palette, std::int32_t width, FourthByte fourth,
                   DiffusionOptions options = {});

    // The index of each of the row's width pixels, written to indices.
    void mapRow(const std::uint8_t* row, std::uint8_t* indices);

private:
    int nearestEntry(const int* target);

    std::vector<Colour> m_palette;
    std::int32_t m_width;
    FourthByte m_fourth;
    DiffusionOptions m_options;
    int m_channels;                   // 3, or 4 when alpha takes part in the distance
    std::optional<int> m_transparent; // the entry of fully transparent pixels
    // The entries other than the transparent one, and where each is in the palette.
    std::vector<Colour> m_visible;
    std::vector<std::uint8_t> m_visibleIndex;
    NearestColour m_nearest;
    // Errors handed on to this row and the next, in 256ths of a level, 4 a pixel, with a pixel's
    // room either side of the row.
    std::vector<std::int32_t> m_thisRow, m_nextRow;
    std::int64_t m_row = 0;
};
