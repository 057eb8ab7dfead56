// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "RowSource.h"

// Serves bands straight from the caller's pixels, which are not copied and must outlive this
// object; a stride of 0 means rows without gaps.
RowsInMemory::RowsInMemory(const std::uint8_t* bottom, std::int32_t width, std::int32_t height,
                           FourthByte fourth, std::ptrdiff_t stride)
    : m_bottom(bottom), m_width(width), m_height(height), m_fourth(fourth),
      m_stride(stride != 0 ? stride : std::ptrdiff_t{4} * width) {}

std::optional<PixelRows> RowsInMemory::band(std::int32_t first, std::int32_t count) {
    // Subtracting count avoids the overflow that first + count could have.
    if (first < 0 || count < 0 || first > m_height - count) {
        return std::nullopt;
    }
    return PixelRows{m_bottom + first * m_stride, m_width, count, m_stride};
}
