// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "RowPacker.h"

#include "BmpBuilder.h"
#include "PeerReading.h"
#include "TempFolder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

// 32-bit pixels (blue, green, red, fourth) of 0x00RRGGBB colours, with a fourth byte that must
// not be written.
Bytes PixelsOf(const std::vector<std::uint32_t>& colours) {
    Bytes bytes;
    for (const std::uint32_t c : colours) {
        // The lowest byte goes first: 0x123456 becomes 56 34 12 in hex, followed by the fourth
        // byte.
        bytes.insert(bytes.end(), {static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(c >> 8),
                                   static_cast<std::uint8_t>(c >> 16), 0x5A});
    }
    return bytes;
}

struct PixelCase {
    std::string name;
    PixelPacking packing;
    std::vector<std::uint32_t> colours;
    // The whole row as it should stand in the file, padding included.
    Bytes stored;
};

class PixelRowPacking : public testing::TestWithParam<PixelCase> {};

// Packs one row into a buffer larger than it needs and checks the size returned, the bytes and
// that nothing was written after them.
TEST_P(PixelRowPacking, StoresEachPixelAndPadsTheRowWithZeros) {
    const PixelCase& c = GetParam();
    const Bytes pixels = PixelsOf(c.colours);
    // Filled with 0xEE rather than 0, so that padding the packer wrote can be told from bytes it
    // never touched.
    Bytes out(64, 0xEE);
    const auto size =
        PackPixelRow(c.packing, pixels.data(), static_cast<std::int32_t>(c.colours.size()), out);
    ASSERT_TRUE(size);
    EXPECT_EQ(*size, c.stored.size());
    EXPECT_EQ(Bytes(out.begin(), out.begin() + static_cast<long>(*size)), c.stored);
    // The first byte after the row must be untouched, which catches a packer that pads too far.
    EXPECT_EQ(out[*size], 0xEE);
}

// Rows are padded to a multiple of 4 bytes: one 24-bit pixel is 3 bytes and 1 zero, two are 6 and
// 2, and four fill 12 exactly. Sixteen-bit values are stored low byte first, so full red in 5-5-5,
// 31 << 10 = 0x7C00, appears as 00 7C. In 5-6-5 green has 64 levels: 0x81 is 129 x 63 / 255 =
// 31.9, rounded to level 32, and 32 << 5 = 0x0400.
INSTANTIATE_TEST_SUITE_P(
    Table, PixelRowPacking,
    testing::Values(PixelCase{.name = "Bgr24OnePixel",
                              .packing = PixelPacking::Bgr24,
                              .colours = {0x123456},
                              .stored = {0x56, 0x34, 0x12, 0}},
                    PixelCase{.name = "Bgr24TwoPixels",
                              .packing = PixelPacking::Bgr24,
                              .colours = {0x010203, 0xA0B0C0},
                              .stored = {3, 2, 1, 0xC0, 0xB0, 0xA0, 0, 0}},
                    PixelCase{.name = "Bgr24FourPixelsNoPadding",
                              .packing = PixelPacking::Bgr24,
                              .colours = {1, 2, 3, 4},
                              .stored = {1, 0, 0, 2, 0, 0, 3, 0, 0, 4, 0, 0}},
                    PixelCase{.name = "Rgb555RedGreenBlue",
                              .packing = PixelPacking::Rgb555,
                              .colours = {0xFF0000, 0x00FF00, 0x0000FF},
                              .stored = {0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0, 0}},
                    PixelCase{.name = "Rgb565RedGreenBlueWhite",
                              .packing = PixelPacking::Rgb565,
                              .colours = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF},
                              .stored = {0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0xFF, 0xFF}},
                    // 7 and 5 are nearer level 1 (8.2) than level 0, where 7 >> 3 would put them.
                    PixelCase{.name = "Rgb555RoundsToTheNearestLevel",
                              .packing = PixelPacking::Rgb555,
                              .colours = {0x070505},
                              .stored = {0x21, 0x04, 0, 0}},
                    PixelCase{.name = "Rgb565GreenOf64Levels",
                              .packing = PixelPacking::Rgb565,
                              .colours = {0x000300, 0x008100},
                              .stored = {0x20, 0x00, 0x00, 0x04}}),
    [](const auto& info) { return info.param.name; });

TEST(RowPacker, SixteenBitLevelsComeBackFromTheirEightBitReading) {
    // A file's 5- or 6-bit value v reads as the nearest byte to 255 v / largest; written again it
    // must be v.
    for (const auto& [packing, shift, largest] :
         {std::tuple{PixelPacking::Rgb555, 10, 31}, std::tuple{PixelPacking::Rgb565, 5, 63}}) {
        for (int v = 0; v <= largest; ++v) {
            // Adding half of the divisor rounds to the nearest byte. For v = 1 of 31 this is (255
            // + 15) / 31 = 8, and 8 x 31 / 255 = 0.97 rounds back to 1, where 8 cut down rather
            // than rounded would give 0.
            const int byte = (255 * v + largest / 2) / largest;
            // Just one channel is set: red for 5-5-5 and green for 5-6-5, the one with 64 levels.
            // The shift in the table is where that channel sits in the stored value.
            const Bytes pixel = PixelsOf({static_cast<std::uint32_t>(
                (packing == PixelPacking::Rgb555 ? byte << 16 : byte << 8))});
            Bytes out(4);
            ASSERT_TRUE(PackPixelRow(packing, pixel.data(), 1, out));
            // Puts the two stored bytes together, low byte first, and takes out the channel under
            // test.
            EXPECT_EQ(((out[0] | out[1] << 8) >> shift) & largest, v);
        }
    }
}

struct IndexCase {
    std::string name;
    // Bits for each index: 1, 4 or 8 in this table.
    int bits;
    Bytes indices;
    Bytes stored;
};

class IndexRowPacking : public testing::TestWithParam<IndexCase> {};

// Packs palette indices of 1, 4 or 8 bits and checks their order within a byte, the zero padding
// and the byte after the row.
TEST_P(IndexRowPacking, PutsTheLeftmostPixelInTheHighestBits) {
    const IndexCase& c = GetParam();
    Bytes out(16, 0xEE);
    const auto size = PackIndexRow(c.bits, c.indices, out);
    // Tests that there is a size, not that it is above zero: an empty row succeeds with size 0 and
    // so differs from a refusal.
    ASSERT_TRUE(size);
    EXPECT_EQ(Bytes(out.begin(), out.begin() + static_cast<long>(*size)), c.stored);
    EXPECT_EQ(out[*size], 0xEE);
}

// In OneBit the first eight indices, 1 0 1 1 0 0 0 1, make 0xB1. The ninth goes into the top bit
// of the next byte, 0x80, and two zero bytes complete the four. Indices 3 and 2 at one bit keep
// only their lowest bit, 1 and 0, so extra bits cannot spill into the neighbouring pixels.
INSTANTIATE_TEST_SUITE_P(
    Table, IndexRowPacking,
    testing::Values(IndexCase{.name = "OneBit",
                              .bits = 1,
                              .indices = {1, 0, 1, 1, 0, 0, 0, 1, 1},
                              .stored = {0xB1, 0x80, 0, 0}},
                    IndexCase{.name = "OneBitIgnoresHigherBits",
                              .bits = 1,
                              .indices = {3, 2},
                              .stored = {0x80, 0, 0, 0}},
                    IndexCase{.name = "OneBit33Pixels",
                              .bits = 1,
                              .indices = Bytes(33, 1),
                              .stored = {0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0, 0, 0}},
                    IndexCase{.name = "FourBitsOddWidth",
                              .bits = 4,
                              .indices = {0xA, 0x3, 0xF},
                              .stored = {0xA3, 0xF0, 0, 0}},
                    IndexCase{.name = "FourBitsEightPixels",
                              .bits = 4,
                              .indices = {1, 2, 3, 4, 5, 6, 7, 8},
                              .stored = {0x12, 0x34, 0x56, 0x78}},
                    IndexCase{.name = "EightBitsFivePixels",
                              .bits = 8,
                              .indices = {9, 8, 7, 6, 255},
                              .stored = {9, 8, 7, 6, 255, 0, 0, 0}},
                    IndexCase{.name = "EmptyRow", .bits = 8, .indices = {}, .stored = {}}),
    [](const auto& info) { return info.param.name; });

TEST(RowPacker, RefusesWhatDoesNotFitAndWritesNothing) {
    const Bytes pixels = PixelsOf({1, 2, 3});
    Bytes out(12, 0xEE);
    // Three 24-bit pixels take 9 bytes, padded to 12, which is all that out holds. A last argument
    // of 1 leaves too little room, while 0 on the next line fits exactly.
    EXPECT_FALSE(PackPixelRow(PixelPacking::Bgr24, pixels.data(), 3, out, 1));
    EXPECT_EQ(PackPixelRow(PixelPacking::Bgr24, pixels.data(), 3, out, 0), 12u);
    Bytes small(7, 0xEE);
    // Nine 4-bit indices need 5 bytes, but 8 with padding, so a buffer of 7 is one short. The
    // padding counts towards the room needed.
    EXPECT_FALSE(PackIndexRow(4, Bytes(9, 1), small));
    // The last argument, 8, is larger than the 7-byte buffer itself. Subtracting it from the size
    // in unsigned arithmetic would wrap to a huge number, so this case needs its own check.
    EXPECT_FALSE(PackIndexRow(8, Bytes(1, 1), small, 8));
    // A refusal must come before the first write, so no part of a row may be left in the buffer.
    EXPECT_TRUE(std::all_of(small.begin(), small.end(), [](std::uint8_t b) { return b == 0xEE; }));
    EXPECT_FALSE(PackIndexRow(2, Bytes(4, 1), out)); // 2 bits: not written here
}

// A 13 x 5 picture in each uncompressed form, read back by Tavrio, Pillow and ImageMagick.
TEST(RowPacker, WholeFilesReadBackAsWrittenInTavrioPillowAndImageMagick) {
    // A width of 13 makes every form need padding: 39 bytes grow to 40 at 24 bits, 26 to 28 at 16,
    // 13 to 16 at 8, 7 to 8 at 4 and 2 to 4 at 1.
    constexpr std::int32_t width = 13, height = 5;
    // The pixels, top row first; the first 256 are also the palette of the 8-bit form.
    std::vector<std::uint32_t> colours;
    for (std::int32_t i = 0; i < 256; ++i) {
        // The multiplier is odd, so different values of i stay different in the low 24 bits and
        // the palette has no duplicates. A wrong index therefore shows up as a wrong colour.
        colours.push_back((static_cast<std::uint32_t>(i) * 0x9E3779B1u) & 0xFFFFFF);
    }
    const TempFolder folder;
    const bool peers = PeersPresent();
    struct Form {
        std::string name;
        int bits;
        // Empty for the forms that store palette indices, which go through PackIndexRow instead.
        std::optional<PixelPacking> packing;
    };
    for (const Form& form :
         {Form{"24", 24, PixelPacking::Bgr24}, Form{"16", 16, PixelPacking::Rgb555},
          Form{"16-565", 16, PixelPacking::Rgb565}, Form{"8", 8, std::nullopt},
          Form{"4", 4, std::nullopt}, Form{"1", 1, std::nullopt}}) {
        SCOPED_TRACE(form.name);
        BmpLayout layout;
        layout.width = width;
        layout.height = height;
        layout.bitCount = static_cast<std::uint16_t>(form.bits);
        std::vector<std::uint32_t> expected;
        // Used again for each row without clearing, which relies on the packer writing the padding
        // too.
        Bytes row(static_cast<std::size_t>(PackedRowSize(width, form.bits)));
        for (std::int32_t stored = 0; stored < height; ++stored) {
            // The file stores the bottom row first, while colours has the top row first: stored
            // row 0 is picture row 4.
            const std::int32_t y = height - 1 - stored;
            const auto first = colours.begin() + y * width;
            if (form.packing) {
                // The inner braces make a vector from the two iterators, which is the 13 colours
                // of this row.
                const Bytes pixels = PixelsOf({first, first + width});
                ASSERT_TRUE(PackPixelRow(*form.packing, pixels.data(), width, row));
            } else {
                Bytes indices;
                for (std::int32_t x = 0; x < width; ++x) {
                    // Indices run through the palette and wrap at its size: at 4 bits pixel 16
                    // uses colour 0 again. The expected colours below use the same formula, so the
                    // two must change together.
                    indices.push_back(
                        static_cast<std::uint8_t>((x + y * width) % (1 << form.bits)));
                }
                ASSERT_TRUE(PackIndexRow(form.bits, indices, row));
            }
            layout.pixels.insert(layout.pixels.end(), row.begin(), row.end());
        }
        for (std::int32_t y = 0; y < height; ++y) {
            for (std::int32_t x = 0; x < width; ++x) {
                const std::uint32_t c = colours[static_cast<std::size_t>(y * width + x)];
                // Gives the byte a channel reads as after being stored: the nearest level, then
                // the nearest byte to that level. With 31 as the largest level, 200 goes to level
                // 24 and comes back as 197.
                const auto level = [](std::uint32_t v, int largest) {
                    return static_cast<std::uint32_t>(
                        (255 * ((v * largest + 127) / 255) + largest / 2) / largest);
                };
                if (form.name == "24") {
                    expected.push_back(c);
                } else if (form.bits == 16) {
                    const int green = form.name == "16" ? 31 : 63;
                    expected.push_back(level(c >> 16, 31) << 16 |
                                       level((c >> 8) & 255, green) << 8 | level(c & 255, 31));
                } else {
                    expected.push_back(
                        colours[static_cast<std::size_t>((x + y * width) % (1 << form.bits))]);
                }
            }
        }
        // A 16-bit BMP without masks means 5-5-5, so only the 5-6-5 form has to state its masks.
        if (form.name == "16-565") {
            layout.compression = kCompressionBitFields;
            layout.masks = {0xF800, 0x07E0, 0x001F};
        }
        if (form.bits <= 8) {
            // Exactly as many colours as the indices can name: 2, 16 or 256.
            layout.palette.assign(colours.begin(), colours.begin() + (1 << form.bits));
        }
        const Bytes file = BuildBmp(layout);
        // The project's own reader is held to exact values, even at 16 bits. The tolerance below
        // is for the other programs only.
        EXPECT_EQ(AllPixels(LoadBytes(file)), expected);
        if (peers) {
            const auto path = folder.write("picture.bmp", file);
            // Pillow and ImageMagick widen 5 and 6 bits their own ways, by a level or two.
            const int tolerance = form.bits == 16 ? 4 : 0;
            for (const auto& reading : {PillowReading(path), ImageMagickReading(path)}) {
                // A program that refused the file gives an empty reading, which fails here before
                // the loop could index past its end.
                ASSERT_EQ(reading.size(), expected.size());
                for (std::size_t i = 0; i < expected.size(); ++i) {
                    // Compared one channel at a time, because a small difference in red would be a
                    // huge one in the whole number.
                    for (const int shift : {0, 8, 16}) {
                        EXPECT_NEAR(static_cast<int>((reading[i] >> shift) & 255),
                                    static_cast<int>((expected[i] >> shift) & 255), tolerance);
                    }
                }
            }
        }
    }
    // Comes last so that the checks with the project's own reader have run in any case. The test
    // is then reported as skipped rather than passed.
    if (!peers) {
        GTEST_SKIP() << "needs ImageMagick (/usr/bin/convert) and python3-pil";
    }
}

} // namespace
