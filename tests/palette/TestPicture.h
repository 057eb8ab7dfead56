// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "Colour.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

// A picture of 32-bit pixels in memory for the palette tests, top row first.
struct TestPicture {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint8_t> bytes;

    TestPicture(std::int32_t w, std::int32_t h,
                const std::function<Colour(std::int32_t x, std::int32_t y)>& colour)
        : width(w), height(h), bytes(std::size_t{4} * w * h) {
        for (std::int32_t y = 0; y < h; ++y) {
            for (std::int32_t x = 0; x < w; ++x) {
                set(x, y, colour(x, y));
            }
        }
    }

    void set(std::int32_t x, std::int32_t y, Colour c) {
        std::uint8_t* p = bytes.data() + 4 * (std::size_t{static_cast<std::size_t>(width)} * y + x);
        p[0] = static_cast<std::uint8_t>(c);
        p[1] = static_cast<std::uint8_t>(c >> 8);
        p[2] = static_cast<std::uint8_t>(c >> 16);
        p[3] = static_cast<std::uint8_t>(c >> 24);
    }
    Colour at(std::int32_t x, std::int32_t y) const {
        return LoadColour(bytes.data() + 4 * (static_cast<std::size_t>(width) * y + x));
    }
    const std::uint8_t* row(std::int32_t y) const {
        return bytes.data() + 4 * static_cast<std::size_t>(width) * y;
    }
    PixelRows rows() const { return {bytes.data(), width, height, std::ptrdiff_t{4} * width}; }
    // The same rows from the bottom one up, as a bottom-up block is read from the top.
    PixelRows rowsFromBottom() const {
        return {row(height - 1), width, height, -std::ptrdiff_t{4} * width};
    }
};

// A colour of its own for each n, far from its neighbours' when n is small.
inline Colour Distinct(std::uint32_t n) {
    return (n * 0x9E3779B1u) & kRgbMask;
}
