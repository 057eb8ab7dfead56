// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "RunLengthDecoder.h"

#include "LittleEndian.h"

#include <algorithm>
#include <utility>

RunLengthDecoder::RunLengthDecoder(const RunLengthStream& stream, const RunLengthState& from,
                                   std::int64_t chunkBytes)
    : m_input(stream.open(from.offset, chunkBytes)), m_palette(stream.palette), m_bits(stream.bits),
      m_width(stream.width), m_total(stream.pixels()), m_position(from.position),
      m_line(from.line) {}

bool RunLengthDecoder::run(RowSink& sink) {
    return m_bits == 4 ? runSteps<4>(sink) : runSteps<8>(sink);
}

template <int Bits> bool RunLengthDecoder::runSteps(RowSink& sink) {
    // Asked first in every run: the sink may have moved its area since the last.
    bool ask = true;
    while (!isComplete()) {
        if (ask || m_pending > 0 || m_position >= m_area.askAt) {
            if (!sink.nextArea(m_position, (m_line.row + 1) * m_width, m_area)) {
                return true;
            }
            // Nothing is written past the picture's end, whatever room the area has there.
            m_area.end = std::min(m_area.end, m_total);
            m_area.askAt = std::min(m_area.askAt, m_area.end);
            ask = false;
            if (m_pending > 0) {
                fill(m_pendingColour, std::exchange(m_pending, 0));
                continue;
            }
        }
        if (!m_input.refill()) {
            return false;
        }
        decodeSteps<Bits>();
    }
    return true;
}

// At least one step: the area was just given or has room. Then on to where the sink must be
// asked again or the input needs more.
template <int Bits> void RunLengthDecoder::decodeSteps() {
    ByteCursor& reader = m_input.cursor();
    do {
        decodeBulkSteps<Bits>();
        if (reader.remaining() < m_input.guard()) {
            return;
        }
        decodeStep<Bits>();
    } while (m_pending == 0 && m_position < m_area.askAt && m_position < m_total);
}

// The steps that write pixels, while the stream holds a whole step and the area has room for
// one: the bulk of a picture, in one loop without the checks a step at a boundary needs. It
// stops at a code, which decodeStep takes.
template <int Bits> void RunLengthDecoder::decodeBulkSteps() {
    // A step writes at most 255 pixels, or eight for a short run.
    constexpr std::int64_t kStepPixels = 256;
    if (m_position < m_area.first || m_area.askAt - m_position < kStepPixels) {
        return;
    }
    ByteCursor& reader = m_input.cursor();
    const std::int64_t inputBytes = reader.remaining() - std::max(m_input.guard(), kLongestStep);
    const std::int64_t outputBytes = 4 * (m_area.askAt - m_position - kStepPixels);
    const std::uint8_t* const firstIn = reader.current();
    std::uint8_t* const firstOut = here();
    const std::uint8_t* in = firstIn;
    std::uint8_t* out = firstOut;
    const std::uint32_t* const palette = m_palette;
    while (in - firstIn <= inputBytes && out - firstOut <= outputBytes) {
        const int count = in[0];
        const std::uint8_t second = in[1];
        if (count != 0) {
            const std::uint32_t first = palette[Bits == 8 ? second : second >> 4];
            const std::uint32_t other = palette[Bits == 8 ? second : second & 0x0F];
            if (count <= 8 && first == other) {
                // Eight pixels whatever the count, without a loop to mispredict; the next step
                // overwrites the extra.
                for (int i = 0; i < 8; ++i) {
                    StoreU32(out + 4 * i, first);
                }
            } else {
                for (int i = 0; i < count; ++i) {
                    StoreU32(out + 4 * i, i % 2 == 0 ? first : other);
                }
            }
            in += 2;
            out += 4 * count;
        } else if (second > kDelta) {
            const std::uint8_t* indices = in + 2;
            if constexpr (Bits == 8) {
                for (int i = 0; i < second; ++i) {
                    StoreU32(out + 4 * i, palette[indices[i]]);
                }
            } else {
                for (int i = 0; i < second / 2; ++i) {
                    StoreU32(out + 8 * i, palette[indices[i] >> 4]);
                    StoreU32(out + 8 * i + 4, palette[indices[i] & 0x0F]);
                }
                if (second % 2 != 0) {
                    StoreU32(out + 4 * (second - 1), palette[indices[second / 2] >> 4]);
                }
            }
            in += 2 + AbsoluteRunBytes(Bits, second);
            out += 4 * second;
        } else {
            break;
        }
    }
    reader.skip(static_cast<std::int32_t>(in - firstIn));
    m_position += (out - firstOut) / 4;
}

// One step of the stream, whatever it is and wherever the area ends.
template <int Bits> void RunLengthDecoder::decodeStep() {
    ByteCursor& reader = m_input.cursor();
    const std::uint32_t background = m_palette[0];
    if (reader.isExhausted()) {
        m_ranOutAt = m_ranOutAt < 0 ? m_position : m_ranOutAt;
        fill(background, m_total - m_position);
        return;
    }
    const bool startHeld = reader.remaining() >= 2;
    const auto [count, second] = ReadRunLengthStepStart(reader);
    if (m_ranOutAt < 0 && (!startHeld || IsCutStep(Bits, {count, second}, reader.remaining()))) {
        m_ranOutAt = m_position;
    }
    if (count != 0) {
        // count pixels, alternating between the byte's two indices at 4 bits.
        const std::uint32_t first = m_palette[Bits == 8 ? second : second >> 4];
        const std::uint32_t other = m_palette[Bits == 8 ? second : second & 0x0F];
        if (first != other) {
            for (int i = 0; i < count; ++i) {
                put(i % 2 == 0 ? first : other);
            }
        } else if (count <= 8 && hasRoom(8)) {
            // Short runs, the bulk of a detailed picture: eight pixels are stored whatever the
            // count, without a loop to mispredict; the next step overwrites the extra.
            std::uint8_t* out = here();
            for (int i = 0; i < 8; ++i) {
                StoreU32(out + 4 * i, first);
            }
            m_position += count;
        } else {
            fill(first, count);
        }
        return;
    }
    switch (second) {
    case kEndOfLine:
        moveTo(PositionAfterEndOfLine(m_position, m_line, m_width), background);
        startLine();
        break;
    case kEndOfBitmap:
        fill(background, m_total - m_position);
        break;
    case kDelta: {
        const std::int64_t dx = reader.readByte();
        const std::int64_t dy = reader.readByte();
        fill(background, dy * m_width + dx);
        startLine();
        break;
    }
    default: { // an absolute run of second pixels, padded to an even number of bytes
        const int code = second;
        if (Bits == 8 && reader.remaining() >= code && hasRoom(code)) {
            // The common case, in one pass: the whole run is in the stream and in the area.
            const std::uint8_t* indices = reader.current();
            std::uint8_t* out = here();
            for (int i = 0; i < code; ++i) {
                StoreU32(out + 4 * i, m_palette[indices[i]]);
            }
            reader.skip(code);
            m_position += code;
        } else if (Bits == 8) {
            for (int i = 0; i < code; ++i) {
                put(m_palette[reader.readByte()]);
            }
        } else {
            std::uint8_t pair = 0;
            for (int i = 0; i < code; ++i) {
                if (i % 2 == 0) {
                    pair = reader.readByte();
                }
                put(m_palette[i % 2 == 0 ? pair >> 4 : pair & 0x0F]);
            }
        }
        if ((Bits == 8 ? code : (code + 1) / 2) % 2 != 0) {
            reader.readByte();
        }
        break;
    }
    }
}

void RunLengthDecoder::put(std::uint32_t colour) {
    if (m_position >= m_area.first && m_position < m_area.end) {
        StoreU32(here(), colour);
    }
    if (m_position < m_total) {
        ++m_position;
    }
}

// Held at the picture's end. A run that starts in the area and goes past its end waits there
// for the next area; what lies outside the area otherwise is dropped.
void RunLengthDecoder::fill(std::uint32_t colour, std::int64_t count) {
    count = std::min(count, m_total - m_position);
    if (count <= 0) {
        return;
    }
    const std::int64_t from = std::max(m_position, m_area.first);
    const std::int64_t to = std::min(m_position + count, m_area.end);
    std::uint8_t* const pixels = m_area.pixels;
    for (std::int64_t i = from; i < to; ++i) {
        StoreU32(pixels + 4 * (i - m_area.first), colour);
    }
    if (m_position < m_area.end && m_position + count > m_area.end) {
        m_pending = m_position + count - m_area.end;
        m_pendingColour = colour;
        m_position = m_area.end;
    } else {
        m_position += count;
    }
}

// Back within the row to a position before this one, or on to one after it over pixels of
// colour.
void RunLengthDecoder::moveTo(std::int64_t position, std::uint32_t colour) {
    if (position < m_position) {
        m_position = position;
    } else {
        fill(colour, position - m_position);
    }
}

void RunLengthDecoder::startLine() {
    m_line.start = m_position + m_pending;
    m_line.row = m_line.start / m_width;
}
