// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "Os2Icon.h"

#include "DecodeFixtures.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// Builds small OS/2 icon and pointer files in memory, reads them with Os2Icon::read and checks the
// pixels that come out. The mask bitmap is twice as high as the icon, with one half for XOR and
// one for AND. A colour icon is drawn from its own picture and ApplyIconMask then clears the
// pixels the AND half marks, so the picture has to be decoded first; a black and white one is
// drawn by DecodeMonochromeIcon from the mask alone. The remaining tests hand over rows of the
// wrong size and damaged files, which must be refused.
constexpr std::int32_t kWidth = 8, kHeight = 4;

// Set along diagonals: x = 0, 3, 6 in the top row and 2, 5 in the next, so a shift by one row or
// column shows.
bool XorBit(std::int32_t x, std::int32_t y) {
    return (x + y) % 3 == 0;
}
// Transparent: the top-left corner and the right column.
bool AndBit(std::int32_t x, std::int32_t y) {
    return (x < 3 && y < 2) || x == kWidth - 1;
}

// Each pixel has its own colour and no channel spills into the next: red is 16 (x + 1), green 16
// (y + 1), blue 0x20 + x, so (7, 3) gives 0x804027. The alpha byte stays 0, and the tests add it
// where they expect an opaque pixel.
std::uint32_t Colour(std::int32_t x, std::int32_t y) {
    return static_cast<std::uint32_t>(0x100000 * (x + 1) + 0x1000 * (y + 1) + 0x20 + x);
}

// One bit per pixel with black and white as palette, and 2 x 4 = 8 rows for an icon 4 high, as the
// XOR and AND halves share one bitmap.
Os2Bitmap Mask(std::uint16_t signature) {
    return {signature,
            kWidth,
            2 * kHeight,
            1,
            {0x000000, 0xFFFFFF},
            IconMaskBits(kWidth, kHeight, XorBit, AndBit)};
}

Os2Bitmap ColourPicture(std::uint16_t signature) {
    return {signature, kWidth, kHeight, 24, {}, Rows24BottomUp(kWidth, kHeight, Colour)};
}

// The colour picture's stored rows (24 bits, bottom first) as the reader would decode them: row 0
// the top, all opaque.
Bytes DecodeColour(const Bytes& file, std::uint32_t pixelOffset) {
    Bytes block;
    // Rows are padded to a multiple of 4 bytes; 8 pixels take 24, so here no padding is added.
    const std::size_t stride = (3 * kWidth + 3) / 4 * 4;
    for (std::int32_t y = 0; y < kHeight; ++y) {
        const std::size_t row = pixelOffset + static_cast<std::size_t>(kHeight - 1 - y) * stride;
        for (std::int32_t x = 0; x < kWidth; ++x) {
            const std::size_t at = row + 3 * static_cast<std::size_t>(x);
            block.insert(block.end(), {file[at], file[at + 1], file[at + 2], 0xFF});
        }
    }
    return block;
}

// Gives the pixel as 0xAARRGGBB; y counts the block's rows, which is the picture's row only in a
// top-down block. The bytes are widened to unsigned first, as a shift by 24 could otherwise reach
// the sign bit of an int.
std::uint32_t PixelAt(const Bytes& block, std::int32_t x, std::int32_t y) {
    const std::size_t at = 4 * static_cast<std::size_t>(y * kWidth + x);
    return block[at] | (std::uint32_t{block[at + 1]} << 8) | (std::uint32_t{block[at + 2]} << 16) |
           (std::uint32_t{block[at + 3]} << 24);
}

TEST(Os2Icon, GivesAColourIconsPartsAndMakesItsAndMaskTransparent) {
    const Os2File file =
        BuildOs2File({Mask(kSignatureColourIcon), ColourPicture(kSignatureColourIcon)});
    std::string refusal;
    const auto icon = Os2Icon::read(file.bytes, 0, refusal);
    ASSERT_TRUE(icon) << refusal;
    EXPECT_EQ(icon->width, kWidth);
    EXPECT_EQ(icon->height, kHeight);
    // Must hold before the colour part is reached through its pointer below.
    ASSERT_TRUE(icon->isColour());
    EXPECT_EQ(icon->colour->offset, file.bitmapOffsets[1]);
    EXPECT_EQ(icon->colour->pixelOffset, file.pixelOffsets[1]);
    EXPECT_EQ(icon->colour->bitCount, 24);
    EXPECT_EQ(icon->xorRows, file.pixelOffsets[0]);
    // The XOR rows are stored first. Each has 8 bits padded to 4 bytes, so the AND rows start 4 x
    // 4 = 16 bytes later.
    EXPECT_EQ(icon->andRows, file.pixelOffsets[0] + 4 * kHeight);

    Bytes block = DecodeColour(file.bytes, icon->colour->pixelOffset);
    ASSERT_TRUE(ApplyIconMask(file.bytes, *icon, DecodedRows::packed(block, kWidth, kHeight)));
    for (std::int32_t y = 0; y < kHeight; ++y) {
        for (std::int32_t x = 0; x < kWidth; ++x) {
            // A masked pixel loses its colour along with its alpha: all four bytes become 0.
            EXPECT_EQ(PixelAt(block, x, y), AndBit(x, y) ? 0u : 0xFF000000 | Colour(x, y))
                << x << "," << y;
        }
    }
}

TEST(Os2Icon, DrawsABlackAndWhiteIconFromItsXorMaskWithItsAndMaskTransparent) {
    for (const std::uint16_t signature : {kSignatureIcon, kSignaturePointer}) {
        const Os2File file = BuildOs2File({Mask(signature)});
        std::string refusal;
        const auto icon = Os2Icon::read(file.bytes, 0, refusal);
        ASSERT_TRUE(icon) << refusal;
        EXPECT_FALSE(icon->isColour());
        Bytes block(4 * kWidth * kHeight, 0xEE);
        // Stored bottom-up in the block, as the image model keeps it.
        ASSERT_TRUE(DecodeMonochromeIcon(file.bytes, *icon,
                                         DecodedRows::packed(block, kWidth, kHeight, true)));
        for (std::int32_t y = 0; y < kHeight; ++y) {
            for (std::int32_t x = 0; x < kWidth; ++x) {
                // The AND bit is asked first and wins: at (0, 0) both bits are set, and the pixel
                // is transparent, not white.
                const std::uint32_t expected = AndBit(x, y)   ? 0u
                                               : XorBit(x, y) ? 0xFFFFFFFF
                                                              : 0xFF000000;
                // The block is bottom-up, so the picture's row y is the block's row 3 - y.
                EXPECT_EQ(PixelAt(block, x, kHeight - 1 - y), expected) << x << "," << y;
            }
        }
    }
}

// Both functions compare the rows' size with the icon's before they write: one row too many, or
// one column too few, gives false and leaves each byte at 0xEE.
TEST(Os2Icon, LeavesRowsOfAnotherSizeAlone) {
    const Os2File file = BuildOs2File({Mask(kSignatureIcon)});
    std::string refusal;
    const auto icon = Os2Icon::read(file.bytes, 0, refusal);
    ASSERT_TRUE(icon);
    Bytes block(4 * kWidth * (kHeight + 1), 0xEE);
    EXPECT_FALSE(ApplyIconMask(file.bytes, *icon, DecodedRows::packed(block, kWidth, kHeight + 1)));
    EXPECT_FALSE(
        DecodeMonochromeIcon(file.bytes, *icon, DecodedRows::packed(block, kWidth - 1, 2)));
    EXPECT_EQ(block, Bytes(block.size(), 0xEE));
}

// The file comes from a function, so it is built when its test runs and each case can damage its
// own copy.
struct BrokenIcon {
    std::string name;
    std::function<Os2File()> make;
    std::string refusal; // how the refusal begins
};

class BrokenIcons : public testing::TestWithParam<BrokenIcon> {};

TEST_P(BrokenIcons, AreRefusedWithTheValuesFound) {
    std::string refusal;
    EXPECT_FALSE(Os2Icon::read(GetParam().make().bytes, 0, refusal));
    // Only the beginning is compared, so a case may leave out the end of a longer message.
    EXPECT_EQ(refusal.rfind(GetParam().refusal, 0), 0u) << refusal;
}

// In a sound file with one mask, the headers and the two palette entries take 14 + 12 + 6 = 32
// bytes and the rows 2 x 16 = 32, 64 in all; without its last byte it has 63. A colour picture's
// header is expected straight after the mask's palette, which is why a missing one is reported at
// 32.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenIcons,
    testing::Values(
        BrokenIcon{.name = "MaskOfFourBits",
                   .make =
                       [] {
                           Os2Bitmap mask = Mask(kSignatureIcon);
                           mask.bitCount = 4;
                           // Sixteen entries are the full palette of 4 bits, so the palette gives
                           // no second reason to refuse.
                           mask.palette.resize(16);
                           return BuildOs2File({mask});
                       },
                   .refusal = "the IC mask at 0 is 8 x 8 pixels of 4 bits with compression 0, not "
                              "an uncompressed 1-bit bitmap of even height"},
        BrokenIcon{.name = "MaskOfOddHeight",
                   .make =
                       [] {
                           Os2Bitmap mask = Mask(kSignaturePointer);
                           // An odd height cannot be split into two equal halves. Only the header
                           // changes; the stored rows stay as they were.
                           mask.height = 7;
                           return BuildOs2File({mask});
                       },
                   .refusal = "the PT mask at 0 is 8 x 7 pixels of 1 bits with compression 0, not "
                              "an uncompressed 1-bit bitmap of even height"},
        BrokenIcon{.name = "MaskRowsCutShort",
                   .make =
                       [] {
                           Os2File file = BuildOs2File({Mask(kSignatureIcon)});
                           file.bytes.resize(file.bytes.size() - 1);
                           return file;
                       },
                   .refusal = "the IC mask's rows at 32 run past the file's end (64 of 63 bytes)"},
        BrokenIcon{.name = "ColourPictureOfAnotherSize",
                   .make =
                       [] {
                           Os2Bitmap colour = ColourPicture(kSignatureColourPointer);
                           colour.height = kHeight + 1;
                           return BuildOs2File({Mask(kSignatureColourPointer), colour});
                       },
                   .refusal = "the CP colour picture is 8 x 5 pixels, its mask's half 8 x 4"},
        BrokenIcon{.name = "ColourHeaderMissing",
                   .make = [] { return BuildOs2File({Mask(kSignatureColourIcon)}); },
                   .refusal = "the CI colour picture: the bitmap header at 32 "},
        BrokenIcon{.name = "NotAnIcon",
                   .make =
                       [] {
                           Os2Bitmap mask = Mask(kSignatureBitmap);
                           return BuildOs2File({mask});
                       },
                   .refusal = "the bitmap at 0 is not an icon or pointer (BM)"}),
    [](const auto& info) { return info.param.name; });

} // namespace
