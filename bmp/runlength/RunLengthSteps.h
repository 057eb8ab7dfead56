// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "ByteCursor.h"

#include <cstdint>

// The steps of an RLE8 or RLE4 stream, as the decoder and the first pass both take them. A
// position is a pixel's index from the first stored row's first pixel on: runs flow on across
// row ends.

// The codes that follow a count of 0; any larger one starts an absolute run of that many pixels.
constexpr std::uint8_t kEndOfLine = 0;
constexpr std::uint8_t kEndOfBitmap = 1;
constexpr std::uint8_t kDelta = 2;
// The most bytes one step reads: a count, a code, 255 pixels and a pad byte.
constexpr std::int32_t kLongestStep = 258;

// Where the line being decoded began: after an end of line, a delta or at 0.
struct RunLengthLine {
    std::int64_t row = 0;
    std::int64_t start = 0;
};

// Where the decoder stands between two steps: all it carries from one step to the next.
struct RunLengthState {
    std::uint64_t offset = 0; // the stream's byte where the next step begins
    std::int64_t position = 0;
    RunLengthLine line;
};

// The first two bytes of a step: a count and the pixels, or 0 and a code. A stream that ends
// after the first reads the second as 0.
struct RunLengthStepStart {
    std::uint8_t count;
    std::uint8_t second;
};
inline RunLengthStepStart ReadRunLengthStepStart(ByteCursor& reader) {
    if (reader.remaining() >= 2) {
        const RunLengthStepStart start{reader.current()[0], reader.current()[1]};
        reader.skip(2);
        return start;
    }
    const std::uint8_t count = reader.readByte();
    return {count, reader.readByte()};
}

// Whether a step that starts with start, remaining bytes after them, is cut off by the stream's
// end: a delta without its two bytes, or an absolute run without all its pixels (its pad byte
// may be missing). A stream with fewer than the first two bytes left is cut too.
inline bool IsCutStep(int bits, RunLengthStepStart start, std::int32_t remaining) {
    if (start.count != 0 || start.second < kDelta) {
        return false;
    }
    return remaining < (start.second == kDelta ? 2
                        : bits == 8            ? start.second
                                               : (start.second + 1) / 2);
}

// The bytes an absolute run of count pixels takes, its pad byte included.
inline int AbsoluteRunBytes(int bits, int count) {
    const int bytes = bits == 8 ? count : (count + 1) / 2;
    return bytes + bytes % 2;
}

// Where an end of line moves the position to, on the line that began as line. A row encoded
// with its padding pixels has carried the position past the end of its row by less than a row:
// the next row starts where it should, over them. A line with nothing in it, at a row's start,
// is an empty row. Otherwise the rest of the row is left (nothing when a line filled its row).
inline std::int64_t PositionAfterEndOfLine(std::int64_t position, const RunLengthLine& line,
                                           std::int64_t width) {
    const std::int64_t rowEnd = (line.row + 1) * width;
    if (position > rowEnd && position - rowEnd < width) {
        return rowEnd;
    }
    if (position == line.start && position % width == 0) {
        return position + width;
    }
    return position + (width - position % width) % width;
}

// Whether the decoder, at position on the line that began on the row ending at lineEnd, will
// write nothing more below end: only an end of line moves the position back, to lineEnd, and
// only from less than a row past it.
inline bool NothingMoreBelow(std::int64_t end, std::int64_t position, std::int64_t lineEnd,
                             std::int64_t total, std::int64_t width) {
    return position >= total ||
           (position >= end && (lineEnd >= end || position - lineEnd >= width));
}
