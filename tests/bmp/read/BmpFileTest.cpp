// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Reading headers, accepting or refusing a file, row layout and the true-colour conversions.
#include "BmpFixtures.h"
#include "LittleEndian.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace fs = std::filesystem;

namespace {

std::vector<std::uint32_t> Flatten(const std::vector<std::vector<std::uint32_t>>& rows) {
    std::vector<std::uint32_t> out;
    for (const auto& row : rows) {
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

TEST(BmpFile, BottomUp24BitFileConvertsToTheSamePicture) {
    const Bytes file = Picture3x2();
    ASSERT_EQ(file.size(), 78u);
    const BmpFile reader(ToBlock(file));
    ASSERT_TRUE(reader.isLoaded());
    EXPECT_EQ(reader.layout().convertedSize(), 4 * 3 * 2 + 54);
    EXPECT_EQ(reader.description(), "[3x2 | 24bpp | Not compressed | Not flipped | Not Indexed]");

    const BmpImage image = LoadBytes(file);
    ASSERT_TRUE(image.hasImage());
    EXPECT_EQ(image.width(), 3);
    EXPECT_EQ(image.height(), 2);
    EXPECT_EQ(image.bufferSize(), 78);
    EXPECT_EQ(AllPixels(image), Flatten(kPicture3x2));
    EXPECT_TRUE(FourthBytesAreZero(image));
}

TEST(BmpFile, TopDownFileConvertsToTheBottomUpImage) {
    const BmpImage bottomUp = LoadBytes(Picture3x2());
    const BmpImage topDown = LoadBytes(Picture3x2(true));
    ASSERT_TRUE(topDown.hasImage());
    EXPECT_EQ(BlockBytes(topDown), BlockBytes(bottomUp));
    EXPECT_EQ(LoadI32(topDown.buffer() + 22), 2);
    EXPECT_EQ(topDown.description(), "[3x2 | 24bpp | Not compressed | Flipped | Not Indexed]");
}

TEST(BmpFile, ConvertedHeaderIsA32BitBottomUpImageWithTheSourceResolution) {
    BmpLayout layout = Picture3x2Layout(true);
    layout.xPelsPerMeter = 1234;
    layout.yPelsPerMeter = -5;
    layout.clrUsed = 7;
    const BmpImage image = LoadBytes(BuildBmp(layout));
    ASSERT_TRUE(image.hasImage());
    const std::uint8_t* b = image.buffer();
    EXPECT_EQ(LoadU16(b + 0), 0x4D42);
    EXPECT_EQ(LoadU32(b + 2), 78u);
    EXPECT_EQ(LoadU32(b + 6), 0u); // both reserved fields
    EXPECT_EQ(LoadU32(b + 10), 54u);
    EXPECT_EQ(LoadU32(b + 14), 40u);
    EXPECT_EQ(LoadI32(b + 18), 3);
    EXPECT_EQ(LoadI32(b + 22), 2);
    EXPECT_EQ(LoadU16(b + 26), 1);
    EXPECT_EQ(LoadU16(b + 28), 32);
    EXPECT_EQ(LoadU32(b + 30), 0u);
    EXPECT_EQ(LoadU32(b + 34), 24u);
    EXPECT_EQ(LoadI32(b + 38), 1234);
    EXPECT_EQ(LoadI32(b + 42), -5);
    EXPECT_EQ(LoadU32(b + 46), 0u);
    EXPECT_EQ(LoadU32(b + 50), 0u);
}

// Rows are padded to whole words: a 5-pixel 24-bpp row is 15 bytes plus 1 of padding.
TEST(BmpFile, RowStrideFollowsTheWidthAndBitCount) {
    const std::vector<std::vector<std::uint32_t>> rows = {
        {0x010101, 0x020202, 0x030303, 0x040404, 0x050505},
        {0x060606, 0x070707, 0x080808, 0x090909, 0x0A0A0A},
        {0x0B0B0B, 0x0C0C0C, 0x0D0D0D, 0x0E0E0E, 0x0F0F0F},
    };
    BmpLayout layout;
    layout.width = 5;
    layout.height = 3;
    layout.pixels = Rows24({rows[2], rows[1], rows[0]});
    ASSERT_EQ(layout.pixels.size(), 48u);
    EXPECT_EQ(AllPixels(LoadBytes(BuildBmp(layout))), Flatten(rows));
}

// Bytes after the pixel rows (a colour profile, say) must not shift the rows.
TEST(BmpFile, TrailingBytesDoNotSkewTheRows) {
    for (const std::size_t extra : {1u, 2u, 3u, 100u}) {
        Bytes file = Picture3x2();
        file.insert(file.end(), extra, 0xEE);
        const BmpImage image = LoadBytes(file);
        ASSERT_TRUE(image.hasImage()) << extra;
        EXPECT_EQ(AllPixels(image), Flatten(kPicture3x2)) << extra;
    }
}

TEST(BmpFile, OnlyTheLastRowsPaddingMayBeMissing) {
    Bytes file = Picture3x2();
    file.resize(file.size() - 3); // the 3 padding bytes of the last stored row
    const BmpImage image = LoadBytes(file);
    ASSERT_TRUE(image.hasImage());
    EXPECT_EQ(AllPixels(image), Flatten(kPicture3x2));

    file.pop_back(); // now a pixel byte is missing too
    EXPECT_FALSE(BmpFile(ToBlock(file)).isLoaded());
}

// A longer info header or a colour table puts the pixels later; they are still true colour.
TEST(BmpFile, TrueColourPixelsAreReadFromTheirOffset) {
    struct Case {
        const char* name;
        std::uint32_t infoSize;
        std::size_t paletteEntries;
        std::uint16_t bitCount;
    };
    for (const Case& c : {Case{"V4 header", 108, 0, 24}, Case{"V5 header", 124, 0, 24},
                          Case{"256-entry table", 40, 256, 24}, Case{"V5, 32 bpp", 124, 0, 32}}) {
        BmpLayout layout = Picture3x2Layout();
        layout.infoSize = c.infoSize;
        layout.palette.assign(c.paletteEntries, 0xFFFFFF);
        if (c.bitCount == 32) {
            layout.bitCount = 32;
            layout.pixels.clear();
            for (const auto& row : {kPicture3x2[1], kPicture3x2[0]}) {
                for (std::uint32_t rgb : row) {
                    for (int i = 0; i < 4; ++i) {
                        layout.pixels.push_back(static_cast<std::uint8_t>(rgb >> (8 * i)));
                    }
                }
            }
        }
        const BmpImage image = LoadBytes(BuildBmp(layout));
        ASSERT_TRUE(image.hasImage()) << c.name;
        EXPECT_EQ(AllPixels(image), Flatten(kPicture3x2)) << c.name;
        const std::string suffix = " | Not Indexed]";
        EXPECT_TRUE(image.description().ends_with(suffix)) << c.name;
    }
}

TEST(BmpFile, ThirtyTwoBitSourceLosesItsFourthByte) {
    const BmpImage image = LoadBytes(Picture32WithAlpha());
    ASSERT_TRUE(image.hasImage());
    EXPECT_TRUE(FourthBytesAreZero(image));
    EXPECT_EQ(PixelAt(image, 0, 1), 0x030201u);
    EXPECT_EQ(PixelAt(image, 1, 0), 0x0C0B0Au);
    EXPECT_EQ(image.description(), "[2x2 | 32bpp | Not compressed | Not flipped | Not Indexed]");
}

TEST(BmpFile, SixteenBitPixelsAre555Colour) {
    struct Case {
        std::uint16_t value;
        std::uint32_t rgb;
    };
    const std::vector<Case> cases = {
        {0x7FFF, 0xFFFFFF}, {0xFFFF, 0xFFFFFF}, // the top bit is unused
        {0x7C00, 0xFF0000}, {0x03E0, 0x00FF00},
        {0x001F, 0x0000FF}, {0x4210, 0x848484}, // 16 in each channel widens to 132
        {0x0C63, 0x191919},                     // 3 widens to 25, the nearest value, not 24
        {0x0000, 0x000000}, {0x8000, 0x000000},
    };
    std::vector<std::uint16_t> values;
    for (const Case& c : cases) {
        values.push_back(c.value);
    }
    const BmpImage image = LoadBytes(Picture555(values));
    ASSERT_TRUE(image.hasImage());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(PixelAt(image, static_cast<std::int32_t>(i), 0), cases[i].rgb)
            << "value " << std::hex << cases[i].value;
    }
    EXPECT_TRUE(FourthBytesAreZero(image));
    EXPECT_EQ(image.description(), "[9x1 | 16bpp | Not compressed | Not flipped | Not Indexed]");
}

TEST(BmpFile, SignatureIsNotTested) {
    BmpLayout layout = Picture3x2Layout();
    layout.signature = 0x5958; // "XY"
    EXPECT_TRUE(LoadBytes(BuildBmp(layout)).hasImage());
}

struct Refusal {
    const char* name;
    Bytes file;
    std::string reason; // the reader's reason, word for word
};

Bytes With(BmpLayout layout, void (*change)(BmpLayout&)) {
    change(layout);
    return BuildBmp(layout);
}

// Bit fields at 16 bits with the 5-6-5 masks, 3 x 2 pixels.
BmpLayout BitFieldsLayout() {
    BmpLayout layout = Picture3x2Layout();
    layout.bitCount = 16;
    layout.compression = kCompressionBitFields;
    layout.masks = {0xF800, 0x07E0, 0x001F};
    layout.pixels = Bytes(16, 0);
    return layout;
}

// In the order of the reading stages: each file fails the first check it meets.
std::vector<Refusal> Refusals() {
    const BmpLayout base = Picture3x2Layout();
    const BmpLayout fields = BitFieldsLayout();
    Bytes shortFile = Picture3x2();
    shortFile.resize(53);
    const auto offsetBeyondEnd = [](Bytes file) {
        StoreU32(file.data() + 10, static_cast<std::uint32_t>(file.size() + 1));
        return file;
    };
    const auto size = [](const Bytes& file) { return std::to_string(file.size()); };
    const Bytes rle = BuildBmp(Rle8Layout(4, 2, {0x00, 0x01}));
    return {
        {"empty file", {}, "too short for a BMP file (0 bytes)"},
        {"shorter than the headers", shortFile, "too short for a BMP file (53 bytes)"},
        {"header of 11 bytes", With(base, [](BmpLayout& s) { s.infoSize = 11; }),
         "unsupported header size 11"},
        {"header of 13 bytes", With(base, [](BmpLayout& s) { s.infoSize = 13; }),
         "unsupported header size 13"},
        {"header of 0 bytes", With(base, [](BmpLayout& s) { s.infoSize = 0; }),
         "unsupported header size 0"},
        {"12 bpp", With(base, [](BmpLayout& s) { s.bitCount = 12; }),
         "unsupported bit count 12 with compression 0"},
        {"48 bpp", With(base, [](BmpLayout& s) { s.bitCount = 48; }),
         "unsupported bit count 48 with compression 0"},
        {"64 bpp with the rows of 24", With(base, [](BmpLayout& s) { s.bitCount = 64; }),
         "rows missing: 24 of 48 bytes of pixel data"},
        {"64 bpp after an OS/2 header",
         With(base, [](BmpLayout& s) { s.bitCount = 64, s.infoSize = 20; }),
         "unsupported bit count 64 with compression 0"},
        {"RLE4 at 8 bpp", With(base, [](BmpLayout& s) { s.bitCount = 8, s.compression = 2; }),
         "unsupported bit count 8 with compression 2"},
        {"RLE8 at 24 bpp", With(base, [](BmpLayout& s) { s.compression = kCompressionRle8; }),
         "unsupported bit count 24 with compression 1"},
        {"bit fields at 8 bpp", With(fields, [](BmpLayout& s) { s.bitCount = 8; }),
         "unsupported bit count 8 with compression 3"},
        {"JPEG inside that is not JPEG", With(base, [](BmpLayout& s) { s.compression = 4; }),
         "the embedded JPEG stream: the JPEG stream is broken: Not a JPEG file: starts with 0xcc "
         "0xbb"},
        {"PNG inside that is not PNG", With(base, [](BmpLayout& s) { s.compression = 5; }),
         "the embedded PNG stream: the PNG stream is broken: Not a PNG file"},
        {"compression 7", With(base, [](BmpLayout& s) { s.compression = 7; }),
         "unsupported compression 7"},
        {"OS/2 Huffman at 16 bpp, 20-byte header",
         With(fields, [](BmpLayout& s) { s.infoSize = 20; }),
         "unsupported bit count 16 with compression 3"},
        {"OS/2 Huffman at 16 bpp, 64-byte header",
         With(fields, [](BmpLayout& s) { s.infoSize = 64; }),
         "unsupported bit count 16 with compression 3"},
        {"OS/2 RLE24 at 8 bpp",
         With(base, [](BmpLayout& s) { s.infoSize = 20, s.compression = 4, s.bitCount = 8; }),
         "unsupported bit count 8 with compression 4"},
        {"masks inside the pixel data", With(fields, [](BmpLayout& s) { s.offBits = 60; }),
         "bit-field masks overlap the pixel data (offset 60)"},
        {"alpha mask inside the pixel data",
         With(fields, [](BmpLayout& s) { s.compression = 6, s.offBits = 66; }),
         "bit-field masks overlap the pixel data (offset 66)"},
        {"masks not contiguous", With(fields, [](BmpLayout& s) { s.masks[1] = 0x0660; }),
         "bad green bit-field mask 0x00000660 at 16 bits"},
        {"mask beyond 16 bits", With(fields, [](BmpLayout& s) { s.masks[0] = 0x1F800; }),
         "bad red bit-field mask 0x0001F800 at 16 bits"},
        {"mask beyond 24 bits",
         With(fields, [](BmpLayout& s) { s.bitCount = 24, s.masks[2] = 0xFF000000; }),
         "bad blue bit-field mask 0xFF000000 at 24 bits"},
        {"width 0", With(base, [](BmpLayout& s) { s.width = 0; }), "width 0 below 1"},
        {"negative width", With(base, [](BmpLayout& s) { s.width = -3; }), "width -3 below 1"},
        {"OS/2 width 0", With(base, [](BmpLayout& s) { s.infoSize = 12, s.width = 0; }),
         "width 0 below 1"},
        {"height 0", With(base, [](BmpLayout& s) { s.height = 0; }), "height 0"},
        {"most negative height",
         With(base, [](BmpLayout& s) { s.height = std::numeric_limits<std::int32_t>::min(); }),
         "height -2147483648"},
        {"converted size beyond 32 bits",
         With(base, [](BmpLayout& s) { s.width = 40000, s.height = 40000; }),
         "too large: 40000 x 40000 pixels (the largest picture Tavrio holds is 2 GiB, "
         "536,870,898 pixels)"},
        {"converted size just beyond 32 bits",
         With(base, [](BmpLayout& s) { s.width = 536870899, s.height = 1; }),
         "too large: 536870899 x 1 pixels (the largest picture Tavrio holds is 2 GiB, "
         "536,870,898 pixels)"},
        {"pixel data offset beyond the end", offsetBeyondEnd(Picture3x2()),
         "pixel data beyond the end of the file (offset " +
             std::to_string(Picture3x2().size() + 1) + ", " + size(Picture3x2()) + " bytes)"},
        {"rows missing", With(base, [](BmpLayout& s) { s.height = 3; }),
         "rows missing: 24 of 33 bytes of pixel data"},
        {"1-bit rows missing",
         With(base, [](BmpLayout& s) { s.bitCount = 1, s.height = 7, s.pixels.resize(24); }),
         "rows missing: 24 of 25 bytes of pixel data"},
        {"RLE8 offset beyond the end", offsetBeyondEnd(rle),
         "pixel data beyond the end of the file (offset " + std::to_string(rle.size() + 1) + ", " +
             size(rle) + " bytes)"},
    };
}

// A file of another kind is named for what it is, short or long, instead of by fields read from
// it as if it were a BMP file; one whose headers are those of a BMP file opens whatever its
// first two bytes are.
TEST(BmpFile, WhatIsNotABmpFileIsNamed) {
    using namespace std::literals;
    const auto startingWith = [](std::string_view start, std::size_t size) {
        Bytes file(size, 0);
        std::copy(start.begin(), start.end(), file.begin());
        return file;
    };
    const struct {
        const char* name;
        Bytes file;
        std::string reason;
    } cases[] = {
        {"PNG", startingWith("\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv, 120),
         "not a BMP file: it starts like a PNG image"},
        {"JPEG", startingWith("\xff\xd8\xff\xe0\0\x10JFIF"sv, 120),
         "not a BMP file: it starts like a JPEG image"},
        {"short GIF", startingWith("GIF89a"sv, 30), "not a BMP file: it starts like a GIF image"},
        {"TIFF, Intel order", startingWith("II*\0"sv, 120),
         "not a BMP file: it starts like a TIFF image"},
        {"TIFF, Motorola order", startingWith("MM\0*"sv, 120),
         "not a BMP file: it starts like a TIFF image"},
        {"WebP", startingWith("RIFF\x24\0\0\0WEBPVP8 "sv, 120),
         "not a BMP file: it starts like a WebP image"},
        {"RIFF that is not WebP", startingWith("RIFF\x24\0\0\0WAVEfmt "sv, 120), "not a BMP file"},
        {"OS/2 bitmap array", startingWith("BA\x5c\0\0\0\0\0\0\0\0\0\0\0CI"sv, 120),
         "the OS/2 bitmap array cannot be read: entry 1 of the bitmap array: the bitmap header at "
         "14 has an unknown size (0)"},
        {"OS/2 icon", startingWith("IC"sv, 120),
         "the OS/2 icon cannot be read: the bitmap header at 0 has an unknown size (0)"},
        {"text", startingWith("Hello, this is a text file and not a picture."sv, 200),
         "not a BMP file"},
        {"one byte", startingWith("B"sv, 1), "too short for a BMP file (1 bytes)"},
        {"short BMP", startingWith("BM"sv, 30), "too short for a BMP file (30 bytes)"},
    };
    for (const auto& c : cases) {
        const BmpFile reader(ToBlock(c.file));
        EXPECT_FALSE(reader.isLoaded()) << c.name;
        EXPECT_EQ(reader.refusal(), c.reason) << c.name;
    }
    BmpLayout wrongSignature = Picture3x2Layout();
    wrongSignature.signature = 0x4142; // "BA"
    EXPECT_TRUE(BmpFile(ToBlock(BuildBmp(wrongSignature))).isLoaded());
}

// A pixel offset that points into the headers is worked out from them: the pixels follow the
// headers, the masks and the colour table the header declares. Offsets from the headers' end on
// are taken as they are.
TEST(BmpFile, APixelOffsetInsideTheHeadersIsWorkedOut) {
    BmpLayout palette = Indexed8Layout(3, 2, {{1, 2, 3, 0}, {3, 2, 1, 0}});
    palette.clrUsed = 4;
    BmpLayout fullTable = palette;
    fullTable.clrUsed = 0;
    fullTable.palette.resize(256, 0x808080);
    BmpLayout core = fullTable;
    core.infoSize = 12;
    const BmpLayout fields = ::BitFieldsLayout(16, {0xF800, 0x07E0, 0x001F}, {0xF800, 0x07E0});
    const struct {
        const char* name;
        BmpLayout layout;
    } cases[] = {{"24 bpp", Picture3x2Layout()},
                 {"a declared table", palette},
                 {"a full table", fullTable},
                 {"an OS/2 table", core},
                 {"bit fields", fields}};
    for (const auto& c : cases) {
        const Bytes expected = BlockBytes(LoadBytes(BuildBmp(c.layout)));
        ASSERT_FALSE(expected.empty()) << c.name;
        for (const std::uint32_t offset : {0u, 14u}) {
            BmpLayout layout = c.layout;
            layout.offBits = offset;
            EXPECT_EQ(BlockBytes(LoadBytes(BuildBmp(layout))), expected)
                << c.name << ", offset " << offset;
        }
    }
    // At the headers' end, as it says, even with a table the header does not count.
    BmpLayout atEnd = palette;
    atEnd.offBits = 54;
    atEnd.clrUsed = 0;
    atEnd.pixels.insert(atEnd.pixels.begin(), 16, 0);
    const BmpImage image = LoadBytes(BuildBmp(atEnd));
    ASSERT_TRUE(image.hasImage());
    EXPECT_EQ(PixelAt(image, 0, 0), 0u); // the table's bytes read as pixels of colour 0
}

TEST(BmpFile, RefusedFilesLeaveNothingLoadedAndSayWhy) {
    for (const Refusal& r : Refusals()) {
        const BmpFile reader(ToBlock(r.file));
        EXPECT_FALSE(reader.isLoaded()) << r.name;
        EXPECT_EQ(reader.refusal(), r.reason) << r.name;
        EXPECT_EQ(reader.description(), "") << r.name;
        const BmpImage image = LoadBytes(r.file);
        EXPECT_FALSE(image.hasImage()) << r.name;
        EXPECT_EQ(image.width(), 0) << r.name;
        EXPECT_EQ(image.height(), 0) << r.name;
        EXPECT_EQ(image.description(), "") << r.name;
    }
}

// 4 x 536870898 x 1 + 54 is the largest block that fits a signed 32-bit size.
TEST(BmpFile, LargestRepresentableWidthIsNotRefusedForItsSize) {
    BmpLayout layout;
    layout.width = 536870898;
    layout.height = 1;
    layout.bitCount = 8;
    layout.compression = kCompressionRle8;
    layout.palette = {0x123456};
    layout.pixels = {0x00, 0x01};
    const BmpFile reader(ToBlock(BuildBmp(layout)));
    ASSERT_TRUE(reader.isLoaded());
    EXPECT_EQ(reader.layout().convertedSize(), std::numeric_limits<std::int32_t>::max() - 1);
}

TEST(BmpFile, PathsThatNameNoFileAreNotLoaded) {
    const TempFolder folder;
    EXPECT_EQ(BmpFile(folder / "missing.bmp").refusal(), "no such file");
    EXPECT_EQ(BmpFile(folder.path()).refusal(), "not a regular file");
    EXPECT_EQ(BmpFile("/dev/null").refusal(), "not a regular file");
    // A name through a regular file is missing for root too.
    const fs::path file = folder.write("plain", Picture3x2());
    EXPECT_FALSE(BmpFile(file / "inside.bmp").isLoaded());
}

TEST(BmpFile, ReadsAFileFromDisk) {
    const TempFolder folder;
    const BmpFile reader(folder.write("picture.bmp", Picture3x2()));
    ASSERT_TRUE(reader.isLoaded());
    EXPECT_EQ(reader.description(), "[3x2 | 24bpp | Not compressed | Not flipped | Not Indexed]");
}

} // namespace
