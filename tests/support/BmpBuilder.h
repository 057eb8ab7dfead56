// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "BmpFile.h"
#include "BmpHeaders.h"
#include "BmpImage.h"
#include "ImageBlock.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// What a test BMP file holds; every field not set takes the value of an ordinary file.
struct BmpLayout {
    std::int32_t width = 1;
    std::int32_t height = 1;
    std::uint16_t bitCount = 24;
    std::uint32_t compression = kCompressionRgb;
    // 12: the OS/2 1.x header (16-bit sizes, 3-byte palette entries); 16 to 39: the 40-byte
    // header's fields cut short; longer than 40: padded with 0.
    std::uint32_t infoSize = 40;
    std::vector<std::uint32_t> palette; // 0x00RRGGBB each, stored blue, green, red, reserved
    std::uint8_t paletteReserved = 0;
    std::optional<std::uint32_t> offBits; // default: right after the colour table
    std::uint32_t clrUsed = 0;
    std::int32_t xPelsPerMeter = 2835;
    std::int32_t yPelsPerMeter = 3780;
    std::uint16_t signature = kBmpSignature;
    // Bit-field masks at offset 54 on: right after a 40-byte header (the table follows them), or
    // inside a longer one.
    std::vector<std::uint32_t> masks;
    Bytes pixels; // the pixel data exactly as stored after offBits
};

Bytes BuildBmp(const BmpLayout& layout);

// Rows of 24-bpp pixels (0x00RRGGBB) as stored, each padded to whole 32-bit words.
Bytes Rows24(const std::vector<std::vector<std::uint32_t>>& rows);
// A width x height 24-bpp file whose pixel at column x and row y counted from the top is
// colour(x, y), as 0x00RRGGBB.
Bytes PictureOf(std::int32_t width, std::int32_t height,
                const std::function<std::uint32_t(std::int32_t x, std::int32_t y)>& colour);
// Rows of bytes (8-bpp indices, 16-bpp halves, ...) padded to whole 32-bit words.
Bytes PaddedRows(const std::vector<Bytes>& rows);

ImageBlock ToBlock(const Bytes& bytes);
BmpImage LoadBytes(const Bytes& bytes);

// 0x00RRGGBB of the pixel at column x and row y counted from the top of the picture.
std::uint32_t PixelAt(const BmpImage& image, std::int32_t x, std::int32_t yFromTop);
// Every pixel, top row first, as 0x00RRGGBB.
std::vector<std::uint32_t> AllPixels(const BmpImage& image);
// True when every pixel's fourth byte is 0.
bool FourthBytesAreZero(const BmpImage& image);
// The bytes of the record's block.
Bytes BlockBytes(const BmpImage& image);
