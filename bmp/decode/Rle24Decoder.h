// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "DecodedRows.h"

#include <cstdint>
#include <span>
#include <string>

// The OS/2 run-length encoding of 24-bit pixels (compression 4 at 24 bits, OS/2 2.x header),
// placed as the RLE8 and RLE4 readers place theirs: the pixels are one flat run of width x
// height from the first stored row's first pixel on, and runs flow on across row ends. A step is
// an encoded run (a count of 1 to 255, then one pixel as blue, green, red), or a 0 and a code:
// 0 ends the line, 1 the bitmap, 2 moves on by the next two bytes (dx, then dy rows), and 3 to
// 255 is an absolute run of that many pixels, 3 bytes each, padded to a whole number of 16-bit
// words. An end of line after a line that ran past its row's end by less than a row starts the
// next row over what ran past. Whatever the stream does not describe, skipped by an end of line
// or a move, or after the stream's end, is left transparent black (all four bytes 0); every pixel
// it describes is opaque.
struct Rle24Result {
    std::string refusal; // empty when the target could take the picture
    // The stream ran out before its end of bitmap and before the last pixel.
    bool cut = false;
    // The rows, in the stream's order, that the stream reached to their ends.
    std::int32_t completeRows = 0;
};

// Decodes stream (from the file's pixel offset on, as far as the file or its declared size
// goes) into target, whose row 0 is the stream's first row.
Rle24Result DecodeRle24(std::span<const std::uint8_t> stream, const DecodedRows& target);
