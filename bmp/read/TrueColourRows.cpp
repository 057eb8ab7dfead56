// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The conversion of uncompressed 24- and 32-bit files, whose pixels are copied as they are.
#include "StoredRows.h"

#include <bit>
#include <cstring>

namespace {

// Widens stored pixels to four bytes with the last one 0. CopyTrueColour picks one row copier from
// the bit count, then runs it over the rows asked for, with StoredRows giving both ends of each
// copy. No state passes from row to row, so their order does not matter.
constexpr bool kLittleEndianHost = std::endian::native == std::endian::little;

std::uint64_t LoadNative64(const std::uint8_t* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}

void StoreNative64(std::uint8_t* p, std::uint64_t v) {
    std::memcpy(p, &v, 8);
}

void CopyRow24(const std::uint8_t* source, std::uint8_t* target, std::int32_t width) {
    std::int32_t x = 0;
    if constexpr (kLittleEndianHost) {
        // Eight pixels are three 64-bit words in and four out, two pixels to a word.
        constexpr std::uint64_t k24 = 0xFFFFFF;
        // Takes whole groups of eight only, so no read goes past the row's pixels: of a width of
        // 10, this loop copies 8 and the byte loop below the last 2. On a big-endian host the byte
        // loop copies them all.
        for (; x + 8 <= width; x += 8, source += 24, target += 32) {
            const std::uint64_t a = LoadNative64(source);
            const std::uint64_t b = LoadNative64(source + 8);
            const std::uint64_t c = LoadNative64(source + 16);
            StoreNative64(target, (a & k24) | (((a >> 24) & k24) << 32));
            // The third pixel straddles two words: its first two bytes end a and its last one
            // begins b.
            StoreNative64(target + 8, ((a >> 48) | ((b & 0xFF) << 16)) | (((b >> 8) & k24) << 32));
            StoreNative64(target + 16,
                          ((b >> 32) & k24) | (((b >> 56) | ((c & 0xFFFF) << 8)) << 32));
            StoreNative64(target + 24, ((c >> 16) & k24) | ((c >> 40) << 32));
        }
    }
    for (; x < width; ++x, source += 3, target += 4) {
        target[0] = source[0];
        target[1] = source[1];
        target[2] = source[2];
        target[3] = 0;
    }
}

void CopyRow32(const std::uint8_t* source, std::uint8_t* target, std::int32_t width) {
    for (std::int32_t x = 0; x < width; ++x, source += 4, target += 4) {
        target[0] = source[0];
        target[1] = source[1];
        target[2] = source[2];
        // The source's fourth byte is dropped, not carried over as alpha.
        target[3] = 0;
    }
}

} // namespace

void CopyTrueColour(const StoredRows& rows, std::uint8_t* target) {
    const auto copyRow = rows.layout.infoHeader.bitCount == 24 ? &CopyRow24 : &CopyRow32;
    for (std::int32_t y = rows.first; y < rows.first + rows.count; ++y) {
        copyRow(rows.source(y), rows.target(target, y), rows.layout.width());
    }
}
