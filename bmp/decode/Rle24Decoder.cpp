// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "Rle24Decoder.h"

#include "RefusalText.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// The codes that follow a count of 0.
constexpr std::uint8_t kEndOfLine = 0;
constexpr std::uint8_t kEndOfBitmap = 1;
constexpr std::uint8_t kDelta = 2;

constexpr std::uint32_t kNotDescribed = 0;

std::uint32_t Opaque(const std::uint8_t* bgr) {
    return bgr[0] | (std::uint32_t{bgr[1]} << 8) | (std::uint32_t{bgr[2]} << 16) | 0xFF000000u;
}

void Store(std::uint8_t* out, std::uint32_t pixel) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(out, &pixel, 4);
    } else {
        out[0] = static_cast<std::uint8_t>(pixel);
        out[1] = static_cast<std::uint8_t>(pixel >> 8);
        out[2] = static_cast<std::uint8_t>(pixel >> 16);
        out[3] = static_cast<std::uint8_t>(pixel >> 24);
    }
}

// The picture as one flat run of pixels in the stream's order. Writes past the last pixel are
// dropped.
class FlatWriter {
public:
    explicit FlatWriter(const DecodedRows& target)
        : m_target(target), m_width(target.width),
          m_total(std::int64_t{target.width} * target.height) {
        moveTo(0);
    }

    bool isFull() const { return m_position >= m_total; }
    std::int64_t position() const { return m_position; }
    std::int64_t width() const { return m_width; }
    void rewindTo(std::int64_t position) {
        if (position < m_position) {
            moveTo(position);
        }
    }

    void writeRun(std::uint32_t pixel, std::int64_t count) {
        count = std::min(count, m_total - m_position);
        while (count > 0) {
            const std::int64_t now = std::min(count, m_width - m_x);
            for (std::int64_t i = 0; i < now; ++i) {
                Store(m_row + 4 * (m_x + i), pixel);
            }
            count -= now;
            advance(now);
        }
    }
    void writeRest(std::uint32_t pixel) { writeRun(pixel, m_total - m_position); }
    // count pixels of 3 bytes each from bgr on.
    void writeAbsolute(const std::uint8_t* bgr, std::int64_t count) {
        count = std::min(count, m_total - m_position);
        while (count > 0) {
            const std::int64_t now = std::min(count, m_width - m_x);
            std::uint8_t* out = m_row + 4 * m_x;
            for (std::int64_t i = 0; i < now; ++i) {
                Store(out + 4 * i, Opaque(bgr + 3 * i));
            }
            bgr += 3 * now;
            count -= now;
            advance(now);
        }
    }

private:
    // Moves on by count pixels, to the end of the row at most.
    void advance(std::int64_t count) {
        m_position += count;
        m_x += count;
        if (m_x == m_width) {
            moveTo(m_position);
        }
    }
    void moveTo(std::int64_t position) {
        m_position = position;
        m_x = position % m_width;
        m_row = position < m_total
                    ? m_target.row(static_cast<std::int32_t>(position / m_width)).data()
                    : nullptr;
    }

    const DecodedRows& m_target;
    std::int64_t m_width, m_total;
    std::int64_t m_position = 0;
    std::int64_t m_x = 0;          // the position's column
    std::uint8_t* m_row = nullptr; // the position's row, while it is inside the picture
};

} // namespace

Rle24Result DecodeRle24(std::span<const std::uint8_t> stream, const DecodedRows& target) {
    Rle24Result result;
    if (!target.isValid()) {
        result.refusal = RefusalText("no room for %d x %d pixels in %zu bytes", target.width,
                                     target.height, target.bytes.size());
        return result;
    }
    FlatWriter writer(target);
    const std::int64_t width = writer.width();
    std::size_t in = 0;
    const auto left = [&] { return stream.size() - in; };
    std::int64_t lineStart = 0; // where the line being decoded began
    std::int64_t lineRow = 0;
    bool ended = false;
    while (!writer.isFull()) {
        if (left() < 2) {
            break;
        }
        const std::uint8_t count = stream[in];
        const std::uint8_t code = stream[in + 1];
        if (count != 0) {
            if (left() < 4) {
                break;
            }
            writer.writeRun(Opaque(&stream[in + 1]), count);
            in += 4;
            continue;
        }
        in += 2;
        if (code == kEndOfLine) {
            // A line that ran past its row's end by less than a row was encoded with its
            // padding: the next row starts where it should, over what ran past. A line with
            // nothing in it, at a row's start, is an empty row.
            const std::int64_t position = writer.position();
            const std::int64_t rowEnd = (lineRow + 1) * width;
            if (position > rowEnd && position - rowEnd < width) {
                writer.rewindTo(rowEnd);
            } else if (position == lineStart && position % width == 0) {
                writer.writeRun(kNotDescribed, width);
            } else {
                writer.writeRun(kNotDescribed, (width - position % width) % width);
            }
            lineStart = writer.position();
            lineRow = lineStart / width;
        } else if (code == kEndOfBitmap) {
            ended = true;
            break;
        } else if (code == kDelta) {
            if (left() < 2) {
                break;
            }
            writer.writeRun(kNotDescribed, stream[in + 1] * width + stream[in]);
            in += 2;
            lineStart = writer.position();
            lineRow = lineStart / width;
        } else {
            const std::size_t bytes = 3 * std::size_t{code};
            const std::size_t whole = std::min(bytes, left()) / 3;
            writer.writeAbsolute(stream.data() + in, static_cast<std::int64_t>(whole));
            if (whole < code) {
                break;
            }
            in += std::min(bytes + bytes % 2, left());
        }
    }
    result.cut = !ended && !writer.isFull();
    result.completeRows =
        result.cut ? static_cast<std::int32_t>(writer.position() / width) : target.height;
    writer.writeRest(kNotDescribed);
    return result;
}
