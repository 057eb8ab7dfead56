// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The run-length decoder of RLE8 and RLE4 files. The output is one flat run of width x height
// pixels from the first stored row's first pixel on; runs flow on across row ends. The first
// stored row is the bottom one, or the top one when the height is negative (invalid, but some
// writers make such files). Whatever the stream does not describe is palette colour 0.
#include "BmpFile.h"
#include "ByteCursor.h"
#include "LittleEndian.h"
#include "RunLengthBands.h"
#include "RunLengthInput.h"
#include "RunLengthScan.h"
#include "ThreadTeam.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

namespace {

// The codes that follow a count of 0.
constexpr std::uint8_t kEndOfLine = 0;
constexpr std::uint8_t kEndOfBitmap = 1;
constexpr std::uint8_t kDelta = 2;

// Fills up to the end of the image, however much is left.
constexpr std::int64_t kAllTheRest = std::numeric_limits<std::int64_t>::max();

// The whole image as the decoder's target: it never stops before the image is complete.
class WholeImageWriter : public ByteCursor {
public:
    using ByteCursor::ByteCursor;
    bool wantsRowsTaken() const { return false; }
    std::int64_t freeBytes() const { return remaining(); }
};

} // namespace

// A window of rows as the decoder's target, for a stream decoded a band at a time. Positions
// are the pixel's index in the whole image. Rows before the one being written are complete: an
// end of line moves back only within that row. A run longer than the window is kept as pending
// and written as the window is emptied, so that a step of the stream never has to stop half way.
// The window lives in two blocks by turns, so that rows taken stay where they are while the
// next band is decoded.
class RunLengthWindow {
public:
    // Room for a step of the stream: the longest literal run and the eight-pixel store.
    static constexpr std::int64_t kSlack = 512;

    RunLengthWindow(std::int64_t width, std::int64_t height, std::int32_t bandRows)
        : m_width(width), m_total(width * height), m_bandPixels(bandRows * width),
          m_capacity((bandRows + 2) * width + 2 * kSlack),
          m_blocks{ImageBlock::allocate(static_cast<std::size_t>(4 * m_capacity)),
                   ImageBlock::allocate(static_cast<std::size_t>(4 * m_capacity))} {}

    bool isAllocated() const { return m_blocks[0] && m_blocks[1]; }
    bool isFull() const { return logical() >= m_total; }
    bool wantsRowsTaken() const {
        // Asked at every step: no division here.
        return m_pending > 0 || room() < kSlack || m_position - m_start >= m_bandPixels;
    }
    void writeDword(std::uint32_t value) {
        if (logical() < m_total && room() > 0) {
            StoreU32(current(), value);
            ++m_position;
        }
    }
    void writeDwordRun(std::uint32_t value, std::int64_t count) {
        count = std::min(count, m_total - logical());
        const std::int64_t now = std::max<std::int64_t>(0, std::min(count, room()));
        std::uint8_t* out = current();
        for (std::int64_t i = 0; i < now; ++i) {
            StoreU32(out + 4 * i, value);
        }
        m_position += now;
        if (count > now) {
            m_pending += count - now;
            m_pendingValue = value;
        }
    }
    std::int32_t remaining() const {
        return static_cast<std::int32_t>(4 * std::min(room(), m_total - m_position));
    }
    // The bytes that steps may write before the window must be asked whether it wants its rows
    // taken.
    std::int64_t freeBytes() const {
        if (m_pending > 0) {
            return 0;
        }
        const std::int64_t pixels = std::min(
            {room() - kSlack, m_total - m_position, m_bandPixels - (m_position - m_start)});
        return 4 * std::max<std::int64_t>(0, pixels);
    }
    std::uint8_t* current() { return rows() + 4 * (m_position - m_start); }
    void skip(std::int32_t bytes) { m_position += std::min<std::int64_t>(bytes / 4, room()); }
    std::int64_t dwordCount() const { return logical(); }
    void rewindToDword(std::int64_t index) {
        if (m_pending == 0 && index >= m_start && index < m_position) {
            m_position = index;
        }
    }

    // The rows at the window's start that are complete, and where they are.
    std::int32_t completeRows() const {
        return static_cast<std::int32_t>((m_position - m_start) / m_width);
    }
    std::uint8_t* rows() { return m_blocks[m_current].data(); }
    // The first rows are taken: what follows them moves to the start of the other block, and
    // they stay as they are until the next Take.
    void take(std::int32_t count) {
        if (count <= 0) {
            return;
        }
        const std::int64_t taken = count * m_width;
        std::memcpy(m_blocks[1 - m_current].data(), rows() + 4 * taken,
                    static_cast<std::size_t>(4 * (m_position - m_start - taken)));
        m_current = 1 - m_current;
        m_start += taken;
    }
    void writePending() {
        const std::int64_t count = m_pending;
        m_pending = 0;
        writeDwordRun(m_pendingValue, count);
    }
    bool hasPending() const { return m_pending > 0; }

private:
    std::int64_t logical() const { return m_position + m_pending; }
    std::int64_t room() const { return m_capacity - (m_position - m_start); }

    std::int64_t m_width, m_total, m_bandPixels, m_capacity;
    ImageBlock m_blocks[2];
    int m_current = 0;           // the block the window is in
    std::int64_t m_start = 0;    // the pixel at the window's start: a row's first
    std::int64_t m_position = 0; // the next pixel to write
    std::int64_t m_pending = 0;  // pixels of a run still to write after it
    std::uint32_t m_pendingValue = 0;
};

struct RunLengthRows {
    explicit RunLengthRows(std::int32_t rows) : bandRows(rows) {}

    std::int32_t bandRows;
    // On one thread: the stream read as the window empties.
    std::optional<RunLengthInput> input;
    std::optional<RunLengthWindow> window;
    RunLengthLine line;
    std::int32_t given = 0;
    // Else on several: groups of rows decoded ahead.
    std::optional<RunLengthGroups> groups;
    bool failed = false; // the stream could not be read: no more rows
};

void RunLengthRowsDeleter::operator()(RunLengthRows* rows) const {
    delete rows;
}

RunLengthInput BmpFile::openRunLengthInput(std::uint64_t from, std::int64_t chunkBytes) const {
    const std::size_t streamLength = bytesUsed() - m_fileHeader.pixelOffset;
    from = std::min<std::uint64_t>(from, streamLength);
    if (m_fd >= 0) {
        return RunLengthInput(*this, m_fileHeader.pixelOffset + from, streamLength - from,
                              chunkBytes);
    }
    const std::size_t held = std::min(streamLength, m_data.size() - m_fileHeader.pixelOffset);
    from = std::min<std::uint64_t>(from, held);
    return RunLengthInput(pixelData() + from, held - from);
}

std::unique_ptr<RunLengthRows, RunLengthRowsDeleter>
BmpFile::startRunLengthRows(std::int32_t bandRows) const {
    if (!m_loaded || m_headersOnly || !isRunLengthEncoded() || bandRows < 1) {
        return nullptr;
    }
    std::unique_ptr<RunLengthRows, RunLengthRowsDeleter> rows(new RunLengthRows(bandRows));
    const unsigned threads = m_runLengthThreads;
    if (threads > 1) {
        return startRunLengthGroups(rows->groups, bandRows, threads) ? std::move(rows) : nullptr;
    }
    rows->input.emplace(openRunLengthInput());
    rows->window.emplace(width(), height(), bandRows);
    if (!rows->window->isAllocated() || !rows->input->isAllocated()) {
        return nullptr;
    }
    return rows;
}

std::int32_t BmpFile::nextRunLengthRows(RunLengthRows& rows, std::uint8_t*& start) const {
    return nextRunLengthRows(rows, start, rows.bandRows);
}

std::int32_t BmpFile::nextRunLengthRows(RunLengthRows& rows, std::uint8_t*& start,
                                        std::int32_t most) const {
    most = std::clamp(most, 0, rows.bandRows);
    if (rows.groups) {
        return nextRunLengthGroupRows(*rows.groups, rows.failed, start, most);
    }
    RunLengthWindow& window = *rows.window;
    window.take(rows.given);
    rows.given = 0;
    if (rows.failed) {
        return 0;
    }
    for (;;) {
        window.writePending();
        const std::int32_t complete = window.completeRows();
        if (complete >= most || (window.isFull() && !window.hasPending())) {
            rows.given = std::min(complete, most);
            start = window.rows();
            return rows.given;
        }
        RunLengthInput& input = *rows.input;
        if (!input.refill()) {
            rows.failed = true;
            return 0;
        }
        if (m_infoHeader.compression == kCompressionRle4) {
            decodeRunLengthSteps<4>(input.cursor(), window, rows.line, input.guard());
        } else {
            decodeRunLengthSteps<8>(input.cursor(), window, rows.line, input.guard());
        }
    }
}

// The steps that write pixels, while the stream holds a whole step and the writer has room for
// one: the bulk of a picture, in one loop without the checks a step at a boundary needs. It
// stops at a code, which the careful loop decodes.
template <int Bits, class Writer>
void BmpFile::decodeRoomySteps(ByteCursor& reader, Writer& writer, std::int32_t guard) const {
    // A step writes at most 255 pixels, or eight for a short run.
    constexpr std::int64_t kStepBytes = 4 * 256;
    const std::int64_t inputBytes =
        reader.remaining() - std::max(guard, RunLengthInput::kLongestStep);
    const std::int64_t outputBytes = writer.freeBytes() - kStepBytes;
    const std::uint8_t* const firstIn = reader.current();
    std::uint8_t* const firstOut = writer.current();
    const std::uint8_t* in = firstIn;
    std::uint8_t* out = firstOut;
    const std::uint32_t* const palette = m_palette.data();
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
            const int bytes = Bits == 8 ? second : (second + 1) / 2;
            in += 2 + bytes + bytes % 2;
            out += 4 * second;
        } else {
            break;
        }
    }
    reader.skip(static_cast<std::int32_t>(in - firstIn));
    writer.skip(static_cast<std::int32_t>(out - firstOut));
}

// One step of the stream at a time, until the image is complete or, for a writer that holds a
// window of rows, until it asks for its rows to be taken, or until the reader needs more.
template <int Bits, class Writer>
void BmpFile::decodeRunLengthSteps(ByteCursor& reader, Writer& writer, RunLengthLine& line,
                                   std::int32_t guard) const {
    const std::int64_t width = this->width();
    const std::uint32_t background = paletteColour(0);
    const auto fillToEnd = [&] { writer.writeDwordRun(background, kAllTheRest); };
    while (!writer.isFull() && !writer.wantsRowsTaken() && reader.remaining() >= guard) {
        decodeRoomySteps<Bits>(reader, writer, guard);
        if (writer.isFull() || writer.wantsRowsTaken() || reader.remaining() < guard) {
            break;
        }
        if (reader.isExhausted()) {
            fillToEnd();
            return;
        }
        const auto [count, second] = ReadRunLengthStepStart(reader);
        if (count != 0) {
            // count pixels, alternating between the byte's two indices at 4 bits.
            const std::uint32_t first = m_palette[Bits == 8 ? second : second >> 4];
            const std::uint32_t other = m_palette[Bits == 8 ? second : second & 0x0F];
            if (first != other) {
                for (int i = 0; i < count; ++i) {
                    writer.writeDword(i % 2 == 0 ? first : other);
                }
            } else if (count <= 8 && writer.remaining() >= 32) {
                // Short runs, the bulk of a detailed picture: eight pixels are stored whatever
                // the count, without a loop to mispredict; the next step overwrites the extra.
                std::uint8_t* out = writer.current();
                for (int i = 0; i < 8; ++i) {
                    StoreU32(out + 4 * i, first);
                }
                writer.skip(4 * count);
            } else {
                writer.writeDwordRun(first, count);
            }
            continue;
        }
        const std::uint8_t code = second;
        switch (code) {
        case kEndOfLine: {
            // A row encoded with its padding pixels has carried the position past the end of
            // its row by less than a row: the next row starts where it should, over them. A line
            // with nothing in it, at a row's start, is an empty row. Otherwise the rest of the
            // row is colour 0 (nothing when a line filled its row exactly).
            const std::int64_t position = writer.dwordCount();
            const std::int64_t rowEnd = (line.row + 1) * width;
            if (position > rowEnd && position - rowEnd < width) {
                writer.rewindToDword(rowEnd);
            } else if (position == line.start && position % width == 0) {
                writer.writeDwordRun(background, width);
            } else {
                writer.writeDwordRun(background, (width - position % width) % width);
            }
            line.start = writer.dwordCount();
            line.row = line.start / width;
            break;
        }
        case kEndOfBitmap:
            fillToEnd();
            return;
        case kDelta: {
            const std::int64_t dx = reader.readByte();
            const std::int64_t dy = reader.readByte();
            writer.writeDwordRun(background, dy * width + dx);
            line.start = writer.dwordCount();
            line.row = line.start / width;
            break;
        }
        default: { // an absolute run of code pixels, padded to an even number of bytes
            const int bytes = Bits == 8 ? code : (code + 1) / 2;
            if (Bits == 8 && reader.remaining() >= code && writer.remaining() >= 4 * code) {
                // The common case, in one pass: the whole run is in the stream and in the area.
                const std::uint8_t* indices = reader.current();
                std::uint8_t* out = writer.current();
                for (int i = 0; i < code; ++i) {
                    StoreU32(out + 4 * i, m_palette[indices[i]]);
                }
                reader.skip(code);
                writer.skip(4 * code);
            } else if (Bits == 8) {
                for (int i = 0; i < code; ++i) {
                    writer.writeDword(paletteColour(reader.readByte()));
                }
            } else {
                std::uint8_t pair = 0;
                for (int i = 0; i < code; ++i) {
                    if (i % 2 == 0) {
                        pair = reader.readByte();
                    }
                    writer.writeDword(m_palette[i % 2 == 0 ? pair >> 4 : pair & 0x0F]);
                }
            }
            if (bytes % 2 != 0) {
                reader.readByte();
            }
            break;
        }
        }
    }
}

template <int Bits> bool BmpFile::decodeRunLengths(std::uint8_t* target) const {
    static_assert(Bits == 4 || Bits == 8);
    const unsigned threads = runLengthThreads();
    if (threads > 1) {
        RunLengthScan scan(openRunLengthInput(), Bits, width(), std::int64_t{width()} * height());
        if (!scan.isAllocated()) {
            noteReadFailure(kNoMemory);
            return false;
        }
        ThreadTeam team(threads);
        if (!decodeRunLengthRowsOnThreads<Bits>(scan, team, 0, height(), target)) {
            return false;
        }
    } else {
        RunLengthInput input = openRunLengthInput();
        if (!input.isAllocated()) {
            noteReadFailure(kNoMemory);
            return false;
        }
        WholeImageWriter writer(target, convertedSize() - kHeadersSize);
        RunLengthLine line;
        while (!writer.isFull()) {
            if (!input.refill()) {
                return false;
            }
            decodeRunLengthSteps<Bits>(input.cursor(), writer, line, input.guard());
        }
    }
    if (m_flipped) {
        // Stored from the top: the block holds its rows from the bottom.
        const std::size_t rowBytes = 4 * static_cast<std::size_t>(width());
        for (std::int32_t y = 0; y < height() / 2; ++y) {
            std::swap_ranges(target + y * rowBytes, target + (y + 1) * rowBytes,
                             target + (height() - 1 - y) * rowBytes);
        }
    }
    return true;
}

template void BmpFile::decodeRunLengthSteps<4>(ByteCursor&, RunLengthWindow&, RunLengthLine&,
                                               std::int32_t) const;
template void BmpFile::decodeRunLengthSteps<8>(ByteCursor&, RunLengthWindow&, RunLengthLine&,
                                               std::int32_t) const;
template void BmpFile::decodeRunLengthSteps<4>(ByteCursor&, RunLengthBandWriter&, RunLengthLine&,
                                               std::int32_t) const;
template void BmpFile::decodeRunLengthSteps<8>(ByteCursor&, RunLengthBandWriter&, RunLengthLine&,
                                               std::int32_t) const;
template bool BmpFile::decodeRunLengths<4>(std::uint8_t*) const;
template bool BmpFile::decodeRunLengths<8>(std::uint8_t*) const;
