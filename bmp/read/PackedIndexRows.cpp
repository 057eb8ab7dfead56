// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The conversion of uncompressed files whose pixels are palette indices of 1, 2, 4 or 8 bits,
// packed from the most significant bit of each byte.
#include "LittleEndian.h"
#include "StoredRows.h"

namespace {

template <int Bits>
void ConvertIndices(const StoredRows& rows, const BmpPalette& table, std::uint8_t* target) {
    static_assert(Bits == 1 || Bits == 2 || Bits == 4 || Bits == 8);
    constexpr int kPerByte = 8 / Bits;
    constexpr unsigned kMask = (1u << Bits) - 1;
    // An index of at most 8 bits always lies inside the 256-entry table, whose missing entries
    // are black.
    const std::uint32_t* palette = table.data();
    const std::int32_t width = rows.layout.width();
    for (std::int32_t y = rows.first; y < rows.first + rows.count; ++y) {
        const std::uint8_t* source = rows.source(y);
        std::uint8_t* out = rows.target(target, y);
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

} // namespace

void ConvertPackedIndices(const StoredRows& rows, const BmpPalette& palette, std::uint8_t* target) {
    switch (rows.layout.infoHeader.bitCount) {
    case 1:
        return ConvertIndices<1>(rows, palette, target);
    case 2:
        return ConvertIndices<2>(rows, palette, target);
    case 4:
        return ConvertIndices<4>(rows, palette, target);
    default:
        return ConvertIndices<8>(rows, palette, target);
    }
}
