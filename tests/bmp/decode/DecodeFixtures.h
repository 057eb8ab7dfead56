// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

// The small inputs the decoders' tests make: fax streams from the code tables, JPEG and PNG
// streams from the libraries' own encoders, colour profiles from Little CMS's own API, OS/2
// bitmap arrays and icons laid out as the format's documents describe.

using Bytes = std::vector<std::uint8_t>;

// A picture's colour at column x, row y from the top: 0xAARRGGBB.
using ColourAt = std::function<std::uint32_t(std::int32_t x, std::int32_t y)>;

// Bits written first bit first, from the highest bit of each byte on.
class BitWriter {
public:
    void put(std::string_view bits);
    void fillToByte(); // zeros up to the next byte's start
    std::size_t bitCount() const { return m_bits; }
    const Bytes& bytes() const { return m_bytes; }

private:
    Bytes m_bytes;
    std::size_t m_bits = 0;
};

struct FaxOptions {
    bool endOfLineBeforeEachRow = false;
    // Zero bits before each end of line, so that it ends on a byte's end.
    bool fill = false;
    bool returnToControl = false; // six ends of line after the last row
};

// Rows given as their runs, white first (a row that starts black starts with a white run of 0),
// encoded with the modified Huffman code: each run a terminating code, after make-up codes for
// its multiple of 64 (extended ones past 1728, and 2560 again and again past 2623).
Bytes EncodeFax(const std::vector<std::vector<std::int32_t>>& rows, FaxOptions options = {});
void EncodeFaxRun(BitWriter& out, std::int32_t run, bool white);
// A row of runs as a packed 1-bit row, white runs giving whiteIndex.
Bytes PackRuns(const std::vector<std::int32_t>& runs, int whiteIndex);

enum class JpegKind { Colour, Grey, Progressive };
Bytes MakeJpeg(std::int32_t width, std::int32_t height, const ColourAt& colour, JpegKind kind);

enum class PngKind { Rgba, Rgb16, Palette, GreyAlpha, Interlaced };
Bytes MakePng(std::int32_t width, std::int32_t height, const ColourAt& colour, PngKind kind);

// A BMP file with a 124-byte header whose pixel data is the stream, with compression 4 or 5.
Bytes EmbedInV5File(std::int32_t width, std::int32_t height, std::uint32_t compression,
                    const Bytes& stream);

Bytes SrgbProfile();
// A matrix-shaper profile with sRGB's curves and white, its red and green primaries swapped.
Bytes RedGreenSwappedProfile();
Bytes GreyProfile();

// One bitmap of the OS/2 family: its signature ("BM", "CI", ...), its bitmap header (12 bytes:
// OS/2 1.x, or 64: OS/2 2.x), its colour table (0x00RRGGBB) and its pixel data as stored.
struct Os2Bitmap {
    std::uint16_t signature;
    std::int32_t width;
    std::int32_t height;
    std::uint16_t bitCount;
    std::vector<std::uint32_t> palette;
    Bytes pixels;
    std::uint32_t infoSize = 12;
};

// Headers first (each entry's "BA" header, then its bitmaps' headers and tables), then every
// bitmap's pixels in the same order; the offsets filled in to match. Where the file's offsets are
// written, the entry's and the bitmaps' start offsets are noted for the test.
struct Os2File {
    Bytes bytes;
    std::vector<std::uint64_t> entryOffsets;  // of each "BA" header
    std::vector<std::uint64_t> bitmapOffsets; // of each bitmap's file header, in order
    std::vector<std::uint32_t> pixelOffsets;  // of each bitmap's pixels, in order
};
Os2File BuildBitmapArray(const std::vector<std::vector<Os2Bitmap>>& entries);
// The bitmaps one after the other without an array header: a lone icon or pointer.
Os2File BuildOs2File(const std::vector<Os2Bitmap>& bitmaps);

// An icon's mask (width x height each half, 1 bit, rows padded to 32 bits) as stored: the XOR
// half's rows bottom first, then the AND half's; the functions give each bit at (x, y from top).
Bytes IconMaskBits(std::int32_t width, std::int32_t height,
                   const std::function<bool(std::int32_t, std::int32_t)>& xorBit,
                   const std::function<bool(std::int32_t, std::int32_t)>& andBit);
// 24-bit rows as stored, bottom first, padded to 32 bits; colour gives 0x00RRGGBB.
Bytes Rows24BottomUp(std::int32_t width, std::int32_t height, const ColourAt& colour);
