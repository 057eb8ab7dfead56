// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "BmpHeaders.h"

#include "LittleEndian.h"

#include <algorithm>
#include <cstring>

// Converts the two BMP headers between structs and packed little-endian bytes, one field at a time
// at fixed offsets, so struct padding never reaches the file. The readers and writers check no
// lengths or values: the caller supplies a large enough buffer and judges the fields. The Make
// functions fill structs for plain images, and the alpha writer starts from those structs,
// overrides what differs and then serialises them.
BITMAPFILEHEADER ReadFileHeader(const std::uint8_t* b) {
    BITMAPFILEHEADER h;
    h.bfType = LoadU16(b + 0);
    h.bfSize = LoadU32(b + 2);
    h.bfReserved1 = LoadU16(b + 6);
    h.bfReserved2 = LoadU16(b + 8);
    h.bfOffBits = LoadU32(b + 10);
    return h;
}

BITMAPINFOHEADER ReadInfoHeader(const std::uint8_t* b) {
    BITMAPINFOHEADER h;
    h.biSize = LoadU32(b + 0);
    h.biWidth = LoadI32(b + 4);
    h.biHeight = LoadI32(b + 8);
    h.biPlanes = LoadU16(b + 12);
    h.biBitCount = LoadU16(b + kInfoBitCountOffset);
    h.biCompression = LoadU32(b + 16);
    h.biSizeImage = LoadU32(b + 20);
    h.biXPelsPerMeter = LoadI32(b + 24);
    h.biYPelsPerMeter = LoadI32(b + 28);
    h.biClrUsed = LoadU32(b + 32);
    h.biClrImportant = LoadU32(b + 36);
    return h;
}

BITMAPINFOHEADER ReadAnyInfoHeader(const std::uint8_t* b, std::uint32_t headerSize) {
    if (headerSize == kCoreHeaderSize) {
        BITMAPINFOHEADER h;
        h.biSize = headerSize;
        // Width and height are unsigned 16-bit here, so neither comes out negative, unlike the
        // signed 32-bit fields of the longer header.
        h.biWidth = LoadU16(b + 4);
        h.biHeight = LoadU16(b + 6);
        h.biPlanes = LoadU16(b + 8);
        h.biBitCount = LoadU16(b + 10);
        h.biCompression = BI_RGB;
        return h;
    }
    // Zero filling supplies the fields a short header lacks: with 16 bytes, biCompression reads as
    // 0, which is BI_RGB. A 124-byte header gives only its first 40 bytes.
    std::uint8_t padded[kInfoHeaderSize] = {};
    std::memcpy(padded, b, std::min<std::uint32_t>(headerSize, kInfoHeaderSize));
    BITMAPINFOHEADER h = ReadInfoHeader(padded);
    h.biSize = headerSize;
    return h;
}

void WriteFileHeader(const BITMAPFILEHEADER& h, std::uint8_t* b) {
    StoreU16(b + 0, h.bfType);
    StoreU32(b + 2, h.bfSize);
    StoreU16(b + 6, h.bfReserved1);
    StoreU16(b + 8, h.bfReserved2);
    StoreU32(b + 10, h.bfOffBits);
}

// The offsets mirror those in ReadInfoHeader; change both together.
void WriteInfoHeader(const BITMAPINFOHEADER& h, std::uint8_t* b) {
    StoreU32(b + 0, h.biSize);
    StoreI32(b + 4, h.biWidth);
    StoreI32(b + 8, h.biHeight);
    StoreU16(b + 12, h.biPlanes);
    StoreU16(b + kInfoBitCountOffset, h.biBitCount);
    StoreU32(b + 16, h.biCompression);
    StoreU32(b + 20, h.biSizeImage);
    StoreI32(b + 24, h.biXPelsPerMeter);
    StoreI32(b + 28, h.biYPelsPerMeter);
    StoreU32(b + 32, h.biClrUsed);
    StoreU32(b + 36, h.biClrImportant);
}

BITMAPFILEHEADER MakeFileHeader(std::uint32_t pixelBytes) {
    BITMAPFILEHEADER h;
    h.bfType = kBmpSignature;
    // The sum is 32-bit and wraps if the pixels come within 54 bytes of 4 GiB.
    h.bfSize = pixelBytes + kHeadersSize;
    h.bfOffBits = kHeadersSize;
    return h;
}

BITMAPINFOHEADER MakeInfoHeader(std::int32_t width, std::int32_t height, std::uint16_t bitCount,
                                std::uint32_t pixelBytes, std::int32_t xPelsPerMeter,
                                std::int32_t yPelsPerMeter) {
    BITMAPINFOHEADER h;
    h.biSize = kInfoHeaderSize;
    h.biWidth = width;
    h.biHeight = height;
    h.biPlanes = 1;
    h.biBitCount = bitCount;
    h.biCompression = BI_RGB;
    h.biSizeImage = pixelBytes;
    h.biXPelsPerMeter = xPelsPerMeter;
    h.biYPelsPerMeter = yPelsPerMeter;
    return h;
}

void WriteAlphaHeaders(std::int32_t width, std::int32_t height, std::int32_t xPelsPerMeter,
                       std::int32_t yPelsPerMeter, std::uint8_t* bytes) {
    // Multiplied in 64 bits because 30000 x 30000 pixels take 3,600,000,000 bytes, too many for a
    // signed 32-bit product but not for the unsigned field.
    const auto pixelBytes = static_cast<std::uint32_t>(4 * std::int64_t{width} * height);
    BITMAPFILEHEADER file = MakeFileHeader(pixelBytes);
    // Replaces the 54-byte header total with 138: 100 x 50 pixels give 20000 + 138 = 20138.
    file.bfSize = pixelBytes + kAlphaHeadersSize;
    file.bfOffBits = kAlphaHeadersSize;
    WriteFileHeader(file, bytes);
    BITMAPINFOHEADER info =
        MakeInfoHeader(width, height, 32, pixelBytes, xPelsPerMeter, yPelsPerMeter);
    info.biSize = kV5HeaderSize;
    info.biCompression = BI_BITFIELDS;
    std::uint8_t* v5 = bytes + kFileHeaderSize;
    // Must precede the writes below, which leave gaps that have to read as 0.
    std::fill(v5, v5 + kV5HeaderSize, std::uint8_t{0});
    WriteInfoHeader(info, v5);
    StoreU32(v5 + 40, 0x00FF0000); // red
    StoreU32(v5 + 44, 0x0000FF00); // green
    StoreU32(v5 + 48, 0x000000FF); // blue
    // Byte 52 of this header is byte 66 of the file, matching kAlphaMaskOffset.
    StoreU32(v5 + 52, 0xFF000000); // alpha
    StoreU32(v5 + 56, 0x73524742); // "sRGB"; no end points or gammas with it
    StoreU32(v5 + 108, 4);         // rendering intent: images
}
