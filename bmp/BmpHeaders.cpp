// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "BmpHeaders.h"

#include "LittleEndian.h"

#include <algorithm>
#include <cstring>

// Converts BMP headers between their byte layout and plain structs, field by field at fixed
// offsets. The Make functions fill structs for the simplest layout, uncompressed rows straight
// after 54 bytes of headers, and the Write functions turn structs into bytes. WriteAlphaHeaders
// starts from the same structs, changes the fields that differ and adds the longer header's extra
// ones. Nothing here checks a buffer's length, so the caller must supply enough bytes.
BmpFileHeader ReadFileHeader(const std::uint8_t* b) {
    BmpFileHeader h;
    h.type = LoadU16(b + 0);
    h.fileSize = LoadU32(b + 2);
    h.reserved1 = LoadU16(b + 6);
    h.reserved2 = LoadU16(b + 8);
    h.pixelOffset = LoadU32(b + 10);
    return h;
}

BmpInfoHeader ReadInfoHeader(const std::uint8_t* b) {
    BmpInfoHeader h;
    h.headerSize = LoadU32(b + 0);
    h.width = LoadI32(b + 4);
    h.height = LoadI32(b + 8);
    h.planes = LoadU16(b + 12);
    h.bitCount = LoadU16(b + kInfoBitCountOffset);
    h.compression = LoadU32(b + 16);
    h.imageSize = LoadU32(b + 20);
    h.xPixelsPerMetre = LoadI32(b + 24);
    h.yPixelsPerMetre = LoadI32(b + 28);
    h.coloursUsed = LoadU32(b + 32);
    h.coloursImportant = LoadU32(b + 36);
    return h;
}

BmpInfoHeader ReadAnyInfoHeader(const std::uint8_t* b, std::uint32_t headerSize) {
    if (headerSize == kCoreHeaderSize) {
        BmpInfoHeader h;
        h.headerSize = headerSize;
        // Loaded as unsigned, so sizes up to 65535 come through and the height is never negative.
        // Fields this form lacks keep their default of 0.
        h.width = LoadU16(b + 4);
        h.height = LoadU16(b + 6);
        h.planes = LoadU16(b + 8);
        h.bitCount = LoadU16(b + 10);
        h.compression = kCompressionRgb;
        return h;
    }
    // The zeroed buffer stands in for what a short header omits. With 16 bytes the copy ends just
    // after bitCount, so compression reads as 0, which is kCompressionRgb. Of a longer header only
    // the first 40 bytes are copied.
    std::uint8_t padded[kInfoHeaderSize] = {};
    std::memcpy(padded, b, std::min<std::uint32_t>(headerSize, kInfoHeaderSize));
    BmpInfoHeader h = ReadInfoHeader(padded);
    h.headerSize = headerSize;
    return h;
}

void WriteFileHeader(const BmpFileHeader& h, std::uint8_t* b) {
    StoreU16(b + 0, h.type);
    StoreU32(b + 2, h.fileSize);
    StoreU16(b + 6, h.reserved1);
    StoreU16(b + 8, h.reserved2);
    StoreU32(b + 10, h.pixelOffset);
}

void WriteInfoHeader(const BmpInfoHeader& h, std::uint8_t* b) {
    StoreU32(b + 0, h.headerSize);
    StoreI32(b + 4, h.width);
    StoreI32(b + 8, h.height);
    StoreU16(b + 12, h.planes);
    StoreU16(b + kInfoBitCountOffset, h.bitCount);
    StoreU32(b + 16, h.compression);
    StoreU32(b + 20, h.imageSize);
    StoreI32(b + 24, h.xPixelsPerMetre);
    StoreI32(b + 28, h.yPixelsPerMetre);
    StoreU32(b + 32, h.coloursUsed);
    StoreU32(b + 36, h.coloursImportant);
}

// 16 bytes of pixels give a file size of 70 and an offset of 54. The sum is 32-bit, so pixelBytes
// must leave room for the headers. Callers that put more before the pixels must replace both
// fields.
BmpFileHeader MakeFileHeader(std::uint32_t pixelBytes) {
    BmpFileHeader h;
    h.type = kBmpSignature;
    h.fileSize = pixelBytes + kHeadersSize;
    h.pixelOffset = kHeadersSize;
    return h;
}

BmpInfoHeader MakeInfoHeader(std::int32_t width, std::int32_t height, std::uint16_t bitCount,
                             std::uint32_t pixelBytes, std::int32_t xPelsPerMeter,
                             std::int32_t yPelsPerMeter) {
    // The colour counts stay 0, and a positive height means the bottom row is stored first.
    BmpInfoHeader h;
    h.headerSize = kInfoHeaderSize;
    h.width = width;
    h.height = height;
    h.planes = 1;
    h.bitCount = bitCount;
    h.compression = kCompressionRgb;
    h.imageSize = pixelBytes;
    h.xPixelsPerMetre = xPelsPerMeter;
    h.yPixelsPerMetre = yPelsPerMeter;
    return h;
}

void WriteBlockHeaders(std::int32_t width, std::int32_t height, std::uint16_t bitCount,
                       std::uint32_t pixelBytes, std::int32_t xPelsPerMeter,
                       std::int32_t yPelsPerMeter, std::uint8_t* bytes) {
    WriteFileHeader(MakeFileHeader(pixelBytes), bytes);
    WriteInfoHeader(
        MakeInfoHeader(width, height, bitCount, pixelBytes, xPelsPerMeter, yPelsPerMeter),
        bytes + kFileHeaderSize);
}

void WriteAlphaHeaders(std::int32_t width, std::int32_t height, std::int32_t xPelsPerMeter,
                       std::int32_t yPelsPerMeter, std::uint8_t* bytes) {
    // Multiplied in 64 bits because 30000 x 20000 pixels take 2,400,000,000 bytes, too many for a
    // signed 32-bit int though they fit the unsigned field.
    const auto pixelBytes = static_cast<std::uint32_t>(4 * std::int64_t{width} * height);
    BmpFileHeader file = MakeFileHeader(pixelBytes);
    // Replaces the 54-byte assumption with 14 + 124 = 138, so a 2 x 2 picture makes a file of 154
    // bytes.
    file.fileSize = pixelBytes + kAlphaHeadersSize;
    file.pixelOffset = kAlphaHeadersSize;
    WriteFileHeader(file, bytes);
    BmpInfoHeader info =
        MakeInfoHeader(width, height, 32, pixelBytes, xPelsPerMeter, yPelsPerMeter);
    // The longer header begins with the same 40 bytes of fields; its size field tells a reader
    // that more follow.
    info.headerSize = kV5HeaderSize;
    info.compression = kCompressionBitFields;
    std::uint8_t* v5 = bytes + kFileHeaderSize;
    // Must come before the writes below. WriteInfoHeader covers only the first 40 bytes and the
    // stores after it set six more fields, so the rest would otherwise keep whatever the buffer
    // held.
    std::fill(v5, v5 + kV5HeaderSize, std::uint8_t{0});
    WriteInfoHeader(info, v5);
    StoreU32(v5 + 40, 0x00FF0000); // red
    StoreU32(v5 + 44, 0x0000FF00); // green
    StoreU32(v5 + 48, 0x000000FF); // blue
    // Offset 52 here is byte 66 of the file, the place kAlphaMaskOffset names.
    StoreU32(v5 + 52, 0xFF000000); // alpha
    StoreU32(v5 + 56, 0x73524742); // "sRGB"; no end points or gammas with it
    StoreU32(v5 + 108, 4);         // rendering intent: images
}
