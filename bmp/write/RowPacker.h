// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// The uncompressed rows of a BMP file: from rows of 32-bit pixels (blue, green, red, and a fourth
// byte not written) or of palette indices to the bytes a file stores, each row padded with zero
// bytes to a whole number of 32-bit words.

// The stored size of a row of width pixels at bitCount bits each.
std::int64_t PackedRowSize(std::int64_t width, int bitCount);

enum class PixelPacking {
    Bgr24,  // 24 bits: blue, green, red
    Rgb555, // 16 bits, compression 0: 0RRRRRGG GGGBBBBB, little-endian
    Rgb565  // 16 bits, compression 3 with the masks F800, 07E0 and 001F
};

// Each channel of the 16-bit forms is the nearest of its 32 or 64 levels (255 * v / 31 read
// back), so that a picture read from such a file is written back to the same values.
int BitsOf(PixelPacking packing);

// Writes the row of width pixels (4 bytes each at pixels) to out at offset used; gives the bytes
// written (PackedRowSize), or nothing, writing nothing, when they do not fit.
std::optional<std::size_t> PackPixelRow(PixelPacking packing, const std::uint8_t* pixels,
                                        std::int32_t width, std::span<std::uint8_t> out,
                                        std::size_t used = 0);

// The same for a row of palette indices at 1, 4 or 8 bits a pixel, the leftmost pixel in the
// highest bits of its byte; higher bits of an index than the pixel holds are ignored. Nothing
// for another bitCount.
std::optional<std::size_t> PackIndexRow(int bitCount, std::span<const std::uint8_t> indices,
                                        std::span<std::uint8_t> out, std::size_t used = 0);
