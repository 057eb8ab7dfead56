// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Halving a picture and the pyramid of halved copies the view zooms out from.
#include "ImagePyramid.h"

#include "BmpBuilder.h"

#include <gtest/gtest.h>

namespace {

// Puts one level in all three colour channels and leaves the top byte zero. The level must stay
// within 0 to 255, or it would spill into the next channel.
std::uint32_t Grey(std::uint32_t level) {
    return level << 16 | level << 8 | level;
}

// Adding half the pixel count before the integer division rounds to nearest: 61 + 2 over 4 gives
// 15, and 256 + 1 over 2 gives 128. Blocks are paired from the top row, so with an odd height it
// is the bottom row that stands alone; pairing from the bottom would leave the top row single
// instead.
TEST(HalveInto, EachPixelIsTheRoundedAverageOfItsBlockCountedFromTheTop) {
    // 3 x 3: the odd right column and bottom row average only the pixels they have.
    const std::uint32_t values[3][3] = {{0, 10, 200}, {20, 31, 100}, {255, 1, 7}};
    const CBmpImage picture = LoadBytes(
        PictureOf(3, 3, [&](std::int32_t x, std::int32_t y) { return Grey(values[y][x]); }));
    CBmpImage half;
    picture.HalveInto(half);
    ASSERT_TRUE(half.HasImage());
    EXPECT_EQ(half.GetWidth(), 2);
    EXPECT_EQ(half.GetHeight(), 2);
    EXPECT_EQ(PixelAt(half, 0, 0), Grey((0 + 10 + 20 + 31 + 2) / 4));
    EXPECT_EQ(PixelAt(half, 1, 0), Grey((200 + 100 + 1) / 2));
    EXPECT_EQ(PixelAt(half, 0, 1), Grey((255 + 1 + 1) / 2));
    EXPECT_EQ(PixelAt(half, 1, 1), Grey(7));
    EXPECT_TRUE(FourthBytesAreZero(half));
}

TEST(HalveInto, ChannelsAreAveragedApart) {
    // Sums past 255 in one channel must not carry into the next.
    const CBmpImage picture = LoadBytes(PictureOf(2, 2, [](std::int32_t x, std::int32_t y) {
        return (x + y) % 2 == 0 ? 0xFF00FFu : 0x00FF01u;
    }));
    CBmpImage half;
    picture.HalveInto(half);
    EXPECT_EQ(PixelAt(half, 0, 0), 0x808080u); // each channel (2 x 255 + 0 or 2 + 2) / 4
}

// Each 2 x 2 block has two white and two black pixels, so a channel is (510 + 2) / 4 = 128;
// cutting off instead of rounding would give 127.
TEST(HalveInto, ACheckerboardBecomesItsMiddleGrey) {
    const CBmpImage picture = LoadBytes(PictureOf(
        8, 6, [](std::int32_t x, std::int32_t y) { return (x + y) % 2 == 0 ? 0xFFFFFFu : 0u; }));
    CBmpImage half;
    picture.HalveInto(half);
    for (const std::uint32_t pixel : AllPixels(half)) {
        EXPECT_EQ(pixel, Grey(128));
    }
}

TEST(ImagePyramid, LevelsHalveDownToTheDeepestRoundingUp) {
    const CBmpImage picture = LoadBytes(PictureOf(1001, 999, [](std::int32_t x, std::int32_t y) {
        return static_cast<std::uint32_t>(x * 7 + y * 13) & 0xFFFFFF;
    }));
    ImagePyramid pyramid(&picture);
    // Level 0 is the picture itself, compared by address, so it adds nothing to the held bytes.
    // The picture has to outlive the pyramid that points to it.
    EXPECT_EQ(&pyramid.Level(0), &picture);
    EXPECT_EQ(pyramid.HeldBytes(), 0u); // nothing is made before it is asked for
    const CBmpImage& deepest = pyramid.Level(ImagePyramid::kDeepestLevel);
    EXPECT_EQ(deepest.GetWidth(), 32);  // 1001 -> 501 -> 251 -> 126 -> 63 -> 32
    EXPECT_EQ(deepest.GetHeight(), 32); // 999 -> 500 -> 250 -> 125 -> 63 -> 32
    EXPECT_EQ(pyramid.Level(2).GetWidth(), 251);
    // A level past the deepest, or any halved level of a pyramid without a picture, comes back as
    // an empty image, so callers can test HasImage.
    EXPECT_FALSE(pyramid.Level(ImagePyramid::kDeepestLevel + 1).HasImage());
    EXPECT_FALSE(ImagePyramid().Level(1).HasImage());
}

// Asking for the deepest level also makes and keeps those between. Their pixels, from 512 x 384
// down to 32 x 24, take 1,047,552 bytes, between a quarter (786,445) and a third (1,048,594) of
// the picture's block.
TEST(ImagePyramid, AllLevelsTakeAThirdOfThePictureAtMost) {
    const CBmpImage picture =
        LoadBytes(PictureOf(1024, 768, [](std::int32_t, std::int32_t) { return 0x123456u; }));
    ImagePyramid pyramid(&picture);
    ASSERT_TRUE(pyramid.Level(ImagePyramid::kDeepestLevel).HasImage());
    EXPECT_GT(pyramid.HeldBytes(), static_cast<std::size_t>(picture.GetBufferSize()) / 4);
    EXPECT_LE(pyramid.HeldBytes(), static_cast<std::size_t>(picture.GetBufferSize()) / 3);
}

// Level n has a scale of 1 / 2^n, and the deepest one still at or above the zoom is chosen, so
// drawing never enlarges a halved copy. For 1/24 that is level 4, as 1/16 is large enough and 1/32
// is not. Zooms above 1 stay at level 0, and those below 1/32 stop at level 5.
TEST(ImagePyramid, TheLevelToDrawFromIsTheSmallestNotSmallerThanTheZoom) {
    struct Case {
        double zoom;
        int level;
    };
    for (const Case& c : {Case{4, 0}, Case{1, 0}, Case{2.0 / 3, 0}, Case{0.5, 1}, Case{1.0 / 3, 1},
                          Case{0.25, 2}, Case{1.0 / 6, 2}, Case{0.125, 3}, Case{1.0 / 24, 4},
                          Case{1.0 / 32, 5}, Case{1.0 / 1000, 5}}) {
        EXPECT_EQ(ImagePyramid::LevelForZoom(c.zoom), c.level) << c.zoom;
    }
}

} // namespace
