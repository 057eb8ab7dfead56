// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "ImageBlock.h"
#include "RowSink.h"
#include "RunLengthDecoder.h"

#include <cstdint>
#include <limits>

// A run-length stream's rows in the order it holds them, a band at a time, decoded as they are
// asked for: the stream is read from its file a megabyte at a time and only about two bands of
// pixels are held. The rows of each call stay valid, and the caller's to change, until the call
// after next: the decoder's window lives in two blocks by turns. Of a stream that describes only
// its first rowsPresent rows whole, those are opaque and the rest transparent (see
// MarkRowsPresent).
class RunLengthRows final : private RowSink {
public:
    RunLengthRows(const RunLengthStream& stream, std::int32_t bandRows,
                  std::int32_t rowsPresent = std::numeric_limits<std::int32_t>::max());

    bool isAllocated() const;
    // The next rows, most at most (and at most bandRows), 4 x width bytes each; 0 after the
    // last, or when the stream cannot be read (fewer than asked for then).
    std::int32_t next(std::uint8_t*& start, std::int32_t most);
    std::int32_t next(std::uint8_t*& start) { return next(start, m_bandRows); }

private:
    bool nextArea(std::int64_t position, std::int64_t lineEnd, RowArea& area) override;
    std::int32_t completeRows() const;
    std::uint8_t* rows() { return m_blocks[m_current].data(); }
    // The first count rows are done with: what follows them moves to the start of the other
    // block, and they stay as they are until the next take.
    void take(std::int32_t count);

    RunLengthDecoder m_decoder;
    std::int64_t m_width;
    std::int32_t m_bandRows;
    std::int32_t m_rowsPresent;
    bool m_rowsMissing;
    std::int64_t m_capacity; // pixels of a block
    ImageBlock m_blocks[2];
    int m_current = 0;        // the block the window is in
    std::int64_t m_start = 0; // the pixel at the window's start: a row's first
    std::int32_t m_most = 0;  // the rows the call being served asks for
    std::int32_t m_given = 0; // the rows given by the last call
    bool m_failed = false;    // the stream could not be read: no more rows
};

// The rows first to first + count - 1, in the stream's order, 4 x width bytes each at rows, of a
// stream that describes only its first present rows whole: those below present get alpha 255,
// the others all four bytes 0.
void MarkRowsPresent(std::uint8_t* rows, std::int64_t width, std::int32_t first, std::int32_t count,
                     std::int32_t present);
