// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The kinds of BMP file Tavrio writes, by the names people give them on the command line.
enum class BmpFormat {
    Bits32,       // "32": blue, green, red and a fourth byte (alpha, with a header that says so)
    Bits24,       // "24"
    Bits16,       // "16": 5-5-5, no bit fields
    Bits16Rgb565, // "16-565": bit fields F800, 07E0, 001F (compression 3)
    Bits8,        // "8": a palette of up to 256 colours
    Bits8Rle,     // "8-rle": the same, run-length encoded (compression 1)
    Bits4,        // "4": up to 16 colours
    Bits4Rle,     // "4-rle": the same, run-length encoded (compression 2)
    Bits1         // "1": up to 2 colours
};

// Every format, in the order a list offers them: 32 bits, the default, first.
inline constexpr std::array kBmpFormats = {
    BmpFormat::Bits32,       BmpFormat::Bits24,   BmpFormat::Bits16,
    BmpFormat::Bits16Rgb565, BmpFormat::Bits8,    BmpFormat::Bits8Rle,
    BmpFormat::Bits4,        BmpFormat::Bits4Rle, BmpFormat::Bits1};

// "32", "24", "16", "16-565", "8", "8-rle", "4", "4-rle" or "1".
std::string_view BmpFormatName(BmpFormat format);
// The format of a name BmpFormatName gives; nothing for any other text.
std::optional<BmpFormat> BmpFormatNamed(std::string_view name);

int BitsPerPixel(BmpFormat format);
// The compression field: 0, 1 (RLE8), 2 (RLE4) or 3 (bit fields).
std::uint32_t CompressionOf(BmpFormat format);
bool IsRunLength(BmpFormat format);
// How many palette entries the format holds: 2, 16 or 256; 0 for the formats without a palette.
int PaletteCapacity(BmpFormat format);
// Whether the format keeps a pixel's alpha: only 32 bits.
bool KeepsAlpha(BmpFormat format);
// The format for people, with its article: "a 24-bit BMP", "an 8-bit BMP".
std::string_view BmpFormatPhrase(BmpFormat format);
