// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The RLE8 decoder: runs flow across row ends, and what the stream leaves out is colour 0.
#include "BmpFixtures.h"

#include <gtest/gtest.h>

namespace {

// Pixels named by palette entry, bottom row first, the way the stream describes them.
std::vector<std::uint32_t> BottomUp(const BmpImage& image) {
    std::vector<std::uint32_t> out;
    // PixelAt counts y from the top, so going down from height - 1 to 0 gives the bottom row
    // first.
    for (std::int32_t y = image.height() - 1; y >= 0; --y) {
        for (std::int32_t x = 0; x < image.width(); ++x) {
            const std::uint32_t rgb = PixelAt(image, x, y);
            const auto it = std::find(kPalette4.begin(), kPalette4.end(), rgb);
            // 99 marks a colour outside the palette; no case expects it, so such a pixel fails the
            // comparison.
            out.push_back(
                it == kPalette4.end() ? 99u : static_cast<std::uint32_t>(it - kPalette4.begin()));
        }
    }
    return out;
}

// bottomUp holds width * height palette entries, the bottom row first and each row from left to
// right.
struct DecodeCase {
    const char* name;
    std::int32_t width;
    std::int32_t height;
    Bytes stream;
    std::vector<std::uint32_t> bottomUp;
};

// Each case is a small stream with its pixels worked out by hand. In a picture 4 wide, the run 06
// 02 fills the bottom row with entry 2 and goes on for two pixels of the next, and the last two
// pixels, which no step describes, stay entry 0. Several streams stop without an end of bitmap,
// and those must load as well.
TEST(BmpFileRle8, StreamsDecodeToTheirPixels) {
    const std::vector<DecodeCase> cases = {
        {"run, end of line, absolute run, end of bitmap",
         4,
         2,
         {0x03, 0x01, 0x00, 0x00, 0x00, 0x03, 0x02, 0x02, 0x01, 0x00, 0x00, 0x01},
         {1, 1, 1, 0, 2, 2, 1, 0}},
        {"delta over one row and one column",
         4,
         2,
         {0x00, 0x02, 0x01, 0x01, 0x01, 0x03, 0x00, 0x01},
         {0, 0, 0, 0, 0, 3, 0, 0}},
        {"index byte is the last byte of the file", 4, 2, {0x04, 0x01}, {1, 1, 1, 1, 0, 0, 0, 0}},
        {"run longer than the image is cut", 2, 1, {0x05, 0x01, 0x00, 0x01}, {1, 1}},
        {"run flows into the next row", 4, 2, {0x06, 0x02, 0x00, 0x01}, {2, 2, 2, 2, 2, 2, 0, 0}},
        {"end of line at the start is an empty row", 2, 2, {0x00, 0x00, 0x02, 0x03}, {0, 0, 3, 3}},
        {"bare end of line between lines is an empty row",
         2,
         3,
         {0x02, 0x01, 0x00, 0x00, 0x00, 0x00, 0x02, 0x03},
         {1, 1, 0, 0, 3, 3}},
        {"end of line after a delta to a row's start is an empty row",
         2,
         3,
         {0x00, 0x02, 0x00, 0x01, 0x00, 0x00, 0x02, 0x03},
         {0, 0, 0, 0, 3, 3}},
        {"end of line after a delta inside a row ends that row",
         3,
         2,
         {0x00, 0x02, 0x01, 0x00, 0x00, 0x00, 0x02, 0x03},
         {0, 0, 0, 3, 3, 0}},
        {"end of line after a full row adds nothing",
         2,
         2,
         {0x02, 0x01, 0x00, 0x00, 0x02, 0x03},
         {1, 1, 3, 3}},
        {"empty stream", 3, 1, {}, {0, 0, 0}},
        {"stream ends inside a run", 3, 1, {0x02}, {0, 0, 0}},
        {"stream ends inside an absolute run", 4, 1, {0x00, 0x04, 0x03, 0x02}, {3, 2, 0, 0}},
        {"even absolute run has no padding byte",
         4,
         1,
         {0x00, 0x04, 0x01, 0x02, 0x03, 0x01},
         {1, 2, 3, 1}},
        {"delta past the end stops at the last pixel",
         2,
         2,
         {0x00, 0x02, 0xFF, 0xFF, 0x01, 0x01},
         {0, 0, 0, 0}},
    };
    for (const DecodeCase& c : cases) {
        const BmpImage image = LoadBytes(BuildBmp(Rle8Layout(c.width, c.height, c.stream)));
        ASSERT_TRUE(image.hasImage()) << c.name;
        EXPECT_EQ(BottomUp(image), c.bottomUp) << c.name;
        // An RLE8 picture carries no alpha, so the conversion must leave the fourth byte of each
        // pixel at zero.
        EXPECT_TRUE(FourthBytesAreZero(image)) << c.name;
    }
}

// Index 9 lies past the end of the palette. The picture still loads, and the pixel must be 0
// rather than a colour taken from some other entry.
TEST(BmpFileRle8, IndexBeyondTheTableIsBlackNotAnotherColour) {
    const BmpImage image = LoadBytes(BuildBmp(Rle8Layout(2, 1, {0x02, 0x09})));
    ASSERT_TRUE(image.hasImage());
    EXPECT_EQ(PixelAt(image, 0, 0), 0u);
}

// A negative height means the stream's first row is the top one: the picture is upright, and
// described as flipped.
TEST(BmpFileRle8, TopDownStreamIsUpright) {
    // The stream's rows are 2222, 2200 and 3000. They all differ, so a picture left upside down
    // cannot match.
    const Bytes stream = {0x06, 0x02, 0x00, 0x00, 0x01, 0x03, 0x00, 0x01};
    const BmpImage topDown = LoadBytes(BuildBmp(Rle8Layout(4, -3, stream)));
    const BmpImage bottomUp = LoadBytes(BuildBmp(Rle8Layout(4, 3, stream)));
    ASSERT_TRUE(topDown.hasImage());
    for (std::int32_t y = 0; y < 3; ++y) {
        for (std::int32_t x = 0; x < 4; ++x) {
            // Row y of the top-down picture is row 2 - y of the bottom-up one, as the same stream
            // fills them from opposite ends.
            EXPECT_EQ(PixelAt(topDown, x, y), PixelAt(bottomUp, x, 2 - y)) << x << ", " << y;
        }
    }
    EXPECT_EQ(topDown.description(), "[4x3 | 8bpp | Compressed | Flipped | Indexed]");
    EXPECT_EQ(bottomUp.description(), "[4x3 | 8bpp | Compressed | Not flipped | Indexed]");
}

TEST(BmpFileRle8, UndescribedPixelsTakePaletteColourZero) {
    // The stream describes one pixel, with entry 2, and ends there, leaving two of the three to be
    // filled.
    BmpLayout layout = Rle8Layout(3, 1, {0x01, 0x02});
    // Entry 0 is deliberately not black here, so pixels simply left at zero would fail the check.
    layout.palette = {0x123456, 0xFFFFFF, 0x00AA00};
    const BmpImage image = LoadBytes(BuildBmp(layout));
    ASSERT_TRUE(image.hasImage());
    EXPECT_EQ(AllPixels(image), (std::vector<std::uint32_t>{0x00AA00, 0x123456, 0x123456}));
}

// Pixels right after the headers: no table, so colour 0 is black too.
TEST(BmpFileRle8, StreamWithoutATableIsBlack) {
    // The stream names entry 2 for the first pixel and says nothing of the second; without a table
    // both must come out black.
    BmpLayout layout = Rle8Layout(2, 1, {0x01, 0x02});
    layout.palette.clear();
    const BmpImage image = LoadBytes(BuildBmp(layout));
    ASSERT_TRUE(image.hasImage());
    EXPECT_EQ(AllPixels(image), (std::vector<std::uint32_t>{0, 0}));
}

} // namespace
