// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "DecodedRows.h"

#include <cstdint>
#include <span>
#include <string>

// Pixels of 64 bits: blue, green, red and alpha, 16 bits each, little-endian, each a signed
// fixed-point number with 13 fraction bits (8192 is 1.0), the colours linear light. Colours
// become sRGB through its transfer function, alpha is scaled; each is clamped to 0..1 first, and
// both go through tables over every value that is not clamped.
std::uint8_t SrgbOfLinear(std::int16_t value);
std::uint8_t AlphaOfLinear(std::int16_t value);

// Converts one stored row of width pixels (8 bytes each) into pixels (4 bytes each); false,
// writing nothing, when either holds fewer.
bool ConvertRgba64Row(std::span<const std::uint8_t> stored, std::span<std::uint8_t> pixels,
                      std::int32_t width);

struct Rgba64Result {
    std::string refusal; // empty when the target could take the picture
    // The rows, in the stored order, that the pixel data holds whole; those after are left
    // transparent black.
    std::int32_t completeRows = 0;
};

// The rows of pixelData (from the file's pixel offset on), 8 x width bytes each with no
// padding, into target, whose row 0 is the first stored row.
Rgba64Result ConvertRgba64(std::span<const std::uint8_t> pixelData, const DecodedRows& target);
