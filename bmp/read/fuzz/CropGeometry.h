// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "BmpImage.h"

#include <cstdint>

// The rectangle that a crop really takes from a W x H picture (W, H at least 1).
struct CropRect {
    std::int32_t x;         // left column
    std::int32_t y;         // top row, counted from the top
    std::int32_t width;     // at least 1, and x + width <= W
    std::int32_t height;    // at least 1, and y + height <= H
    std::int32_t bottomRow; // the stored row (counted from the bottom) of its lowest row
};

// A start before the picture becomes its first column or row, one at or past its end the last;
// a size below 1 becomes 1 and one that runs past the edge is cut there.
inline CropRect ClampCrop(std::int32_t W, std::int32_t H, std::int32_t x, std::int32_t y,
                          std::int32_t width, std::int32_t height) {
    const auto clampStart = [](std::int32_t start, std::int32_t extent) {
        return start < 0 ? 0 : start >= extent ? extent - 1 : start;
    };
    const auto clampSize = [](std::int32_t size, std::int32_t room) {
        return size < 1 ? 1 : size > room ? room : size;
    };
    CropRect r{};
    r.x = clampStart(x, W);
    r.y = clampStart(y, H);
    r.width = clampSize(width, W - r.x);
    r.height = clampSize(height, H - r.y);
    r.bottomRow = H - r.y - r.height;
    return r;
}

// A copy of the rectangle of source whose top-left pixel is at column x and row y counted from
// the top, clamped as ClampCrop says; empty for a source without a picture. The fuzz target cuts
// pictures of every size so, to reach every row of the block it was loaded into.
BmpImage CropOf(const BmpImage& source, std::int32_t x, std::int32_t y, std::int32_t width,
                std::int32_t height);
