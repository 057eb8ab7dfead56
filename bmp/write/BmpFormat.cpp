// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "BmpFormat.h"

#include "BmpHeaders.h"

// Answers from a format alone what a writer needs to know about it: its name, depth, compression
// and palette size. Some answers rest on others: the palette's capacity and the phrase follow from
// BitsPerPixel, and the lookup by name tries BmpFormatName on the entries of kBmpFormats. A new
// format therefore needs both its cases in the switches and its place in that list, or it ends up
// with an empty name, 0 bits or plain RGB.
std::string_view BmpFormatName(BmpFormat format) {
    switch (format) {
    case BmpFormat::Bits32:
        return "32";
    case BmpFormat::Bits24:
        return "24";
    case BmpFormat::Bits16:
        return "16";
    case BmpFormat::Bits16Rgb565:
        return "16-565";
    case BmpFormat::Bits8:
        return "8";
    case BmpFormat::Bits8Rle:
        return "8-rle";
    case BmpFormat::Bits4:
        return "4";
    case BmpFormat::Bits4Rle:
        return "4-rle";
    case BmpFormat::Bits1:
        return "1";
    }
    return {};
}

// The match is exact, case included: "8-rle" is found, "8-RLE" is not.
std::optional<BmpFormat> BmpFormatNamed(std::string_view name) {
    for (const BmpFormat format : kBmpFormats) {
        if (BmpFormatName(format) == name) {
            return format;
        }
    }
    return std::nullopt;
}

int BitsPerPixel(BmpFormat format) {
    switch (format) {
    case BmpFormat::Bits32:
        return 32;
    case BmpFormat::Bits24:
        return 24;
    case BmpFormat::Bits16:
    case BmpFormat::Bits16Rgb565:
        return 16;
    case BmpFormat::Bits8:
    case BmpFormat::Bits8Rle:
        return 8;
    case BmpFormat::Bits4:
    case BmpFormat::Bits4Rle:
        return 4;
    case BmpFormat::Bits1:
        return 1;
    }
    return 0;
}

// The two 16-bit formats share a depth, so this value is what tells 5-6-5 from 5-5-5.
std::uint32_t CompressionOf(BmpFormat format) {
    switch (format) {
    case BmpFormat::Bits8Rle:
        return kCompressionRle8;
    case BmpFormat::Bits4Rle:
        return kCompressionRle4;
    case BmpFormat::Bits16Rgb565:
        return kCompressionBitFields;
    default:
        return kCompressionRgb;
    }
}

bool IsRunLength(BmpFormat format) {
    return format == BmpFormat::Bits8Rle || format == BmpFormat::Bits4Rle;
}

// 4 bits give 1 << 4 = 16 entries; depths above 8 give 0 without a shift, which at 32 would be too
// wide for an int.
int PaletteCapacity(BmpFormat format) {
    const int bits = BitsPerPixel(format);
    return bits <= 8 ? 1 << bits : 0;
}

bool KeepsAlpha(BmpFormat format) {
    return format == BmpFormat::Bits32;
}

// Goes by depth, so a run-length format reads the same as its plain one.
std::string_view BmpFormatPhrase(BmpFormat format) {
    switch (BitsPerPixel(format)) {
    case 32:
        return "a 32-bit BMP";
    case 24:
        return "a 24-bit BMP";
    case 16:
        return "a 16-bit BMP";
    case 8:
        return "an 8-bit BMP";
    case 4:
        return "a 4-bit BMP";
    default:
        return "a 1-bit BMP";
    }
}
