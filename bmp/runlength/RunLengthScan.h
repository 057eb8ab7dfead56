// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "RunLengthInput.h"
#include "RunLengthSteps.h"

#include <cstdint>

// The first pass over a run-length stream for decoding it in parts on several threads: it reads
// only counts, codes and the lengths of absolute runs, and moves the position as the decoder
// would, without a pixel. For each part's first pixel it gives a state from which the decoder,
// started there, makes all of the part's pixels: one at which the position has not passed that
// pixel. Nothing the decoder does after a state writes below its position, or below its line's
// row end while the position is less than a row past it; a part is complete once that bound
// reaches the part's end.
class RunLengthScan {
public:
    explicit RunLengthScan(const RunLengthStream& stream)
        : m_input(stream.open()), m_bits(stream.bits), m_width(stream.width),
          m_total(stream.pixels()), m_lineEnd(stream.width) {}

    bool isAllocated() const { return m_input.isAllocated(); }
    // The state for a part that begins at pixel first; first grows from call to call. False
    // when the stream cannot be read from its file (the file keeps why).
    bool stateFor(std::int64_t first, RunLengthState& state);
    // Where the stream ran out, as RunLengthDecoder::ranOutAt says, once the scan has gone
    // that far; -1 before, or when it does not.
    std::int64_t ranOutAt() const { return m_ranOutAt; }

private:
    void skim(std::int64_t first);
    void step();

    RunLengthInput m_input;
    int m_bits;
    std::int64_t m_width, m_total;
    std::int64_t m_position = 0;
    RunLengthLine m_line;
    std::int64_t m_lineEnd;  // the end of the row on which the line began
    RunLengthState m_latest; // the latest state whose position was at most the part's first
    std::int64_t m_ranOutAt = -1;
};
