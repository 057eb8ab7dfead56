// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The colour types this writer makes, by their number in the PNG header.
enum class PngColourType : std::uint8_t { Grey = 0, Rgb = 2, Palette = 3, Rgba = 6 };

// A palette entry; alpha below 255 goes into the tRNS chunk.
struct PngColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;
};

// What the PNG holds, decided by the caller before the first row: grey at 8 bits, a palette at
// 1, 2, 4 or 8 bits (with its colours), RGB or RGBA at 8 bits a channel.
struct PngLayout {
    PngColourType colourType = PngColourType::Rgb;
    int bitDepth = 8;
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::vector<PngColour> palette; // for PngColourType::Palette only

    // Why no PNG can be made of this layout, in words; empty when one can.
    std::string problem() const;
    // The bits of one pixel, and the bytes of a row as PNG packs it (without its filter byte).
    int bitsPerPixel() const;
    std::uint64_t rowBytes() const;
    // The distance in bytes to the corresponding byte of the pixel on the left, as the filters
    // count it: at least 1.
    int filterStep() const { return bitsPerPixel() < 8 ? 1 : bitsPerPixel() / 8; }
    // Whether rows are filtered by the sum heuristic; palette and sub-byte rows are not.
    bool filtersRows() const { return colourType != PngColourType::Palette && bitDepth == 8; }
};
