// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "BmpPalette.h"
#include "FileBytes.h"
#include "FileLayout.h"
#include "ImageBlock.h"
#include "StoredRows.h"

#include <cstdint>

// The rows of an uncompressed file converted to 32 bits, in any order, from the bytes held or,
// while the file is open, read from it about a megabyte at a time. Of a file cut short, the
// missing rows are transparent (all four bytes 0) and, with opaqueRows, the rows there have
// alpha 255: the picture's fourth bytes are alpha then.
class UncompressedRows {
public:
    UncompressedRows(const FileLayout& layout, const BmpPalette& palette, const FileBytes& bytes,
                     bool opaqueRows = false)
        : m_layout(layout), m_palette(palette), m_bytes(bytes), m_opaqueRows(opaqueRows) {}

    // The converted rows first to first + count - 1 into target, 4 x width bytes each; the rows
    // read from the file go through scratch. False when they cannot be read.
    bool convert(std::int32_t first, std::int32_t count, std::uint8_t* target,
                 ImageBlock& scratch) const;
    // All of them, bands taken in turn by up to threads threads.
    bool convertAll(std::uint8_t* target, unsigned threads) const;
    // Whether any pixel of the rows there has a bit of the alpha mask set; true when the rows
    // cannot be read, as the conversion will meet the same failure.
    bool anyAlphaBitSet() const;

private:
    // The stored rows of the converted rows first to first + count - 1: those held, or those
    // read from the file into scratch. False when they cannot be had.
    bool storedRows(std::int32_t first, std::int32_t count, ImageBlock& scratch,
                    const std::uint8_t*& rows, std::int32_t& firstStored) const;
    // The rows of a band of about a megabyte of stored rows.
    std::int32_t bandRows(std::int32_t most) const;
    // The converted rows whose stored rows are in the file: from the bottom for a file that
    // stores its rows from the bottom, else from the top.
    std::int32_t firstPresent() const;
    std::int32_t endPresent() const;
    bool convertPresent(std::int32_t first, std::int32_t count, std::uint8_t* target,
                        ImageBlock& scratch) const;

    const FileLayout& m_layout;
    const BmpPalette& m_palette;
    const FileBytes& m_bytes;
    bool m_opaqueRows;
};
