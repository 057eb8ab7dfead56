// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "BmpHeaders.h"
#include "MissingRows.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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
    // A V5 header's colour profile: embedded (its bytes at profileOffset from the file's start,
    // checked to lie in the file) or linked (a file name, never opened).
    enum class Profile { None, Embedded, Linked };
    Profile profile = Profile::None;
    std::uint64_t profileOffset = 0;
    std::uint32_t profileSize = 0;
    std::uint32_t profileIntent = 0; // the header's rendering intent, as it states it
    // For a bitmap inside an OS/2 bitmap array or icon: the signature that opens the file ("BA",
    // "IC", ...), where the headers of the bitmap shown start, and every entry of an array.
    std::uint16_t container = 0;
    std::uint64_t shownOffset = 0;
    struct ArrayEntry {
        std::int64_t width, height;
        std::uint16_t bitCount;
    };
    std::vector<ArrayEntry> arrayEntries;
    bool isBitmapArray() const { return container == 0x4142; } // "BA"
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
    bool isOs2Header() const {
        return (infoHeader.headerSize >= 16 && infoHeader.headerSize < kInfoHeaderSize) ||
               infoHeader.headerSize == 64;
    }
    bool isHuffman1D() const {
        return infoHeader.compression == kCompressionBitFields && isOs2Header();
    }
    bool isRle24() const { return infoHeader.compression == kCompressionJpeg && isOs2Header(); }
    bool isEmbeddedJpeg() const {
        return infoHeader.compression == kCompressionJpeg && !isOs2Header();
    }
    bool isEmbeddedPng() const { return infoHeader.compression == kCompressionPng; }
    bool isRgba64() const { return infoHeader.bitCount == 64; }
    // Forms decoded whole when the file is loaded, from all of its bytes: those whose pixels
    // come from a decoder of bmp/decode, a colour profile applied over the whole picture, and
    // the bitmaps of OS/2 arrays and icons.
    bool isDecodedWhole() const {
        return isHuffman1D() || isRle24() || isEmbeddedJpeg() || isEmbeddedPng() || isRgba64() ||
               profile == Profile::Embedded || container != 0;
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

// Reading the headers needs the file header, the info header's first 40 bytes, the masks that
// may follow them and a V5 header's profile fields (up to offset 138); nothing past that, but
// for the OS/2 arrays and icons (see NeedsWholeFileForHeaders).
constexpr std::size_t kBytesForHeaders = kAlphaHeadersSize;

// Whether the file that starts with these bytes is an OS/2 bitmap array or icon, whose headers
// can lie anywhere in it: its layout is read from the whole file.
bool NeedsWholeFileForHeaders(const std::uint8_t* bytes, std::size_t held);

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
