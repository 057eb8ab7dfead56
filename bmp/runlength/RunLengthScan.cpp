// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "RunLengthScan.h"

#include <algorithm>

bool RunLengthScan::stateFor(std::int64_t first, RunLengthState& state) {
    for (;;) {
        skim(first);
        if (m_position <= first) {
            m_latest = {m_input.offset(), m_position, m_line};
        }
        if (NothingMoreBelow(first, m_position, m_lineEnd, m_total, m_width)) {
            state = m_latest;
            return true;
        }
        if (m_input.cursor().remaining() < m_input.guard() && !m_input.refill()) {
            return false;
        }
        step();
    }
}

// The runs and absolute runs, the bulk of a stream, in one loop without the checks of a step at
// a boundary: while the stream holds a whole step and the position stays short of first by
// more than a step moves it, so that every state passed is one the part could start from and
// none is the part's last.
void RunLengthScan::skim(std::int64_t first) {
    ByteCursor& reader = m_input.cursor();
    const std::int64_t inputBytes = reader.remaining() - std::max(m_input.guard(), kLongestStep);
    const std::uint8_t* const start = reader.current();
    const std::uint8_t* in = start;
    std::int64_t position = m_position;
    const std::int64_t last = first - 256;
    while (in - start <= inputBytes && position <= last) {
        const int count = in[0];
        const int second = in[1];
        if (count != 0) {
            position += count;
            in += 2;
        } else if (second > kDelta) {
            position += second;
            in += 2 + AbsoluteRunBytes(m_bits, second);
        } else {
            break;
        }
    }
    reader.skip(static_cast<std::int32_t>(in - start));
    m_position = position;
}

// One step, as the decoder takes it (RunLengthDecoder::decodeStep): the same bytes read, the
// position moved the same way and held at the image's end, the line begun in the same place.
void RunLengthScan::step() {
    ByteCursor& reader = m_input.cursor();
    const auto moveBy = [&](std::int64_t pixels) {
        m_position = std::min(m_total, m_position + pixels);
    };
    const auto startLine = [&] {
        m_line.start = m_position;
        m_line.row = m_position / m_width;
        m_lineEnd = (m_line.row + 1) * m_width;
    };
    if (reader.isExhausted()) {
        m_ranOutAt = m_ranOutAt < 0 ? m_position : m_ranOutAt;
        m_position = m_total;
        return;
    }
    const bool startHeld = reader.remaining() >= 2;
    const auto [count, second] = ReadRunLengthStepStart(reader);
    if (m_ranOutAt < 0 && (!startHeld || IsCutStep(m_bits, {count, second}, reader.remaining()))) {
        m_ranOutAt = m_position;
    }
    if (count != 0) {
        moveBy(count);
        return;
    }
    switch (second) {
    case kEndOfLine:
        m_position = std::min(m_total, PositionAfterEndOfLine(m_position, m_line, m_width));
        startLine();
        break;
    case kEndOfBitmap:
        m_position = m_total;
        break;
    case kDelta: {
        const std::int64_t dx = reader.readByte();
        const std::int64_t dy = reader.readByte();
        moveBy(dy * m_width + dx);
        startLine();
        break;
    }
    default:
        reader.skip(AbsoluteRunBytes(m_bits, second));
        moveBy(second);
        break;
    }
}
