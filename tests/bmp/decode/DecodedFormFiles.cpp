// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "DecodedFormFiles.h"

#include "BmpBuilder.h"
#include "BmpHeaders.h"
#include "LittleEndian.h"
#include "Os2BitmapHeader.h"

#include <array>

namespace {

// Builds complete BMP files in many stored forms and pairs each with a function giving the picture
// a decoder should produce. The same pixel formulas usually feed both the encoder and the expected
// picture, so changing one moves both. Where a form alters pixels, through skipped parts,
// clamping, masks or a profile, the expected function works out the result separately. Plain files
// go through FileOf, icons and arrays through the OS/2 builders, and profiles are patched into a
// finished V5 file. Gradient keeps each channel within a byte only for x up to 8 and y up to 6.
std::uint32_t Gradient(std::int32_t x, std::int32_t y) {
    return 0xFF000000u | static_cast<std::uint32_t>(20 + 28 * x) << 16 |
           static_cast<std::uint32_t>(30 + 36 * y) << 8 | static_cast<std::uint32_t>(220 - 12 * x);
}

// Smooth enough that a JPEG encoder keeps every level within a few.
std::uint32_t Smooth(std::int32_t x, std::int32_t y) {
    // Over the 16 x 8 picture red runs from 100 to 160 and green from 150 down to 129, in steps of
    // 4 and 3, while blue is constant.
    return 0xFF000000u | static_cast<std::uint32_t>(100 + 4 * x) << 16 |
           static_cast<std::uint32_t>(150 - 3 * y) << 8 | 60u;
}

void Append(Bytes& out, const Bytes& part) {
    out.insert(out.end(), part.begin(), part.end());
}

// Blue first, as 24-bit pixels are stored; the alpha byte is dropped.
Bytes Bgr(std::uint32_t colour) {
    return {static_cast<std::uint8_t>(colour), static_cast<std::uint8_t>(colour >> 8),
            static_cast<std::uint8_t>(colour >> 16)};
}

// A file of the pixel data as stored, with a header of infoSize bytes.
Bytes FileOf(std::int32_t width, std::int32_t height, std::uint16_t bits, std::uint32_t compression,
             std::uint32_t infoSize, const Bytes& pixels,
             const std::vector<std::uint32_t>& palette = {}) {
    BmpLayout layout;
    layout.width = width;
    layout.height = height;
    layout.bitCount = bits;
    layout.compression = compression;
    layout.infoSize = infoSize;
    layout.palette = palette;
    layout.pixels = pixels;
    return BuildBmp(layout);
}

// RLE24, 8 x 4: each row an absolute run of three pixels and an encoded run of five, its end of
// line; the top row, the stream's last, ends after its first three with the end of bitmap.
DecodedFormFile Rle24File() {
    constexpr std::int32_t w = 8, h = 4;
    Bytes stream;
    for (std::int32_t row = 0; row < h; ++row) {
        // The stream starts with the bottom row, while Gradient counts y from the top.
        const std::int32_t y = h - 1 - row;
        // A zero byte and then a count open an absolute run. Three is the shortest possible, since
        // 0, 1 and 2 after a zero are the end of line, the end of bitmap and a move.
        stream.insert(stream.end(), {0, 3});
        for (std::int32_t x = 0; x < 3; ++x) {
            Append(stream, Bgr(Gradient(x, y)));
        }
        // Three pixels are 9 bytes, so one byte of padding is needed before the next code.
        stream.push_back(0); // to a whole 16-bit word
        if (row == h - 1) {
            stream.insert(stream.end(), {0, 1});
            break;
        }
        stream.push_back(5);
        Append(stream, Bgr(Gradient(3, y)));
        stream.insert(stream.end(), {0, 0});
    }
    // With a 64-byte OS/2 header the number 4, named here for JPEG, means RLE24. The header size
    // is what tells the two apart.
    return {.name = "OS/2 RLE24",
            .file = FileOf(w, h, 24, kCompressionJpeg, 64, stream),
            .width = w,
            .height = h,
            .expected = [](std::int32_t x, std::int32_t y) -> std::uint32_t {
                // The stream ends before it reaches these five pixels, so they are expected fully
                // transparent.
                if (y == 0 && x >= 3) {
                    return 0;
                }
                // The encoded run repeats the pixel at column 3 through columns 3 to 7.
                return Gradient(std::min(x, 3), y);
            },
            .hasAlpha = true,
            .compression = "BI_RLE24"};
}

// Huffman 1D, 16 x 4, rows of runs of every kind: starting black, all white, all black, short.
DecodedFormFile HuffmanFile() {
    constexpr std::int32_t w = 16, h = 4;
    // Each row's runs must add up to the width of 16, since EncodeFax does not check them.
    const std::vector<std::vector<std::int32_t>> rows = {
        {3, 5, 8}, {0, 16}, {16}, {1, 2, 3, 4, 6}}; // the stream's order: from the bottom
    constexpr std::array<std::uint32_t, 2> palette = {0xF0E0D0, 0x102030};
    // In a 64-byte OS/2 header the compression number 3, named here for bit fields, means Huffman
    // 1D. White runs take colour 0 and black runs colour 1.
    return {
        .name = "OS/2 Huffman 1D",
        .file = FileOf(w, h, 1, kCompressionBitFields, 64,
                       EncodeFax(rows, {.endOfLineBeforeEachRow = true}), {palette[0], palette[1]}),
        .width = w,
        .height = h,
        .expected =
            [rows, palette](std::int32_t x, std::int32_t y) {
                // The rows are listed from the bottom, so y is flipped to find the right one.
                const std::vector<std::int32_t>& runs = rows[static_cast<std::size_t>(h - 1 - y)];
                std::int32_t end = 0;
                std::size_t run = 0;
                // Steps over every run that ends at or before x, including one of length 0. In {3,
                // 5, 8}, x = 4 passes the first run and stops in the second, so run is 1 and the
                // pixel is black. In {0, 16}, x = 0 passes the empty white run at once.
                while (run < runs.size() && x >= end + runs[run]) {
                    end += runs[run++];
                }
                return 0xFF000000u | palette[run % 2];
            },
        .compression = "BI_HUFFMAN1D"};
}

// 64 bits, 4 x 2, with values below 0 and above 1: s2.13, blue, green, red, alpha.
DecodedFormFile Rgba64File() {
    constexpr std::int32_t w = 4, h = 2;
    // 8192 stands for 1.0. The second pixel has blue at -100 and green at 12000, which must clamp
    // to 0 and 1, and the last has an alpha of 16000, which must clamp to opaque.
    const std::int16_t top[w][4] = {
        {8192, 0, 4096, 8192}, {-100, 12000, 8192, 4096}, {0, 0, 0, 0}, {8192, 8192, 8192, 16000}};
    const std::int16_t bottom[4] = {4096, 4096, 4096, 8192};
    Bytes pixels;
    // Writes each value low byte first, negative ones in two's complement: -100 becomes 0x9C 0xFF.
    const auto put = [&](const std::int16_t* values) {
        for (int i = 0; i < 4; ++i) {
            pixels.push_back(static_cast<std::uint8_t>(values[i]));
            pixels.push_back(static_cast<std::uint8_t>(static_cast<std::uint16_t>(values[i]) >> 8));
        }
    };
    // The bottom row is stored first. Four pixels of 8 bytes make 32, so no row padding is needed.
    for (std::int32_t x = 0; x < w; ++x) {
        put(bottom);
    }
    for (std::int32_t x = 0; x < w; ++x) {
        put(top[x]);
    }
    // 0.5 linear is sRGB 188 (187.5); alpha 0.5 is 128 (127.5): within the tolerance of 1.
    return {.name = "64 bits a pixel",
            .file = FileOf(w, h, 64, kCompressionRgb, 124, pixels),
            .width = w,
            .height = h,
            .expected = [](std::int32_t x, std::int32_t y) -> std::uint32_t {
                // These are 0xAARRGGBB while the values above run blue, green, red, alpha: the
                // first pixel's blue 1.0, green 0 and red 0.5 become 0xFFBC00FF.
                constexpr std::uint32_t top[w] = {0xFFBC00FF, 0x80FFFF00, 0x00000000, 0xFFFFFFFF};
                return y == 0 ? top[x] : 0xFFBCBCBC;
            },
            .hasAlpha = true,
            .compression = "BI_RGB"};
}

// Makes a plain filler bitmap: every palette entry is the same grey and every pixel is 0, so it
// cannot be mistaken for the icon beside it in an array. Depths above 8 bits get no palette. At 8
// pixels of 4 bits the stride is 4 bytes and the palette has 16 entries.
Os2Bitmap Bitmap(std::uint16_t signature, std::int32_t width, std::int32_t height,
                 std::uint16_t bits) {
    const std::size_t stride = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
    const std::size_t colours = bits <= 8 ? std::size_t{1} << bits : 0;
    return {signature,
            width,
            height,
            bits,
            std::vector<std::uint32_t>(colours, 0x808080),
            Bytes(stride * static_cast<std::size_t>(height), 0)};
}

// Sets every third diagonal. The mask builder and the expected black-and-white picture both use
// it, so they stay in step.
bool XorBit(std::int32_t x, std::int32_t y) {
    return (x + y) % 3 == 0;
}
// Transparent: the top-left corner and the right column.
bool AndBit(std::int32_t x, std::int32_t y) {
    return (x < 3 && y < 2) || x == 7;
}

Os2Bitmap IconMask(std::uint16_t signature) {
    // The header's height is 12 for a picture of 6 rows, because it counts the XOR and AND halves
    // together.
    return {signature, 8, 12, 1, {0x000000, 0xFFFFFF}, IconMaskBits(8, 6, XorBit, AndBit)};
}

// Holds colour only, so its height is the real 6. Its transparency comes from the mask placed
// before it in the same entry.
Os2Bitmap IconColour() {
    return {kSignatureColourIcon, 8, 6, 24, {}, Rows24BottomUp(8, 6, Gradient)};
}

// The AND half decides transparency, and the other pixels come from the colour bitmap. The mask's
// XOR half plays no part here.
std::uint32_t ColourIconPixel(std::int32_t x, std::int32_t y) {
    return AndBit(x, y) ? 0 : Gradient(x, y);
}

// Without a colour bitmap the XOR half picks white or black wherever the AND half leaves the pixel
// opaque.
std::uint32_t BlackAndWhiteIconPixel(std::int32_t x, std::int32_t y) {
    return AndBit(x, y) ? 0 : XorBit(x, y) ? 0xFFFFFFFF : 0xFF000000;
}

// Builds a plain 24-bit file, then patches the V5 fields for colour space, rendering intent,
// profile offset and profile size. Every position adds 14 to step over the file header.
Bytes WithV5ColourSpace(std::int32_t width, std::int32_t height, const ColourAt& colour,
                        std::uint32_t space, const Bytes& data) {
    Bytes file =
        FileOf(width, height, 24, kCompressionRgb, 124, Rows24BottomUp(width, height, colour));
    StoreU32(file.data() + 14 + 56, space);
    StoreU32(file.data() + 14 + 108, 4); // pictures: perceptual
    // The offset counts from the start of the bitmap header, hence the 14 taken off. It has to be
    // worked out before the data is appended, while the file's size still marks where the data
    // will begin.
    StoreU32(file.data() + 14 + 112, static_cast<std::uint32_t>(file.size() - 14));
    StoreU32(file.data() + 14 + 116, static_cast<std::uint32_t>(data.size()));
    Append(file, data);
    // Comes after the append so that the file size covers the profile data too.
    StoreU32(file.data() + 2, static_cast<std::uint32_t>(file.size()));
    return file;
}

} // namespace

// The profile bytes are stored unchecked, which lets a test pass in ones that are no profile at
// all.
Bytes WithEmbeddedProfile(std::int32_t width, std::int32_t height, const ColourAt& colour,
                          const Bytes& profile) {
    return WithV5ColourSpace(width, height, colour, 0x4D424544, profile); // "MBED"
}

Bytes WithLinkedProfile(std::int32_t width, std::int32_t height, const ColourAt& colour,
                        const std::string& linkedName) {
    Bytes name(linkedName.begin(), linkedName.end());
    // The name is stored with a closing zero, which counts in the profile size.
    name.push_back(0);
    return WithV5ColourSpace(width, height, colour, 0x4C494E4B, name); // "LINK"
}

std::vector<DecodedFormFile> DecodedFormFiles() {
    std::vector<DecodedFormFile> files;
    // The left column has alpha 0x40 and the rest is opaque, so the case shows whether the
    // stream's alpha reaches the output with the colours unchanged.
    files.push_back({.name = "embedded PNG",
                     .file = EmbedInV5File(8, 6, kCompressionPng,
                                           MakePng(
                                               8, 6,
                                               [](std::int32_t x, std::int32_t y) {
                                                   return (Gradient(x, y) & 0xFFFFFF) |
                                                          (x == 0 ? 0x40000000u : 0xFF000000u);
                                               },
                                               PngKind::Rgba)),
                     .width = 8,
                     .height = 6,
                     .expected =
                         [](std::int32_t x, std::int32_t y) {
                             return (Gradient(x, y) & 0xFFFFFF) |
                                    (x == 0 ? 0x40000000u : 0xFF000000u);
                         },
                     .hasAlpha = true,
                     .compression = "BI_PNG"});
    // The wider tolerance allows for what JPEG loses even at full quality.
    files.push_back(
        {.name = "embedded JPEG",
         .file = EmbedInV5File(16, 8, kCompressionJpeg, MakeJpeg(16, 8, Smooth, JpegKind::Colour)),
         .width = 16,
         .height = 8,
         .expected = Smooth,
         .tolerance = 16,
         .compression = "BI_JPEG"});
    files.push_back(Rle24File());
    files.push_back(HuffmanFile());
    files.push_back(Rgba64File());
    files.push_back({.name = "a profile that swaps red and green",
                     .file = WithEmbeddedProfile(8, 6, Gradient, RedGreenSwappedProfile()),
                     .width = 8,
                     .height = 6,
                     .expected =
                         [](std::int32_t x, std::int32_t y) {
                             const std::uint32_t c = Gradient(x, y);
                             // Keeps alpha and blue and exchanges red and green: 0xFF141EDC at the
                             // top left becomes 0xFF1E14DC.
                             return (c & 0xFF0000FF) | (c >> 8 & 0xFF00) | (c << 8 & 0xFF0000);
                         },
                     .tolerance = 3,
                     .compression = "BI_RGB",
                     .profile = "embedded"});
    files.push_back({.name = "an sRGB profile",
                     .file = WithEmbeddedProfile(8, 6, Gradient, SrgbProfile()),
                     .width = 8,
                     .height = 6,
                     .expected = Gradient,
                     .compression = "BI_RGB",
                     .profile = "embedded"});
    // The bytes cannot be read as a profile, so the colours must come through exactly as stored,
    // yet the file still counts as having an embedded one.
    files.push_back({.name = "a malformed profile",
                     .file = WithEmbeddedProfile(8, 6, Gradient, Bytes(200, 0x5A)),
                     .width = 8,
                     .height = 6,
                     .expected = Gradient,
                     .tolerance = 0,
                     .compression = "BI_RGB",
                     .profile = "embedded"});
    // The picture must match exactly, as the link is reported but not followed.
    files.push_back({.name = "a linked profile",
                     .file = WithLinkedProfile(8, 6, Gradient, "/nonexistent/profile.icc"),
                     .width = 8,
                     .height = 6,
                     .expected = Gradient,
                     .tolerance = 0,
                     .compression = "BI_RGB",
                     .profile = "linked"});
    // The mask has to come first and the colour bitmap second; the expected height is that of the
    // colour bitmap, 6.
    files.push_back({.name = "a colour icon",
                     .file = BuildOs2File({IconMask(kSignatureColourIcon), IconColour()}).bytes,
                     .width = 8,
                     .height = 6,
                     .expected = ColourIconPixel,
                     .hasAlpha = true,
                     .tolerance = 0,
                     .compression = "BI_RGB"});
    // The mask stands alone here, so the decoded height is half of the 12 in its header.
    files.push_back({.name = "a black-and-white pointer",
                     .file = BuildOs2File({IconMask(kSignaturePointer)}).bytes,
                     .width = 8,
                     .height = 6,
                     .expected = BlackAndWhiteIconPixel,
                     .hasAlpha = true,
                     .tolerance = 0,
                     .compression = "BI_RGB"});
    // Three entries: the icon and the 4-bit bitmap are as large, the icon deeper.
    files.push_back({.name = "a bitmap array of three",
                     .file = BuildBitmapArray({{Bitmap(kSignatureBitmap, 4, 4, 1)},
                                               {Bitmap(kSignatureBitmap, 8, 6, 4)},
                                               {IconMask(kSignatureColourIcon), IconColour()}})
                                 .bytes,
                     .width = 8,
                     .height = 6,
                     .expected = ColourIconPixel,
                     .hasAlpha = true,
                     .tolerance = 0,
                     .compression = "BI_RGB"});
    return files;
}
