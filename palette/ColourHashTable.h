// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "Colour.h"

#include <cstdint>
#include <vector>

// A small open-addressing table from colours to 16-bit values, sized once for the most keys it
// will hold, so that a picture of a few hundred colours stays in the first-level cache. Never
// more than half full, so that a miss ends in a probe or two.
class ColourHashTable {
public:
    // Room for capacity keys (at least 1). Throws std::bad_alloc when the memory cannot be had.
    explicit ColourHashTable(int capacity);

    int size() const { return m_size; }
    int capacity() const { return m_capacity; }

    // The value of key, or -1 when the table does not hold it.
    int find(Colour key) const {
        if (key == 0) {
            return m_zeroValue;
        }
        for (std::uint32_t slot = home(key);; slot = (slot + 1) & m_slotMask) {
            const Colour held = m_keys[slot];
            if (held == key) {
                return m_values[slot];
            }
            if (held == 0) {
                return -1;
            }
        }
    }

    enum class Added { New, Present, Full };
    // Adds key with value unless the table holds it already or is full.
    Added add(Colour key, std::uint16_t value);

private:
    std::uint32_t home(Colour key) const { return (key * 0x9E3779B1u) >> m_shift; }

    // An empty slot holds key 0, so the key 0 itself is kept beside the slots.
    std::vector<Colour> m_keys;
    std::vector<std::uint16_t> m_values;
    std::uint32_t m_slotMask = 0;
    int m_shift = 0;
    int m_capacity = 0;
    int m_size = 0;
    int m_zeroValue = -1;
};
