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
// runs (a count and an index, or for RLE4 two indices that alternate) and absolute runs (a 0, an
// even count of 4 to 254, the indices, padded to 16 bits: an odd count is never cheaper for
// RLE8, and for RLE4 is read a byte short by decoders in wide use), none of them crossing the
// row's end. The choice is exact: a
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

    // The bytes encodeRow writes for the row, found without writing them; nothing when the row is
    // wider than it takes. Throws std::bad_alloc as encodeRow does.
    std::optional<std::size_t> encodedSize(std::span<const std::uint8_t> indices, RowEnd end);

    // The steps encodeRow takes, kept so that the row can be written later without planning it
    // again (a writer that must know a file's size before its first byte plans every row once):
    // a bit for each pixel in stepWords words, set where a step starts. Whether a step is a run
    // follows from its pixels, since a run is always cheaper than an absolute run of the same
    // pixels. Gives the row's bytes, as encodedSize; nothing when starts is too short.
    static std::size_t stepWords(std::int64_t width);
    std::optional<std::size_t> planRow(std::span<const std::uint8_t> indices, RowEnd end,
                                       std::span<std::uint64_t> starts);
    // Writes the row with the steps planRow kept, as encodeRow would have. Nothing, and nothing
    // written, when they do not fit in out; nothing, with out written in part, when they are not
    // steps of this row (each must be a run of the row, or an absolute run of even count of 4 to
    // 254).
    std::optional<std::size_t> writePlannedRow(std::span<const std::uint8_t> indices,
                                               std::span<const std::uint64_t> starts, RowEnd end,
                                               std::span<std::uint8_t> out,
                                               std::size_t used = 0) const;

private:
    void plan(std::span<const std::uint8_t> indices);
    void planRle8(std::span<const std::uint8_t> indices);
    void planRle4(std::span<const std::uint8_t> indices);
    void record(std::int32_t position, std::int32_t cost, std::int32_t stepEnd, bool absolute);
    // Each step of the row as planned, left to right: emit(begin, end, absolute).
    template <class Emit>
    void forEachStep(std::span<const std::uint8_t> indices, const Emit& emit) const;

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
