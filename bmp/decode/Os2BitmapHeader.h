// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

// The signatures of the OS/2 bitmap family, as the first two bytes of a file header read
// little-endian.
inline constexpr std::uint16_t kSignatureBitmap = 0x4D42;        // "BM"
inline constexpr std::uint16_t kSignatureArray = 0x4142;         // "BA"
inline constexpr std::uint16_t kSignatureIcon = 0x4349;          // "IC"
inline constexpr std::uint16_t kSignatureColourIcon = 0x4943;    // "CI"
inline constexpr std::uint16_t kSignaturePointer = 0x5450;       // "PT"
inline constexpr std::uint16_t kSignatureColourPointer = 0x5043; // "CP"

// A file header (14 bytes: signature, size, two hotspot coordinates, the pixel offset) and the
// bitmap header after it, at any offset of a file: an array's entries and an icon's two
// bitmaps each have one. The pixel offset counts from the whole file's start.
struct Os2BitmapHeader {
    std::uint64_t offset = 0; // of the file header
    std::uint16_t signature = 0;
    std::uint32_t pixelOffset = 0;
    std::uint32_t infoSize = 0; // 12 (16-bit sizes, 3-byte palette entries), or 16 and more
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t paletteEntries = 0; // those the file holds after the header
    std::uint32_t paletteEntrySize = 0;

    // Where the colour table ends: a colour icon's second file header follows it.
    std::uint64_t end() const {
        return offset + 14 + infoSize + std::uint64_t{paletteEntries} * paletteEntrySize;
    }
    // The bytes of one uncompressed row, padded to 32 bits.
    std::uint64_t stride() const {
        return (static_cast<std::uint64_t>(width) * bitCount + 31) / 32 * 4;
    }

    // The headers at offset, when they and the colour table lie in file and the sizes make
    // sense; else nothing, with why.
    static std::optional<Os2BitmapHeader> read(std::span<const std::uint8_t> file,
                                               std::uint64_t offset, std::string& refusal);
};

// "BM", "IC", ... for refusals and lists; "0x1234" for any other value.
std::string SignatureName(std::uint16_t signature);
