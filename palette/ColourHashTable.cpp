// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ColourHashTable.h"

#include <algorithm>
#include <bit>

// Stores colours in slots probed one after another from a multiplicative hash, with key 0 held
// apart because it marks an empty slot. Capacity 300 gives 1024 slots, a mask of 1023 and a shift
// of 22, so the top 10 bits of the hash choose the home slot.
ColourHashTable::ColourHashTable(int capacity) : m_capacity(std::max(capacity, 1)) {
    const auto slots = std::bit_ceil(static_cast<std::uint32_t>(2 * m_capacity));
    m_keys.assign(slots, 0);
    m_values.assign(slots, 0);
    m_slotMask = slots - 1;
    m_shift = 32 - std::countr_zero(slots);
}

ColourHashTable::Added ColourHashTable::add(Colour key, std::uint16_t value) {
    if (key == 0) {
        if (m_zeroValue >= 0) {
            return Added::Present;
        }
        if (m_size == m_capacity) {
            return Added::Full;
        }
        m_zeroValue = value;
        ++m_size;
        return Added::New;
    }
    std::uint32_t slot = home(key);
    for (; m_keys[slot] != 0; slot = (slot + 1) & m_slotMask) {
        if (m_keys[slot] == key) {
            return Added::Present;
        }
    }
    // Tested only after the search, so a key already held is Present even in a full table, and
    // keeps its first value.
    if (m_size == m_capacity) {
        return Added::Full;
    }
    m_keys[slot] = key;
    m_values[slot] = value;
    ++m_size;
    return Added::New;
}
