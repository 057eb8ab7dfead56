// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "BmpPalette.h"
#include "FileLayout.h"

#include <cstdint>

// Rows of converted pixels, counted from the bottom as the converted block holds them (first,
// count of them), and where the stored rows they come from are: stored row firstStored at rows.
struct StoredRows {
    const FileLayout& layout;
    std::int32_t first;
    std::int32_t count;
    const std::uint8_t* rows;
    std::int32_t firstStored = 0;

    // The stored row that becomes converted row y.
    const std::uint8_t* source(std::int32_t y) const {
        const std::int32_t stored = layout.topDown ? layout.height() - 1 - y : y;
        return rows + std::int64_t{stored - firstStored} * layout.stride;
    }
    // Where converted row y goes in a target that holds the rows from first on.
    std::uint8_t* target(std::uint8_t* into, std::int32_t y) const {
        return into + std::int64_t{y - first} * layout.width() * 4;
    }
};

// The conversions of uncompressed rows into 32-bpp pixels (blue, green, red, then alpha where
// the file declares it, else 0), one for each kind of rows.
// Palette indices of 1, 2, 4 or 8 bits.
void ConvertPackedIndices(const StoredRows& rows, const BmpPalette& palette, std::uint8_t* target);
// Masked runs of bits of a 16-, 24- or 32-bit value; 16 bits uncompressed are 5-5-5.
void ConvertBitFields(const StoredRows& rows, std::uint8_t* target);
// 24 and 32 bits uncompressed, copied as they are.
void CopyTrueColour(const StoredRows& rows, std::uint8_t* target);
