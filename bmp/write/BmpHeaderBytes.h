// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "BmpFormat.h"
#include "Colour.h"

#include <cstdint>
#include <vector>

// What the headers of a file to write say, beside the size of its pixel data.
struct WrittenLayout {
    BmpFormat format = BmpFormat::Bits32;
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool topDown = false; // the height stored negative
    bool alpha = false;   // 32 bits: the 124-byte header that declares alpha, as saving writes it
    std::int32_t xPelsPerMeter = 0;
    std::int32_t yPelsPerMeter = 0;
    std::vector<Colour> palette = {}; // written blue, green, red, 0
    std::uint32_t coloursUsed = 0;
};

// The bytes before the pixels: the file header, the info header (40 bytes, or 124 with alpha),
// the 5-6-5 masks after a 40-byte header, and the colour table.
std::size_t HeadersSize(const WrittenLayout& layout);
// Those bytes, for pixel data of pixelBytes bytes (the whole file no more than 4 GB). 32 bits
// as the image model saves a picture: the same 40-byte header as its block's, or the same
// 124-byte one.
std::vector<std::uint8_t> HeaderBytes(const WrittenLayout& layout, std::uint32_t pixelBytes);
