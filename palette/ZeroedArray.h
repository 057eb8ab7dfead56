// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

// An array of count zero values from calloc: the large tables indexed by a colour (2^24 of them)
// are touched in only a few places, and fresh zero pages from the system are set up only where
// they are touched, where a value-initialised vector would first write every byte.
template <typename T> class ZeroedArray {
    static_assert(std::is_trivial_v<T>);

public:
    // Throws std::bad_alloc when the memory cannot be had.
    explicit ZeroedArray(std::size_t count)
        : m_values(static_cast<T*>(std::calloc(count, sizeof(T)))) {
        if (!m_values) {
            throw std::bad_alloc();
        }
    }

    T& operator[](std::size_t i) { return m_values.get()[i]; }
    const T& operator[](std::size_t i) const { return m_values.get()[i]; }

private:
    struct Free {
        void operator()(T* p) const { std::free(p); }
    };
    std::unique_ptr<T[], Free> m_values;
};
