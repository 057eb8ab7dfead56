// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "RunLengthInput.h"

#include "RunLengthSteps.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// Feeds a run-length stream to its decoder through one byte cursor, whether the bytes are held in
// memory or come from an open file. In memory the cursor covers the stream's held bytes from the
// start and refill changes nothing. From a file the cursor starts empty over the chunk, so refill
// must run before the first step of a stream that has bytes; from then on guard tells the caller
// when to come back.
const std::uint8_t* HeldFrom(const FileBytes& file, std::uint64_t offset) {
    return file.held().data() + std::min<std::uint64_t>(offset, file.held().size());
}

// Clamped three ways: with 100 bytes held, offset 90 and length 50 give 10, and an offset past the
// end gives 0.
std::int32_t HeldLength(const FileBytes& file, std::uint64_t offset, std::uint64_t length) {
    const std::uint64_t held =
        file.held().size() - std::min<std::uint64_t>(offset, file.held().size());
    return static_cast<std::int32_t>(std::min<std::uint64_t>(
        {length, held, static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())}));
}

} // namespace

// The chunk holds at least two longest steps, 516 bytes, unless the stream is shorter: refill
// keeps up to 257 unread bytes and still needs room to complete a step after them.
RunLengthInput::RunLengthInput(const FileBytes& file, std::uint64_t offset, std::uint64_t length,
                               std::int64_t chunkBytes)
    : m_file(file), m_reads(file.isOpen()), m_bytes(HeldFrom(file, offset)), m_first(offset),
      m_next(offset), m_end(offset + length),
      m_chunk(m_reads ? ImageBlock::allocate(static_cast<std::size_t>(std::min<std::uint64_t>(
                            length, static_cast<std::uint64_t>(
                                        std::max(chunkBytes, 2 * std::int64_t{kLongestStep})))))
                      : ImageBlock()),
      m_cursor(m_reads ? m_chunk.data() : m_bytes, m_reads ? 0 : HeldLength(file, offset, length)) {
}

std::int32_t RunLengthInput::guard() const {
    return m_reads && m_next < m_end ? kLongestStep : 0;
}

std::uint64_t RunLengthInput::offset() const {
    // m_next also counts bytes that sit unread in the chunk, so those come off.
    return m_reads ? m_next - static_cast<std::uint64_t>(m_cursor.remaining()) - m_first
                   : static_cast<std::uint64_t>(m_cursor.current() - m_bytes);
}

bool RunLengthInput::refill() {
    const std::int32_t left = m_cursor.remaining();
    if (!m_reads || left >= kLongestStep || m_next == m_end) {
        return true;
    }
    // The unread tail may overlap the chunk's start, hence memmove.
    std::memmove(m_chunk.data(), m_cursor.current(), static_cast<std::size_t>(left));
    const std::uint64_t count =
        std::min<std::uint64_t>(m_chunk.size() - static_cast<std::size_t>(left), m_end - m_next);
    if (!m_file.read(m_next, m_chunk.data() + left, count)) {
        return false;
    }
    m_next += count;
    m_cursor = ByteCursor(m_chunk.data(), left + static_cast<std::int32_t>(count));
    return true;
}
