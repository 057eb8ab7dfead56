// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "ByteCursor.h"
#include "FileBytes.h"
#include "ImageBlock.h"

#include <cstdint>

// A run-length stream's bytes as the decoder reads them: all of them in memory, or read from
// the open file a chunk at a time as the decoder moves on, so that memory is one chunk whatever
// the file's size.
class RunLengthInput {
public:
    static constexpr std::int64_t kChunkBytes = std::int64_t{1} << 20;

    // The length bytes of file from offset on: those it holds, or, while it is open, read from
    // it chunkBytes at a time.
    RunLengthInput(const FileBytes& file, std::uint64_t offset, std::uint64_t length,
                   std::int64_t chunkBytes = kChunkBytes);

    bool isAllocated() const { return !m_reads || m_chunk || m_next == m_end; }
    ByteCursor& cursor() { return m_cursor; }
    // How few bytes the decoder may leave before it must come back for more; 0 once the cursor
    // holds the rest of the stream.
    std::int32_t guard() const;
    // The bytes read so far: where the next step begins, from where this input began.
    std::uint64_t offset() const;

    // Makes sure the cursor holds a whole step, or the rest of the stream: what is left moves to
    // the chunk's start and the file fills the rest. False when the file cannot be read (the
    // file keeps why).
    bool refill();

private:
    const FileBytes& m_file;
    bool m_reads;                          // from the file, not from the bytes it holds
    const std::uint8_t* m_bytes = nullptr; // the stream's start, when it is held
    std::uint64_t m_first = 0;             // the file's offset where this input began
    std::uint64_t m_next = 0;              // the file's next byte to read
    std::uint64_t m_end = 0;               // the file's offset after the stream's last byte
    ImageBlock m_chunk;
    ByteCursor m_cursor;
};

// A run-length stream and what decoding it takes: the file it is in, where, its bits a pixel
// (8 or 4), the picture's size and its 256-entry palette (missing entries black).
struct RunLengthStream {
    const FileBytes& file;
    std::uint64_t offset;
    std::uint64_t length;
    int bits;
    std::int64_t width;
    std::int64_t height;
    const std::uint32_t* palette;

    std::int64_t pixels() const { return width * height; }
    // The stream from its byte from on.
    RunLengthInput open(std::uint64_t from = 0,
                        std::int64_t chunkBytes = RunLengthInput::kChunkBytes) const {
        from = from < length ? from : length;
        return RunLengthInput(file, offset + from, length - from, chunkBytes);
    }
};
