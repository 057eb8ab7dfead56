// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Halving a picture and the pyramid of halved copies the view zooms out from.
#include "ImagePyramid.h"

#include "BmpBuilder.h"

#include <gtest/gtest.h>

namespace {

// Checks the halving of pictures and the chain of halved copies used for zooming out. Pictures are
// computed from a function of x and y, loaded as BMP bytes and halved, and the results are
// compared with averages worked out by hand. The pyramid keeps a pointer to its picture and makes
// levels on request, so the picture must outlive it. Equal channels in a pixel let one number
// stand for its expected average.
std::uint32_t Grey(std::uint32_t level) {
    return level << 16 | level << 8 | level;
}

TEST(HalveInto, EachPixelIsTheRoundedAverageOfItsBlockCountedFromTheTop) {
    // 3 x 3: the odd right column and bottom row average only the pixels they have.
    const std::uint32_t values[3][3] = {{0, 10, 200}, {20, 31, 100}, {255, 1, 7}};
    const BmpImage picture = LoadBytes(
        PictureOf(3, 3, [&](std::int32_t x, std::int32_t y) { return Grey(values[y][x]); }));
    BmpImage half;
    picture.halveInto(half);
    ASSERT_TRUE(half.hasImage());
    EXPECT_EQ(half.width(), 2);
    EXPECT_EQ(half.height(), 2);
    // Half the divisor is added first to round to nearest: 63 / 4 gives 15, for a true average of
    // 15.25.
    EXPECT_EQ(PixelAt(half, 0, 0), Grey((0 + 10 + 20 + 31 + 2) / 4));
    // The right column has no neighbour, so two pixels are averaged: 301 / 2 gives 150. Dividing
    // by 4 would darken the edge.
    EXPECT_EQ(PixelAt(half, 1, 0), Grey((200 + 100 + 1) / 2));
    EXPECT_EQ(PixelAt(half, 0, 1), Grey((255 + 1 + 1) / 2));
    // The corner block holds a single pixel, which passes through unchanged.
    EXPECT_EQ(PixelAt(half, 1, 1), Grey(7));
    EXPECT_TRUE(FourthBytesAreZero(half));
}

TEST(HalveInto, ChannelsAreAveragedApart) {
    // Sums past 255 in one channel must not carry into the next.
    const BmpImage picture = LoadBytes(PictureOf(2, 2, [](std::int32_t x, std::int32_t y) {
        return (x + y) % 2 == 0 ? 0xFF00FFu : 0x00FF01u;
    }));
    BmpImage half;
    picture.halveInto(half);
    EXPECT_EQ(PixelAt(half, 0, 0), 0x808080u); // each channel (2 x 255 + 0 or 2 + 2) / 4
}

TEST(HalveInto, ACheckerboardBecomesItsMiddleGrey) {
    const BmpImage picture = LoadBytes(PictureOf(
        8, 6, [](std::int32_t x, std::int32_t y) { return (x + y) % 2 == 0 ? 0xFFFFFFu : 0u; }));
    BmpImage half;
    picture.halveInto(half);
    for (const std::uint32_t pixel : AllPixels(half)) {
        // Even sides give each block two white and two black pixels: (510 + 2) / 4 = 128, where
        // plain truncation would give 127.
        EXPECT_EQ(pixel, Grey(128));
    }
}

TEST(ImagePyramid, LevelsHalveDownToTheDeepestRoundingUp) {
    const BmpImage picture = LoadBytes(PictureOf(1001, 999, [](std::int32_t x, std::int32_t y) {
        return static_cast<std::uint32_t>(x * 7 + y * 13) & 0xFFFFFF;
    }));
    ImagePyramid pyramid(&picture);
    // Level 0 is the caller's own picture and not a copy.
    EXPECT_EQ(&pyramid.level(0), &picture);
    EXPECT_EQ(pyramid.heldBytes(), 0u); // nothing is made before it is asked for
    const BmpImage& deepest = pyramid.level(ImagePyramid::kDeepestLevel);
    EXPECT_EQ(deepest.width(), 32);  // 1001 -> 501 -> 251 -> 126 -> 63 -> 32
    EXPECT_EQ(deepest.height(), 32); // 999 -> 500 -> 250 -> 125 -> 63 -> 32
    EXPECT_EQ(pyramid.level(2).width(), 251);
    // A level past the deepest, or a pyramid without a picture, gives an empty image and not an
    // error.
    EXPECT_FALSE(pyramid.level(ImagePyramid::kDeepestLevel + 1).hasImage());
    EXPECT_FALSE(ImagePyramid().level(1).hasImage());
}

TEST(ImagePyramid, AllLevelsTakeAThirdOfThePictureAtMost) {
    const BmpImage picture =
        LoadBytes(PictureOf(1024, 768, [](std::int32_t, std::int32_t) { return 0x123456u; }));
    ImagePyramid pyramid(&picture);
    ASSERT_TRUE(pyramid.level(ImagePyramid::kDeepestLevel).hasImage());
    // Level 1 alone takes about a quarter, so passing that mark shows it was kept on the way to
    // the deepest.
    EXPECT_GT(pyramid.heldBytes(), static_cast<std::size_t>(picture.bufferSize()) / 4);
    // The five levels take 1/4 + 1/16 + 1/64 + 1/256 + 1/1024 = 341/1024 of the pixels, just under
    // a third.
    EXPECT_LE(pyramid.heldBytes(), static_cast<std::size_t>(picture.bufferSize()) / 3);
}

TEST(ImagePyramid, TheLevelToDrawFromIsTheSmallestNotSmallerThanTheZoom) {
    struct Case {
        double zoom;
        int level;
    };
    // Level n is drawn at 1/2^n. A zoom of 1/3 takes level 1, as 1/2 is still enough and 1/4 is
    // not; 2/3 has to stay at level 0. Below 1/32 the deepest level serves.
    for (const Case& c : {Case{4, 0}, Case{1, 0}, Case{2.0 / 3, 0}, Case{0.5, 1}, Case{1.0 / 3, 1},
                          Case{0.25, 2}, Case{1.0 / 6, 2}, Case{0.125, 3}, Case{1.0 / 24, 4},
                          Case{1.0 / 32, 5}, Case{1.0 / 1000, 5}}) {
        EXPECT_EQ(ImagePyramid::levelForZoom(c.zoom), c.level) << c.zoom;
    }
}

} // namespace
