// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>

// A pixel's four bytes (blue, green, red, then alpha or 0) read as one little-endian word:
// 0xAARRGGBB. Palette entries use the same layout, as a BMP colour table stores them.
using Colour = std::uint32_t;

constexpr Colour kRgbMask = 0x00FFFFFF;

inline Colour LoadColour(const std::uint8_t* p) {
    return static_cast<Colour>(p[0]) | (static_cast<Colour>(p[1]) << 8) |
           (static_cast<Colour>(p[2]) << 16) | (static_cast<Colour>(p[3]) << 24);
}

constexpr int BlueOf(Colour c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(Colour c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int RedOf(Colour c) {
    return static_cast<int>((c >> 16) & 0xFF);
}
constexpr int AlphaOf(Colour c) {
    return static_cast<int>(c >> 24);
}
constexpr Colour MakeColour(int red, int green, int blue, int alpha = 0) {
    return static_cast<Colour>(blue) | (static_cast<Colour>(green) << 8) |
           (static_cast<Colour>(red) << 16) | (static_cast<Colour>(alpha) << 24);
}

// Whether a pixel's fourth byte is its alpha (0 transparent, 255 opaque) or only padding.
enum class FourthByte { Padding, Alpha };

// The colour a pixel counts as: without alpha its red, green and blue alone; with alpha all
// four bytes, except that every fully transparent pixel is one colour, 0 (transparent black),
// since nothing of it shows.
inline Colour ColourKey(Colour pixel, FourthByte fourth) {
    if (fourth == FourthByte::Padding) {
        return pixel & kRgbMask;
    }
    return (pixel >> 24) == 0 ? 0 : pixel;
}

// Rows of 32-bit pixels in memory: row y (0 the first fed) starts at first + y * stride; a
// negative stride reads a bottom-up block from its top row.
struct PixelRows {
    const std::uint8_t* first = nullptr;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::ptrdiff_t stride = 0;

    const std::uint8_t* row(std::int32_t y) const { return first + y * stride; }
};
