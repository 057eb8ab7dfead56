// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "BmpHeaders.h"
#include "MissingRows.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// What the headers of an accepted BMP file say about its pixels: the first stage of reading.
struct FileLayout {
    BmpFileHeader fileHeader; // with the pixel offset worked out where it pointed into the headers
    BmpInfoHeader infoHeader; // whichever form the file has, as the 40-byte fields; height > 0
    bool topDown = false;     // its height was negative: the rows are stored top first
    bool indexed = false;
    std::int64_t stride = 0; // of a stored row; 0 for a run-length stream
    // Red, green and blue of a bit-field pixel; for 16 bits uncompressed, the 5-5-5 ones.
    std::array<std::uint32_t, 3> masks{};
    // The alpha mask the headers declare (see StatedAlphaMask), and the one the pixels are read
    // with: the same where it is a single run of bits apart from the colours, else 0.
    std::uint32_t statedAlphaMask = 0;
    std::uint32_t alphaMask = 0;
    std::uint64_t fileSize = 0; // of the whole file
    // The stored rows the file holds whole: all of them, but in an uncompressed file cut short
    // and accepted as such, where the rest are missing.
    std::int32_t rowsPresent = 0;

    std::int32_t width() const { return infoHeader.width; }
    std::int32_t height() const { return infoHeader.height; }
    bool isIncomplete() const { return rowsPresent < height(); }
    bool isRunLengthEncoded() const {
        return infoHeader.compression == kCompressionRle8 ||
               infoHeader.compression == kCompressionRle4;
    }
    // The bytes of a stored row that hold pixels, its padding not counted.
    std::int64_t rowBytes() const { return (std::int64_t{width()} * infoHeader.bitCount + 7) / 8; }
    // The bytes from the file's start that the picture uses, as the reader reads them: its
    // headers, colour table and pixel data, the last row's padding not included; for a
    // run-length stream, to the file's end but no further than its rows could use.
    std::size_t bytesUsed() const;
    // Where the file its headers declare ends: past the pixel data and the last row's padding,
    // or where the file header's size field says, whichever is further.
    std::uint64_t declaredEnd() const;
    // 4 x width x height + 54: the converted block.
    std::int32_t convertedSize() const;
};

// The bytes of bit-field masks that follow a 40-byte info header; a longer one holds them.
inline std::uint32_t MasksAfterHeader(const BmpInfoHeader& header) {
    if (header.headerSize != kInfoHeaderSize) {
        return 0;
    }
    return header.compression == kCompressionBitFields        ? 12
           : header.compression == kCompressionAlphaBitFields ? 16
                                                              : 0;
}

// Reading the headers needs the file header, the info header's first 40 bytes and the masks
// that may follow them (up to offset 70); nothing past that.
constexpr std::size_t kBytesForHeaders = 70;

// The header stage: the layout of a file of fileSize bytes whose first held bytes are given (at
// least kBytesForHeaders of them, or the whole file), or, in refusal, why it is not read: the
// reason of the first check that fails, or what the file is when it is not a BMP file at all.
// An uncompressed file cut short is refused, or accepted with the rows it holds whole.
bool ReadFileLayout(const std::uint8_t* bytes, std::size_t held, std::uint64_t fileSize,
                    FileLayout& layout, std::string& refusal,
                    MissingRows missingRows = MissingRows::Refused);

// The alpha mask at kAlphaMaskOffset where the headers declare one: compression 6, or
// compression 3 with an info header long enough to hold it; else 0.
std::uint32_t StatedAlphaMask(const BmpInfoHeader& header, const std::uint8_t* bytes,
                              std::size_t held);
