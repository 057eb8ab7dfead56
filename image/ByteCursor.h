// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "LittleEndian.h"

#include <cstdint>

// A bounded view of one byte area, read a byte at a time or written a 32-bit word at a time.
// Its position never passes the capacity, so no read or write leaves the area, whatever the
// data asks for.
class CByteCursor {
public:
    CByteCursor(std::uint8_t* bytes, std::int32_t capacity) noexcept
        : m_pBytes(bytes), m_nCapacity(capacity < 0 ? 0 : capacity) {}
    CByteCursor(const std::uint8_t* bytes, std::int32_t capacity) noexcept
        : CByteCursor(const_cast<std::uint8_t*>(bytes), capacity) {}

    // Reading side.
    bool IsExhausted() const noexcept { return m_nPosition >= m_nCapacity; }
    // 0 once exhausted, and the position stays.
    std::uint8_t ReadByte() noexcept {
        return IsExhausted() ? std::uint8_t{0} : m_pBytes[m_nPosition++];
    }

    // Writing side.
    bool IsFull() const noexcept { return m_nPosition >= m_nCapacity; }
    // Stored little-endian; the bytes that would pass the end are dropped.
    void WriteDword(std::uint32_t value) noexcept {
        if (m_nCapacity - m_nPosition >= 4) {
            StoreU32(m_pBytes + m_nPosition, value);
            m_nPosition += 4;
            return;
        }
        while (m_nPosition < m_nCapacity) {
            m_pBytes[m_nPosition++] = static_cast<std::uint8_t>(value);
            value >>= 8;
        }
    }
    // The same as count calls of WriteDword, in one pass.
    void WriteDwordRun(std::uint32_t value, std::int64_t count) noexcept {
        if (count <= 0) {
            return;
        }
        const std::int64_t room = (m_nCapacity - m_nPosition) / 4;
        const std::int64_t words = count < room ? count : room;
        std::uint8_t* out = m_pBytes + m_nPosition;
        for (std::int64_t i = 0; i < words; ++i) {
            StoreU32(out + 4 * i, value);
        }
        m_nPosition += static_cast<std::int32_t>(4 * words);
        if (words < count) {
            WriteDword(value); // the partial word at the very end, if the area has one
        }
    }

    // Bulk access for the decoder's fast paths: the bytes left, where they start, and moving on
    // (never past the end).
    std::int32_t GetRemaining() const noexcept { return m_nCapacity - m_nPosition; }
    std::uint8_t* GetCurrent() const noexcept { return m_pBytes + m_nPosition; }
    void Skip(std::int32_t count) noexcept {
        m_nPosition += count < 0 ? 0 : count > GetRemaining() ? GetRemaining() : count;
    }

    std::int32_t GetDwordCount() const noexcept { return m_nPosition >> 2; }
    // Moves the position back to the start of 32-bit word index; never forward.
    void RewindToDword(std::int64_t index) noexcept {
        if (index >= 0 && 4 * index < m_nPosition) {
            m_nPosition = static_cast<std::int32_t>(4 * index);
        }
    }
    std::int32_t GetCapacity() const noexcept { return m_nCapacity; }

private:
    std::uint8_t* m_pBytes;
    std::int32_t m_nCapacity;
    std::int32_t m_nPosition = 0;
};
