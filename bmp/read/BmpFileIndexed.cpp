// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The conversion of uncompressed files whose pixels are palette indices of 1, 2, 4 or 8 bits,
// packed from the most significant bit of each byte.
#include "BmpFile.h"
#include "LittleEndian.h"

template <int Bits> void BmpFile::convertPackedIndices(std::uint8_t* target, RowRange range) const {
    static_assert(Bits == 1 || Bits == 2 || Bits == 4 || Bits == 8);
    constexpr int kPerByte = 8 / Bits;
    constexpr unsigned kMask = (1u << Bits) - 1;
    // An index of at most 8 bits always lies inside the 256-entry table, whose missing entries
    // are black.
    const std::uint32_t* palette = m_palette.data();
    const std::int32_t width = this->width();
    for (std::int32_t y = range.first; y < range.first + range.count; ++y) {
        const std::uint8_t* source = sourceRow(range, y);
        std::uint8_t* out = targetRow(target, range, y);
        std::int32_t x = 0;
        for (; x + kPerByte <= width; x += kPerByte, ++source) {
            const unsigned byte = *source;
            for (int k = 0; k < kPerByte; ++k) {
                StoreU32(out + 4 * (x + k), palette[(byte >> (8 - Bits * (k + 1))) & kMask]);
            }
        }
        // The last byte of a row may hold fewer pixels than it has room for.
        for (int k = 0; x < width; ++x, ++k) {
            StoreU32(out + 4 * x, palette[(*source >> (8 - Bits * (k + 1))) & kMask]);
        }
    }
}

template void BmpFile::convertPackedIndices<1>(std::uint8_t*, RowRange) const;
template void BmpFile::convertPackedIndices<2>(std::uint8_t*, RowRange) const;
template void BmpFile::convertPackedIndices<4>(std::uint8_t*, RowRange) const;
template void BmpFile::convertPackedIndices<8>(std::uint8_t*, RowRange) const;
