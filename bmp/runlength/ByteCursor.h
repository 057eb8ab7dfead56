// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

// A bounded view of one byte area, read a byte at a time or, by the decoder's fast paths, in
// bulk. Its position never passes the capacity, so no read leaves the area, whatever the data
// asks for.
class ByteCursor {
public:
    ByteCursor(const std::uint8_t* bytes, std::int32_t capacity) noexcept
        : m_bytes(bytes), m_capacity(capacity < 0 ? 0 : capacity) {}

    bool isExhausted() const noexcept { return m_position >= m_capacity; }
    // 0 once exhausted, and the position stays.
    std::uint8_t readByte() noexcept {
        return isExhausted() ? std::uint8_t{0} : m_bytes[m_position++];
    }

    // The bytes left, where they start, and moving on (never past the end).
    std::int32_t remaining() const noexcept { return m_capacity - m_position; }
    const std::uint8_t* current() const noexcept { return m_bytes + m_position; }
    void skip(std::int32_t count) noexcept {
        m_position += count < 0 ? 0 : count > remaining() ? remaining() : count;
    }

private:
    const std::uint8_t* m_bytes;
    std::int32_t m_capacity;
    std::int32_t m_position = 0;
};
