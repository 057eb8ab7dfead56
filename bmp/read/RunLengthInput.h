// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "BmpFile.h"
#include "ByteCursor.h"
#include "ImageBlock.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

// The stream as the decoder reads it: all of it in memory, or, for a reader opened for bands,
// read from the file a chunk at a time as the decoder moves on, so that memory is one chunk
// whatever the file's size.
class RunLengthInput {
public:
    // The most bytes one step of the stream reads: a count, a code, 255 pixels and a pad byte.
    static constexpr std::int32_t kLongestStep = 258;
    static constexpr std::int64_t kChunkBytes = std::int64_t{1} << 20;

    // The stream held in memory, from bytes on.
    RunLengthInput(const std::uint8_t* bytes, std::size_t length)
        : m_bytes(bytes), m_cursor(bytes, static_cast<std::int32_t>(std::min<std::size_t>(
                                              length, std::numeric_limits<std::int32_t>::max()))) {}
    // The stream in file's file, from offset on, read chunkBytes at a time.
    RunLengthInput(const BmpFile& file, std::uint64_t offset, std::uint64_t length,
                   std::int64_t chunkBytes = kChunkBytes)
        : m_file(&file), m_first(offset), m_next(offset), m_end(offset + length),
          m_chunk(ImageBlock::allocate(static_cast<std::size_t>(std::min<std::uint64_t>(
              length,
              static_cast<std::uint64_t>(std::max(chunkBytes, 2 * std::int64_t{kLongestStep})))))),
          m_cursor(m_chunk.data(), 0) {}

    bool isAllocated() const { return m_file == nullptr || m_chunk || m_next == m_end; }
    ByteCursor& cursor() { return m_cursor; }
    // How few bytes the decoder may leave before it must come back for more; 0 once the cursor
    // holds the rest of the stream.
    std::int32_t guard() const { return m_next < m_end ? kLongestStep : 0; }
    // The bytes read so far: where the next step begins, from where this input began.
    std::uint64_t offset() const {
        return m_file == nullptr
                   ? static_cast<std::uint64_t>(m_cursor.current() - m_bytes)
                   : m_next - static_cast<std::uint64_t>(m_cursor.remaining()) - m_first;
    }

    // Makes sure the cursor holds a whole step, or the rest of the stream: what is left moves to
    // the chunk's start and the file fills the rest. False when the file cannot be read (the
    // reader notes why).
    bool refill() {
        const std::int32_t left = m_cursor.remaining();
        if (m_file == nullptr || left >= kLongestStep || m_next == m_end) {
            return true;
        }
        std::memmove(m_chunk.data(), m_cursor.current(), static_cast<std::size_t>(left));
        const std::uint64_t count = std::min<std::uint64_t>(
            m_chunk.size() - static_cast<std::size_t>(left), m_end - m_next);
        if (!m_file->readFileBytes(m_next, m_chunk.data() + left, count)) {
            return false;
        }
        m_next += count;
        m_cursor = ByteCursor(m_chunk.data(), left + static_cast<std::int32_t>(count));
        return true;
    }

private:
    const BmpFile* m_file = nullptr;
    const std::uint8_t* m_bytes = nullptr; // the stream's start, when it is in memory
    std::uint64_t m_first = 0;             // the file's offset where this input began
    std::uint64_t m_next = 0;              // the file's next byte to read
    std::uint64_t m_end = 0;               // the file's offset after the stream's last byte
    ImageBlock m_chunk;
    ByteCursor m_cursor;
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
