// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

// A stretch of the picture in memory that the run-length decoder writes into: the pixels first
// to end - 1 (positions as in RunLengthSteps.h), 4 bytes each, at pixels; none when pixels is
// null. What falls outside it is dropped, but for a run of colour 0 that goes past its end,
// which waits for the next area.
struct RowArea {
    std::uint8_t* pixels = nullptr;
    std::int64_t first = 0;
    std::int64_t end = 0;
    // The position from which the decoder asks for the next area (at most end).
    std::int64_t askAt = 0;
};

// Where the decoder's rows go: a whole picture, a part of it, or a window of rows that the
// caller takes a band at a time. It is asked only where an area ends, a few times a band, so
// the call costs nothing next to the pixels.
class RowSink {
public:
    // The area to write into from position on, where the line being decoded began on the row
    // that ends at lineEnd; false when the sink needs nothing more for now.
    virtual bool nextArea(std::int64_t position, std::int64_t lineEnd, RowArea& area) = 0;

protected:
    ~RowSink() = default;
};
