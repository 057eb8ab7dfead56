// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// 8-bpp files: where the colour table lies, how many entries it holds, and indices beyond it.
#include "BmpFile.h"
#include "BmpFixtures.h"

#include <gtest/gtest.h>

namespace {

// Entry i of a 256-entry table: distinct for every index.
std::vector<std::uint32_t> Palette256() {
    std::vector<std::uint32_t> palette;
    for (std::uint32_t i = 0; i < 256; ++i) {
        palette.push_back((i << 16) | ((255 - i) << 8) | (i ^ 0x5A));
    }
    return palette;
}

TEST(BmpFilePalette, EightBitPixelsAreLookedUpInTheTable) {
    BmpLayout layout = Indexed8Layout(3, 2, {});
    layout.palette = Palette256();
    layout.pixels = PaddedRows({{5, 0, 255}, {1, 2, 3}}); // bottom row first
    const BmpImage image = LoadBytes(BuildBmp(layout));
    ASSERT_TRUE(image.hasImage());
    EXPECT_EQ(AllPixels(image), (std::vector<std::uint32_t>{
                                    layout.palette[1], layout.palette[2], layout.palette[3],
                                    layout.palette[5], layout.palette[0], layout.palette[255]}));
    EXPECT_EQ(image.description(), "[3x2 | 8bpp | Not compressed | Not flipped | Indexed]");
}

TEST(BmpFilePalette, TopDownIndexedFileIsTurnedBottomUp) {
    BmpLayout layout = Indexed8Layout(2, -2, {{1, 2}, {3, 0}}); // top row first
    const BmpImage image = LoadBytes(BuildBmp(layout));
    ASSERT_TRUE(image.hasImage());
    EXPECT_EQ(AllPixels(image),
              (std::vector<std::uint32_t>{kPalette4[1], kPalette4[2], kPalette4[3], kPalette4[0]}));
    EXPECT_EQ(image.description(), "[2x2 | 8bpp | Not compressed | Flipped | Indexed]");
}

TEST(BmpFilePalette, ReservedByteOfAnEntryNeverReachesThePixel) {
    BmpLayout layout = Indexed8Layout(2, 1, {{1, 3}});
    layout.paletteReserved = 0xAB;
    const BmpImage image = LoadBytes(BuildBmp(layout));
    ASSERT_TRUE(image.hasImage());
    EXPECT_TRUE(FourthBytesAreZero(image));
    EXPECT_EQ(PixelAt(image, 1, 0), kPalette4[3]);
}

// The table follows the info header, whatever its length: 40, 108 (V4) or 124 (V5) bytes.
TEST(BmpFilePalette, TableStartsRightAfterTheInfoHeader) {
    for (const std::uint32_t infoSize : {40u, 52u, 108u, 124u}) {
        BmpLayout layout = Indexed8Layout(4, 1, {{0, 1, 2, 3}});
        layout.infoSize = infoSize;
        const BmpImage image = LoadBytes(BuildBmp(layout));
        ASSERT_TRUE(image.hasImage()) << infoSize;
        EXPECT_EQ(AllPixels(image), kPalette4) << infoSize;
    }
}

// The entries held are those between the header and the pixels, at most coloursUsed of them;
// any other index is black.
TEST(BmpFilePalette, IndicesBeyondTheEntriesHeldAreBlack) {
    struct Case {
        const char* name;
        std::uint32_t clrUsed;
        std::vector<std::uint32_t> expected;
    };
    const std::vector<Case> cases = {
        {"all four held", 0, {kPalette4[0], kPalette4[1], kPalette4[2], kPalette4[3], 0, 0}},
        {"biClrUsed 2", 2, {kPalette4[0], kPalette4[1], 0, 0, 0, 0}},
        {"biClrUsed larger than the table",
         200,
         {kPalette4[0], kPalette4[1], kPalette4[2], kPalette4[3], 0, 0}},
    };
    for (const Case& c : cases) {
        BmpLayout layout = Indexed8Layout(6, 1, {{0, 1, 2, 3, 4, 255}});
        layout.clrUsed = c.clrUsed;
        const BmpImage image = LoadBytes(BuildBmp(layout));
        ASSERT_TRUE(image.hasImage()) << c.name;
        EXPECT_EQ(AllPixels(image), c.expected) << c.name;
        EXPECT_TRUE(FourthBytesAreZero(image)) << c.name;
    }
}

// Pixels right after the headers leave no room for a table: every index is black, and no byte
// of the pixel data is taken for a colour.
TEST(BmpFilePalette, FileWithoutATableGivesBlack) {
    BmpLayout layout = Indexed8Layout(4, 1, {{0, 1, 7, 200}});
    layout.palette.clear();
    const BmpImage image = LoadBytes(BuildBmp(layout));
    ASSERT_TRUE(image.hasImage());
    EXPECT_EQ(AllPixels(image), (std::vector<std::uint32_t>{0, 0, 0, 0}));
}

// A header that claims to run past the pixel offset puts the pixels after itself and its table:
// past the end of this file, which is refused for it.
TEST(BmpFilePalette, HeaderOverlappingThePixelsPutsThemAfterIt) {
    BmpLayout layout = Indexed8Layout(4, 1, {{0, 1, 2, 3}});
    const Bytes file = BuildBmp(layout);
    Bytes longHeader = file;
    longHeader[14] = 0xFF; // headerSize 255 runs past pixelOffset
    const BmpFile reader(ToBlock(longHeader));
    EXPECT_FALSE(reader.isLoaded());
    EXPECT_EQ(reader.refusal(), "pixel data beyond the end of the file (offset 1293, " +
                                    std::to_string(file.size()) + " bytes)");
}

} // namespace
