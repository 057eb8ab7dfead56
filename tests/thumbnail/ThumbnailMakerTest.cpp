// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ThumbnailMaker.h"

#include "BmpFixtures.h"

#include <gtest/gtest.h>

namespace {

TEST(ThumbnailSize, TheLongerSideScaledToTheSizeNeverEnlarged) {
    const struct {
        std::int32_t width, height, size;
        ThumbnailSize expected;
    } cases[] = {
        {.width = 8000, .height = 8000, .size = 256, .expected = {256, 256}},
        {.width = 1000, .height = 10, .size = 256, .expected = {256, 3}},
        {.width = 10, .height = 1000, .size = 128, .expected = {1, 128}},
        {.width = 10000, .height = 1, .size = 256, .expected = {256, 1}},
        {.width = 300, .height = 200, .size = 256, .expected = {256, 171}},
        {.width = 100, .height = 50, .size = 256, .expected = {100, 50}},
        {.width = 256, .height = 256, .size = 256, .expected = {256, 256}},
        {.width = 1, .height = 1, .size = 1, .expected = {1, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ThumbnailSizeOf(c.width, c.height, c.size), c.expected)
            << c.width << " x " << c.height << " at " << c.size;
    }
}

BmpImage ThumbnailOf(const Bytes& file, std::int32_t size) {
    const BmpFile reader(ToBlock(file));
    std::string why;
    BmpImage thumbnail = MakeThumbnail(reader, size, why);
    EXPECT_TRUE(thumbnail.hasImage()) << why;
    return thumbnail;
}

// The same picture in every form the reader takes a band at a time or as a stream gives the same
// thumbnail, the right way up.
TEST(MakeThumbnail, EveryFormGivesTheSameThumbnailTheRightWayUp) {
    // 8 x 4 over kPalette4: the left half's top rows red, the rest blue, a green bottom row.
    const auto index = [](std::int32_t x, std::int32_t y) -> std::uint8_t {
        return y == 3 ? 2 : (x < 4 && y < 2 ? 1 : 3);
    };
    std::vector<Bytes> indexRows; // bottom first
    for (std::int32_t y = 3; y >= 0; --y) {
        Bytes row;
        for (std::int32_t x = 0; x < 8; ++x) {
            row.push_back(index(x, y));
        }
        indexRows.push_back(row);
    }
    Bytes stream; // RLE8: each stored row as runs, bottom first
    for (const Bytes& row : indexRows) {
        for (std::size_t x = 0; x < row.size(); x += 4) {
            stream.insert(stream.end(), {4, row[x]});
        }
        stream.insert(stream.end(), {0, 0});
    }
    stream.insert(stream.end(), {0, 1});
    BmpLayout topDown = Indexed8Layout(8, 4, {indexRows.rbegin(), indexRows.rend()});
    topDown.height = -4;
    const Bytes forms[] = {
        BuildBmp(Indexed8Layout(8, 4, indexRows)),
        BuildBmp(topDown),
        BuildBmp(Rle8Layout(8, 4, stream)),
        PictureOf(8, 4, [&](std::int32_t x, std::int32_t y) { return kPalette4[index(x, y)]; }),
    };
    for (std::size_t i = 0; i < std::size(forms); ++i) {
        const BmpImage thumbnail = ThumbnailOf(forms[i], 2);
        ASSERT_EQ(thumbnail.width(), 2) << i;
        ASSERT_EQ(thumbnail.height(), 1) << i;
    }
    for (std::size_t i = 0; i < std::size(forms); ++i) {
        const BmpImage thumbnail = ThumbnailOf(forms[i], 4);
        ASSERT_EQ(thumbnail.width(), 4) << i;
        ASSERT_EQ(thumbnail.height(), 2) << i;
        EXPECT_EQ(PixelAt(thumbnail, 0, 0), 0xFF0000u) << i;
        EXPECT_EQ(PixelAt(thumbnail, 3, 0), 0x0000FFu) << i;
        // Blue above green: (0, 0, 255) and (0, 255, 0) averaged.
        EXPECT_EQ(PixelAt(thumbnail, 0, 1), 0x008080u) << i;
        EXPECT_EQ(PixelAt(thumbnail, 3, 1), 0x008080u) << i;
        EXPECT_FALSE(thumbnail.hasAlpha()) << i;
    }
}

TEST(MakeThumbnail, KeepsVisibleAlphaAndOnlyThat) {
    const Bytes half = AlphaPicture(4, 4, [](std::int32_t x, std::int32_t) {
        return x < 2 ? 0x00FF0000u : 0xFF0000FFu; // transparent red, opaque blue
    });
    const BmpImage thumbnail = ThumbnailOf(half, 1);
    ASSERT_TRUE(thumbnail.hasAlpha());
    const std::uint8_t* pixel = thumbnail.pixelAddress(0, 0);
    EXPECT_EQ(pixel[0], 255); // blue alone: the red lends nothing
    EXPECT_EQ(pixel[2], 0);
    EXPECT_EQ(pixel[3], 128);
    // A mask that no pixel uses: opaque, as the window reads it.
    const Bytes unused = AlphaPicture(4, 4, [](std::int32_t, std::int32_t) { return 0x00FF0000u; });
    const BmpImage opaque = ThumbnailOf(unused, 2);
    EXPECT_FALSE(opaque.hasAlpha());
    EXPECT_EQ(PixelAt(opaque, 1, 1), 0xFF0000u);
}

TEST(MakeThumbnail, TellsWhyARefusedFileHasNone) {
    Bytes notBmp = {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const BmpFile reader(ToBlock(notBmp));
    std::string why;
    EXPECT_FALSE(MakeThumbnail(reader, 256, why).hasImage());
    EXPECT_EQ(why, reader.refusal());
    EXPECT_FALSE(why.empty());
}

} // namespace
