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
constexpr std::uint32_t BI_RGB = 0;
constexpr std::uint32_t BI_RLE8 = 1;
constexpr std::uint32_t BI_RLE4 = 2;
constexpr std::uint32_t BI_BITFIELDS = 3; // also OS/2 Huffman coding, after an OS/2 header
constexpr std::uint32_t BI_JPEG = 4;      // also OS/2 RLE24
constexpr std::uint32_t BI_PNG = 5;
constexpr std::uint32_t BI_ALPHABITFIELDS = 6;

struct BITMAPFILEHEADER {
    std::uint16_t bfType = 0;
    std::uint32_t bfSize = 0;
    std::uint16_t bfReserved1 = 0;
    std::uint16_t bfReserved2 = 0;
    std::uint32_t bfOffBits = 0;
};

struct BITMAPINFOHEADER {
    std::uint32_t biSize = 0;
    std::int32_t biWidth = 0;
    std::int32_t biHeight = 0;
    std::uint16_t biPlanes = 0;
    std::uint16_t biBitCount = 0;
    std::uint32_t biCompression = 0;
    std::uint32_t biSizeImage = 0;
    std::int32_t biXPelsPerMeter = 0;
    std::int32_t biYPelsPerMeter = 0;
    std::uint32_t biClrUsed = 0;
    std::uint32_t biClrImportant = 0;
};

// Each reads or writes exactly kFileHeaderSize or kInfoHeaderSize bytes at the pointer.
BITMAPFILEHEADER ReadFileHeader(const std::uint8_t* bytes);
BITMAPINFOHEADER ReadInfoHeader(const std::uint8_t* bytes);
// Any accepted form of the info header, of headerSize bytes at the pointer (12, or at least 16),
// as the fields of the 40-byte one: the 12-byte OS/2 header's 16-bit width and height widened,
// and the fields that a short OS/2 2.x header leaves out read as 0. Reads at most
// kInfoHeaderSize bytes.
BITMAPINFOHEADER ReadAnyInfoHeader(const std::uint8_t* bytes, std::uint32_t headerSize);
void WriteFileHeader(const BITMAPFILEHEADER& header, std::uint8_t* bytes);
void WriteInfoHeader(const BITMAPINFOHEADER& header, std::uint8_t* bytes);

// The headers of a bottom-up, uncompressed image whose pixel rows start right after them: the
// layout of every block the image model builds.
BITMAPFILEHEADER MakeFileHeader(std::uint32_t pixelBytes);
BITMAPINFOHEADER MakeInfoHeader(std::int32_t width, std::int32_t height, std::uint16_t bitCount,
                                std::uint32_t pixelBytes, std::int32_t xPelsPerMeter,
                                std::int32_t yPelsPerMeter);
// The kAlphaHeadersSize bytes of headers of a bottom-up 32-bpp picture with alpha whose rows
// follow them: bit fields with the masks 00FF0000, 0000FF00, 000000FF and FF000000, in sRGB,
// for images.
void WriteAlphaHeaders(std::int32_t width, std::int32_t height, std::int32_t xPelsPerMeter,
                       std::int32_t yPelsPerMeter, std::uint8_t* bytes);
