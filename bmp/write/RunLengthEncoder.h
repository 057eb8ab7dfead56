// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The BMP run-length encodings of palette rows, 8 bits a pixel (compression 1) and 4 bits
// (compression 2).
enum class RunLength { Rle8, Rle4 };

// Whether a row is the picture's last: every row ends with an end of line, the last also with
// an end of bitmap.
enum class RowEnd { Line, Bitmap };

// Encodes one row of palette indices at a time as the fewest bytes the format allows: encoded
// runs (a count and an index, or for RLE4 two indices that alternate) and absolute runs (a 0, a
// count of 3 to 255, the indices, padded to 16 bits; for RLE4 an even count of 4 to 254, which
// every decoder reads alike), none of them crossing the row's end. The choice is exact: a
// dynamic programme over the row, right to left, each position's cost the best of every run and
// absolute run that can start there, in time in proportion to the row's width. For RLE8 the
// costs never rise towards the row's start, which leaves one candidate run and one sliding
// minimum over absolute runs, taken without branches; RLE4's, whose costs can, keeps a queue for
// each kind of step. Holds the scratch space of the last row, so that one encoder kept for a
// picture allocates once.
class RunLengthEncoder {
public:
    explicit RunLengthEncoder(RunLength kind) : m_kind(kind) {}

    // The most bytes a row of width pixels can take, ends included.
    static std::size_t largestRowSize(RunLength kind, std::int64_t width);

    // Appends the row (up to 2^30 indices, each below 256, or below 16 for RLE4, whose higher bits
    // are ignored) to out at offset used. Gives the bytes written, or nothing (and writes
    // nothing) when they do not fit in out or the row is wider. Throws std::bad_alloc when the
    // scratch space for a wider row than before cannot be had.
    std::optional<std::size_t> encodeRow(std::span<const std::uint8_t> indices, RowEnd end,
                                         std::span<std::uint8_t> out, std::size_t used = 0);

private:
    void plan(std::span<const std::uint8_t> indices);
    void planRle8(std::span<const std::uint8_t> indices);
    void planRle4(std::span<const std::uint8_t> indices);
    void record(std::int32_t position, std::int32_t cost, std::int32_t stepEnd, bool absolute);
    // The row's steps as planned, written from out on; gives where they end.
    std::uint8_t* writeRle8(std::span<const std::uint8_t> indices, std::uint8_t* out) const;
    std::uint8_t* writeRle4(std::span<const std::uint8_t> indices, std::uint8_t* out) const;

    RunLength m_kind;
    // For each position: the fewest bytes that encode the row from it on (ends excluded); for
    // RLE4 also where the first step from it ends, and whether that step is an absolute run
    // (RLE8's steps are found again from the costs).
    std::vector<std::int32_t> m_cost;
    std::vector<std::int32_t> m_stepEnd;
    std::vector<std::uint8_t> m_absolute;
    // The sliding minima's queues of positions.
    std::vector<std::int32_t> m_queues;
};
