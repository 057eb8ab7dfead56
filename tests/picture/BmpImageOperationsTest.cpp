// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The whole-image edits.
#include "BmpFixtures.h"
#include "LittleEndian.h"

#include <gtest/gtest.h>

namespace {

// Checks that inverting, flipping and turning a BmpImage move or change exactly the bytes they
// should. Small pictures are built from raw pixels, from a BMP file's bytes or from a colour
// computed for each coordinate, then edited in place and compared with the same formula at the
// source position. A second group of checks applies an edit and its opposite and expects the first
// block back byte for byte, which also covers the headers.
TEST(BmpImageOperations, InvertChannelComplementsOneByte) {
    struct Case {
        Channel channel;
        std::array<std::uint8_t, 4> bgrx;
    };
    for (const Case& c :
         {Case{Channel::Red, {10, 20, 225, 0}}, Case{Channel::Green, {10, 235, 30, 0}},
          Case{Channel::Blue, {245, 20, 30, 0}}}) {
        const std::uint8_t pixel[4] = {10, 20, 30, 0};
        BmpImage image;
        image.createFromPixels(4, 1, 1, pixel);
        image.invertChannel(c.channel);
        const std::uint8_t* p = image.bits();
        EXPECT_EQ((std::array<std::uint8_t, 4>{p[0], p[1], p[2], p[3]}), c.bgrx)
            << static_cast<int>(c.channel);
    }
}

TEST(BmpImageOperations, EditsUndoThemselvesAndTouchOnlyPixels) {
    BmpImage image = LoadBytes(Picture3x2());
    const Bytes original = BlockBytes(image);
    const std::string info = image.description();
    // Lambdas without captures convert to plain function pointers, so the five edits fit one
    // table. Each edit is undone before the next begins, so they all start from the same picture.
    const std::vector<void (*)(BmpImage&)> edits = {
        [](BmpImage& i) { i.flipX(); },
        [](BmpImage& i) { i.flipY(); },
        [](BmpImage& i) { i.invertChannel(Channel::Red); },
        [](BmpImage& i) { i.invertChannel(Channel::Green); },
        [](BmpImage& i) { i.invertChannel(Channel::Blue); },
    };
    for (const auto& edit : edits) {
        edit(image);
        // Without this an edit that did nothing would pass as its own inverse. It needs a picture
        // that no flip maps onto itself.
        EXPECT_NE(BlockBytes(image), original);
        // The first 54 bytes are the 14-byte file header and the 40-byte info header; an edit may
        // change only what follows.
        EXPECT_TRUE(std::equal(original.begin(), original.begin() + 54, image.buffer()));
        edit(image);
        EXPECT_EQ(BlockBytes(image), original);
        EXPECT_EQ(image.description(), info);
    }
}

TEST(BmpImageOperations, FlipXMirrorsEveryRow) {
    // Odd widths have a middle column that stays put, and width 1 must come out unchanged.
    for (const std::int32_t width : {1, 2, 3, 4, 7}) {
        BmpImage image = CoordinateImage(width, 2);
        image.flipX();
        for (std::int32_t y = 0; y < 2; ++y) {
            for (std::int32_t x = 0; x < width; ++x) {
                // At width 7, column 0 must now show what column 6 held, and column 3 keeps its
                // own colour.
                EXPECT_EQ(PixelAt(image, x, y), CoordinateColour(width - 1 - x, y)) << width;
            }
        }
    }
}

TEST(BmpImageOperations, FlipYMirrorsEveryColumn) {
    // As with the widths, the odd heights have a middle row that must stay where it is.
    for (const std::int32_t height : {1, 2, 3, 4}) {
        BmpImage image = CoordinateImage(3, height);
        image.flipY();
        for (std::int32_t y = 0; y < height; ++y) {
            for (std::int32_t x = 0; x < 3; ++x) {
                EXPECT_EQ(PixelAt(image, x, y), CoordinateColour(x, height - 1 - y)) << height;
            }
        }
    }
}

} // namespace

namespace {

// Every pixel where a quarter turn puts it, in pictures of one pixel, odd sizes, sizes that
// cross the turn's blocks of 64, and one large enough to be turned on several threads.
TEST(BmpImageOperations, QuarterTurnsPutEveryPixelWhereItBelongs) {
    // 130 is two blocks of 64 and 2 over, 70 is one block and 6 over, so partial blocks occur
    // along both sides.
    const std::pair<std::int32_t, std::int32_t> sizes[] = {{1, 1}, {1, 5},    {5, 1},      {3, 2},
                                                           {7, 4}, {130, 70}, {1100, 1000}};
    for (const auto& [width, height] : sizes) {
        for (const bool clockwise : {true, false}) {
            BmpImage image = CoordinateImage(width, height);
            clockwise ? image.rotateClockwise() : image.rotateCounterClockwise();
            // The loops below address pixels by the swapped size, so a wrong size has to end the
            // test before they run.
            ASSERT_EQ(image.width(), height);
            ASSERT_EQ(image.height(), width);
            int wrong = 0;
            for (std::int32_t r = 0; r < width; ++r) {
                for (std::int32_t x = 0; x < height; ++x) {
                    // Row r and column x belong to the turned picture. For 3 x 2, its top left
                    // pixel comes from (0, 1), the old bottom left, when turned clockwise, and
                    // from (2, 0), the old top right, when turned the other way.
                    const std::uint32_t expected = clockwise ? CoordinateColour(r, height - 1 - x)
                                                             : CoordinateColour(width - 1 - r, x);
                    // Mismatches are counted, so a bad turn of the largest picture gives one
                    // message and not up to 1,100,000.
                    wrong += PixelAt(image, x, r) != expected;
                }
            }
            EXPECT_EQ(wrong, 0) << width << " x " << height << (clockwise ? " cw" : " ccw");
        }
    }
}

// The turned block is a complete picture of the new size, its resolutions swapped; turns undo
// each other, and four make the picture again.
TEST(BmpImageOperations, QuarterTurnsSwapTheHeaderFieldsAndUndoEachOther) {
    BmpLayout layout = Picture3x2Layout();
    // The two resolutions differ, otherwise a missing swap would go unnoticed.
    layout.xPelsPerMeter = 2835;
    layout.yPelsPerMeter = 1000;
    BmpImage image = LoadBytes(BuildBmp(layout));
    const Bytes original = BlockBytes(image);
    image.rotateClockwise();
    const std::uint8_t* info = image.infoHeader();
    EXPECT_EQ(LoadI32(info + kInfoWidthOffset), 2);
    EXPECT_EQ(LoadI32(info + kInfoHeightOffset), 3);
    EXPECT_EQ(LoadI32(info + kInfoXResolutionOffset), 1000);
    EXPECT_EQ(LoadI32(info + kInfoYResolutionOffset), 2835);
    // Rows of 32-bit pixels need no padding, so 3 x 2 and 2 x 3 both take 54 + 24 = 78 bytes.
    EXPECT_EQ(image.bufferSize(), static_cast<std::int32_t>(original.size()));
    image.rotateCounterClockwise();
    EXPECT_EQ(BlockBytes(image), original);
    for (int turn = 0; turn < 4; ++turn) {
        image.rotateCounterClockwise();
    }
    EXPECT_EQ(BlockBytes(image), original);
    BmpImage empty;
    // Turning a record without a picture must be harmless and leave it empty.
    empty.rotateClockwise();
    EXPECT_FALSE(empty.hasImage());
}

} // namespace
