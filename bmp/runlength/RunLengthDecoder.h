// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "RowSink.h"
#include "RunLengthInput.h"
#include "RunLengthSteps.h"

#include <cstdint>

// The decoder of RLE8 and RLE4 streams: one flat run of width x height pixels from the first
// stored row's first pixel on, written into the areas a RowSink gives. Whatever the stream does
// not describe is palette colour 0. It stops where the sink needs nothing more, and goes on from
// there when run again.
class RunLengthDecoder {
public:
    // The stream decoded from the state from on (its start by default), read from its file
    // chunkBytes at a time.
    explicit RunLengthDecoder(const RunLengthStream& stream, const RunLengthState& from = {},
                              std::int64_t chunkBytes = RunLengthInput::kChunkBytes);

    bool isAllocated() const { return m_input.isAllocated(); }
    // Decodes until the sink needs nothing more or the picture is complete; false when the
    // stream cannot be read from its file (the file keeps why).
    bool run(RowSink& sink);
    bool isComplete() const { return m_position >= m_total && m_pending == 0; }
    // Where the next pixel goes: every row before its row is complete.
    std::int64_t position() const { return m_position; }
    // Where the stream's bytes ran out before the picture was complete: the position of the
    // step they cut off, every pixel from there on colour 0 for want of it; -1 while they have
    // not (an end-of-bitmap code is no running out).
    std::int64_t ranOutAt() const { return m_ranOutAt; }

private:
    template <int Bits> bool runSteps(RowSink& sink);
    template <int Bits> void decodeSteps();
    template <int Bits> void decodeBulkSteps();
    template <int Bits> void decodeStep();
    // Whether count pixels from the position lie in the area.
    bool hasRoom(std::int64_t count) const {
        return m_position >= m_area.first && m_area.end - m_position >= count;
    }
    std::uint8_t* here() const { return m_area.pixels + 4 * (m_position - m_area.first); }
    void put(std::uint32_t colour);
    void fill(std::uint32_t colour, std::int64_t count);
    void moveTo(std::int64_t position, std::uint32_t colour);
    void startLine();

    RunLengthInput m_input;
    const std::uint32_t* m_palette;
    int m_bits;
    std::int64_t m_width;
    std::int64_t m_total;
    std::int64_t m_position;
    RunLengthLine m_line;
    std::int64_t m_pending = 0; // pixels of a run that went past the area's end
    std::uint32_t m_pendingColour = 0;
    RowArea m_area;
    std::int64_t m_ranOutAt = -1;
};
