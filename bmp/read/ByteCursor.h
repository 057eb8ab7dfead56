// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "LittleEndian.h"

#include <cstdint>

// A bounded view of one byte area, read a byte at a time or written a 32-bit word at a time.
// Its position never passes the capacity, so no read or write leaves the area, whatever the
// data asks for.
class ByteCursor {
public:
    ByteCursor(std::uint8_t* bytes, std::int32_t capacity) noexcept
        : m_bytes(bytes), m_capacity(capacity < 0 ? 0 : capacity) {}
    ByteCursor(const std::uint8_t* bytes, std::int32_t capacity) noexcept
        : ByteCursor(const_cast<std::uint8_t*>(bytes), capacity) {}

    // Reading side.
    bool isExhausted() const noexcept { return m_position >= m_capacity; }
    // 0 once exhausted, and the position stays.
    std::uint8_t readByte() noexcept {
        return isExhausted() ? std::uint8_t{0} : m_bytes[m_position++];
    }

    // Writing side.
    bool isFull() const noexcept { return m_position >= m_capacity; }
    // Stored little-endian; the bytes that would pass the end are dropped.
    void writeDword(std::uint32_t value) noexcept {
        if (m_capacity - m_position >= 4) {
            StoreU32(m_bytes + m_position, value);
            m_position += 4;
            return;
        }
        while (m_position < m_capacity) {
            m_bytes[m_position++] = static_cast<std::uint8_t>(value);
            value >>= 8;
        }
    }
    // The same as count calls of WriteDword, in one pass.
    void writeDwordRun(std::uint32_t value, std::int64_t count) noexcept {
        if (count <= 0) {
            return;
        }
        const std::int64_t room = (m_capacity - m_position) / 4;
        const std::int64_t words = count < room ? count : room;
        std::uint8_t* out = m_bytes + m_position;
        for (std::int64_t i = 0; i < words; ++i) {
            StoreU32(out + 4 * i, value);
        }
        m_position += static_cast<std::int32_t>(4 * words);
        if (words < count) {
            writeDword(value); // the partial word at the very end, if the area has one
        }
    }

    // Bulk access for the decoder's fast paths: the bytes left, where they start, and moving on
    // (never past the end).
    std::int32_t remaining() const noexcept { return m_capacity - m_position; }
    std::uint8_t* current() const noexcept { return m_bytes + m_position; }
    void skip(std::int32_t count) noexcept {
        m_position += count < 0 ? 0 : count > remaining() ? remaining() : count;
    }

    std::int32_t dwordCount() const noexcept { return m_position >> 2; }
    // Moves the position back to the start of 32-bit word index; never forward.
    void rewindToDword(std::int64_t index) noexcept {
        if (index >= 0 && 4 * index < m_position) {
            m_position = static_cast<std::int32_t>(4 * index);
        }
    }
    std::int32_t capacity() const noexcept { return m_capacity; }

private:
    std::uint8_t* m_bytes;
    std::int32_t m_capacity;
    std::int32_t m_position = 0;
};
