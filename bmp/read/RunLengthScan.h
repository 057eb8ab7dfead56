// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "RunLengthInput.h"

#include <cstdint>

struct RunLengthLine {
    std::int64_t row = 0;   // the row on which it began
    std::int64_t start = 0; // the pixel where it began: after an end of line, a delta or at 0
};

// Where the decoder stands between two steps of the stream: all it carries from one step to
// the next. Positions are pixels from the first stored row's first one.
struct RunLengthState {
    std::uint64_t offset = 0; // the stream's byte where the next step begins
    std::int64_t position = 0;
    RunLengthLine line;
};

// The first pass over a run-length stream for decoding it in bands: it reads only counts, codes
// and the lengths of literal runs, and moves the position as the decoder would, without a pixel.
// For each band's first pixel it gives a state from which the decoder, started there, makes all
// of the band's pixels: one at which the position has not passed that pixel. Nothing the decoder
// does after a state writes below its position, or below its line's row end while the position
// is less than a row past it; a band is complete once that bound reaches the band's end.
class RunLengthScan {
public:
    RunLengthScan(RunLengthInput input, int bits, std::int64_t width, std::int64_t total)
        : m_input(std::move(input)), m_bits(bits), m_width(width), m_total(total),
          m_lineEnd(width) {}

    bool isAllocated() const { return m_input.isAllocated(); }
    // The state for a band that begins at pixel first; first grows from call to call. False
    // when the stream cannot be read from the file (the reader notes why).
    bool stateFor(std::int64_t first, RunLengthState& state);

private:
    void skim(std::int64_t first);
    void step();

    RunLengthInput m_input;
    int m_bits;
    std::int64_t m_width, m_total;
    std::int64_t m_position = 0;
    RunLengthLine m_line;
    std::int64_t m_lineEnd;  // the end of the row on which the line began
    RunLengthState m_latest; // the latest state whose position was at most the band's first
};

// Whether the decoder, at position on the line that began on the row ending at lineEnd, will
// write nothing more below end: only an end of line moves the position back, to lineEnd, and
// only from less than a row past it.
inline bool RunLengthBandIsComplete(std::int64_t position, std::int64_t lineEnd, std::int64_t end,
                                    std::int64_t total, std::int64_t width) {
    return position >= total ||
           (position >= end && (lineEnd >= end || position - lineEnd >= width));
}
