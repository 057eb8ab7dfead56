// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "PngLayout.h"

namespace {

// The format's own limit for each side.
constexpr std::int64_t kLargestSide = 0x7FFFFFFF;

// Samples in one pixel: grey and a palette index both leave the switch for the single sample at
// the end.
int Channels(PngColourType type) {
    switch (type) {
    case PngColourType::Rgb:
        return 3;
    case PngColourType::Rgba:
        return 4;
    case PngColourType::Grey:
    case PngColourType::Palette:
        break;
    }
    return 1;
}

} // namespace

int PngLayout::bitsPerPixel() const {
    return Channels(colourType) * bitDepth;
}

std::uint64_t PngLayout::rowBytes() const {
    // Adding 7 rounds up to whole bytes: 10 pixels at 1 bit make 17 / 8 = 2. Widening before the
    // multiplication keeps the largest width at 32 bits a pixel from overflowing.
    return (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(bitsPerPixel()) + 7) / 8;
}

// Gives the first problem found, sides before colours, so a layout with several names only one.
std::string PngLayout::problem() const {
    if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) {
        return "a PNG is 1 to 2,147,483,647 pixels wide and high, not " + std::to_string(width) +
               " x " + std::to_string(height);
    }
    const auto type = static_cast<int>(colourType);
    if (colourType == PngColourType::Palette) {
        if (bitDepth != 1 && bitDepth != 2 && bitDepth != 4 && bitDepth != 8) {
            return "a palette PNG has 1, 2, 4 or 8 bits a pixel, not " + std::to_string(bitDepth);
        }
        // The depth was checked just above, so the shift is at most 8. A palette may be smaller
        // than its depth allows: at 2 bits, 3 colours pass and 5 do not.
        if (palette.empty() || palette.size() > (std::size_t{1} << bitDepth)) {
            return "a palette of " + std::to_string(palette.size()) + " colours does not fit " +
                   std::to_string(bitDepth) + " bits a pixel (1 to " +
                   std::to_string(1 << bitDepth) + " colours)";
        }
    } else if (type != 0 && type != 2 && type != 6) {
        return "colour type " + std::to_string(type) + " is not written";
    } else if (bitDepth != 8) {
        // Only a palette gets this far with fewer bits; grey, RGB and RGBA need exactly 8.
        return "colour type " + std::to_string(type) + " is written at 8 bits, not " +
               std::to_string(bitDepth);
    } else if (!palette.empty()) {
        return "only a palette PNG has a palette";
    }
    return {};
}
