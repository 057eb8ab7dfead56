// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The target of every decoder here: rows of 32-bit pixels, each stored blue, green, red, alpha,
// in a block the caller owns. Each decoder says in which order it gives its rows (the picture's
// top first, or the stream's first row first); reversed places row i at the block's row
// height - 1 - i, so that a bottom-up block takes either without a copy.
struct DecodedRows {
    std::span<std::uint8_t> bytes;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::size_t stride = 0; // bytes from one row of the block to the next
    bool reversed = false;

    // A block of exactly width x height pixels, rows side by side.
    static DecodedRows packed(std::span<std::uint8_t> bytes, std::int32_t width,
                              std::int32_t height, bool reversed = false) {
        return {bytes, width, height, 4 * static_cast<std::size_t>(width < 0 ? 0 : width),
                reversed};
    }

    // Whether every row lies inside bytes, so that no decoder can write past them.
    bool isValid() const {
        if (width <= 0 || height <= 0) {
            return false;
        }
        const std::size_t rowBytes = 4 * static_cast<std::size_t>(width);
        if (stride < rowBytes || bytes.size() < rowBytes) {
            return false;
        }
        return static_cast<std::size_t>(height - 1) <= (bytes.size() - rowBytes) / stride;
    }
    std::span<std::uint8_t> row(std::int32_t index) const {
        const std::size_t stored = static_cast<std::size_t>(reversed ? height - 1 - index : index);
        return bytes.subspan(stored * stride, 4 * static_cast<std::size_t>(width));
    }
};
