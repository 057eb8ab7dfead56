// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>

// The two headers that open every BMP file. The structs hold the fields; the byte-packed,
// little-endian layout on disk is produced and parsed by the Read/Write functions only, so the
// structs' own padding never matters.

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kHeadersSize = kFileHeaderSize + kInfoHeaderSize;
// The OS/2 1.x header: 16-bit width and height, no compression, 3-byte palette entries.
constexpr int kCoreHeaderSize = 12;
// Where fields lie inside the 40-byte info header.
constexpr int kInfoWidthOffset = 4;
constexpr int kInfoHeightOffset = 8;
constexpr int kInfoBitCountOffset = 14;
constexpr int kInfoCompressionOffset = 16;
constexpr int kInfoXResolutionOffset = 24;
constexpr int kInfoYResolutionOffset = 28;

// The 124-byte header of a saved picture with alpha, and where the alpha mask lies in every
// header long enough to have one.
constexpr int kV5HeaderSize = 124;
constexpr int kAlphaHeadersSize = kFileHeaderSize + kV5HeaderSize;
constexpr std::uint32_t kAlphaMaskHeaderSize = 56;
constexpr std::size_t kAlphaMaskOffset = 66;

constexpr std::uint16_t kBmpSignature = 0x4D42; // "BM"
constexpr std::uint32_t kCompressionRgb = 0;
constexpr std::uint32_t kCompressionRle8 = 1;
constexpr std::uint32_t kCompressionRle4 = 2;
constexpr std::uint32_t kCompressionBitFields = 3; // also OS/2 Huffman coding, after an OS/2 header
constexpr std::uint32_t kCompressionJpeg = 4;      // also OS/2 RLE24
constexpr std::uint32_t kCompressionPng = 5;
constexpr std::uint32_t kCompressionAlphaBitFields = 6;

struct BmpFileHeader {
    std::uint16_t type = 0;
    std::uint32_t fileSize = 0;
    std::uint16_t reserved1 = 0;
    std::uint16_t reserved2 = 0;
    std::uint32_t pixelOffset = 0;
};

struct BmpInfoHeader {
    std::uint32_t headerSize = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t planes = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t imageSize = 0;
    std::int32_t xPixelsPerMetre = 0;
    std::int32_t yPixelsPerMetre = 0;
    std::uint32_t coloursUsed = 0;
    std::uint32_t coloursImportant = 0;
};

// Each reads or writes exactly kFileHeaderSize or kInfoHeaderSize bytes at the pointer.
BmpFileHeader ReadFileHeader(const std::uint8_t* bytes);
BmpInfoHeader ReadInfoHeader(const std::uint8_t* bytes);
// Any accepted form of the info header, of headerSize bytes at the pointer (12, or at least 16),
// as the fields of the 40-byte one: the 12-byte OS/2 header's 16-bit width and height widened,
// and the fields that a short OS/2 2.x header leaves out read as 0. Reads at most
// kInfoHeaderSize bytes.
BmpInfoHeader ReadAnyInfoHeader(const std::uint8_t* bytes, std::uint32_t headerSize);
void WriteFileHeader(const BmpFileHeader& header, std::uint8_t* bytes);
void WriteInfoHeader(const BmpInfoHeader& header, std::uint8_t* bytes);

// The headers of a bottom-up, uncompressed image whose pixel rows start right after them: the
// layout of every block the image model builds.
BmpFileHeader MakeFileHeader(std::uint32_t pixelBytes);
BmpInfoHeader MakeInfoHeader(std::int32_t width, std::int32_t height, std::uint16_t bitCount,
                             std::uint32_t pixelBytes, std::int32_t xPelsPerMeter,
                             std::int32_t yPelsPerMeter);
// The kHeadersSize bytes of those headers, for pixelBytes of rows that follow them.
void WriteBlockHeaders(std::int32_t width, std::int32_t height, std::uint16_t bitCount,
                       std::uint32_t pixelBytes, std::int32_t xPelsPerMeter,
                       std::int32_t yPelsPerMeter, std::uint8_t* bytes);
// The kAlphaHeadersSize bytes of headers of a bottom-up 32-bpp picture with alpha whose rows
// follow them: bit fields with the masks 00FF0000, 0000FF00, 000000FF and FF000000, in sRGB,
// for images.
void WriteAlphaHeaders(std::int32_t width, std::int32_t height, std::int32_t xPelsPerMeter,
                       std::int32_t yPelsPerMeter, std::uint8_t* bytes);
