// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ExactPalette.h"

#include "ColourCensus.h"
#include "TestPicture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <string>

namespace {

// Checks how ExactPalette turns a list of at most a given number of colours into palette entries,
// and how it maps pixels to them without loss. The tests run in the order a caller would: CensusOf
// collects a picture's colours, ExactPalette::make builds a palette from them, with or without a
// source palette, and IndicesOf maps the picture row by row. Both make and mapRow can refuse, so
// the tests look at their results before using entries or indices.
std::vector<Colour> CensusOf(const TestPicture& picture, FourthByte fourth) {
    ColourCensus census(256, fourth);
    census.addRows(picture.rows());
    return census.colours();
}

// Every pixel's index, top row first; empty when a row would not map.
std::vector<std::uint8_t> IndicesOf(const ExactPalette& palette, const TestPicture& picture) {
    std::vector<std::uint8_t> indices(static_cast<std::size_t>(picture.width) * picture.height);
    for (std::int32_t y = 0; y < picture.height; ++y) {
        if (!palette.mapRow(picture.row(y), picture.width,
                            indices.data() + static_cast<std::size_t>(y) * picture.width)) {
            // An empty list stands for a refused row, which callers can tell from success because
            // the pictures here have at least one pixel.
            return {};
        }
    }
    return indices;
}

// A sprite of 5 colours whose source palette has 8 entries: index 7 the transparent colour's
// place (unused), 6 a repeat of entry 2, and entry 0 unused.
const std::vector<Colour> kSourcePalette = {MakeColour(1, 1, 1),    MakeColour(250, 0, 0),
                                            MakeColour(0, 250, 0),  MakeColour(0, 0, 250),
                                            MakeColour(90, 90, 90), MakeColour(255, 255, 0),
                                            MakeColour(0, 250, 0),  MakeColour(255, 0, 255)};

TestPicture Sprite() {
    return TestPicture(13, 9, [](std::int32_t x, std::int32_t y) {
        // The index runs from 1 to 5 only, so entries 0 and 7 never appear, and entry 6 only in
        // that it has the same colour as entry 2.
        return kSourcePalette[static_cast<std::size_t>(1 + (x + 2 * y) % 5)];
    });
}

TEST(ExactPalette, WithoutASourceTheColoursComeInAscendingOrderWhereverTheyLie) {
    const TestPicture picture(31, 17, [](std::int32_t x, std::int32_t y) {
        // Makes blocks 4 pixels wide and 6 high. With x / 4 from 0 to 7 and y / 6 from 0 to 2, the
        // number runs from 0 to 23 without repeats, so there are 24 colours.
        return Distinct(static_cast<std::uint32_t>((x / 4) * 3 + y / 6));
    });
    // The same picture turned half round: same colours, met in another order.
    const TestPicture turned(
        31, 17, [&](std::int32_t x, std::int32_t y) { return picture.at(30 - x, 16 - y); });
    const auto a =
        ExactPalette::make(CensusOf(picture, FourthByte::Padding), 256, FourthByte::Padding);
    const auto b =
        ExactPalette::make(CensusOf(turned, FourthByte::Padding), 256, FourthByte::Padding);
    // Both must exist before they are dereferenced below.
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(a->fromSource());
    // The census lists colours as they are met, so the two lists differ in order; equal entries
    // show that make does not pass that order on.
    EXPECT_EQ(a->entries(), b->entries());
    EXPECT_TRUE(std::is_sorted(a->entries().begin(), a->entries().end()));
    const auto indices = IndicesOf(*a, picture);
    // An empty list here means that a row was refused, and the loop below would then read past its
    // end.
    ASSERT_FALSE(indices.empty());
    for (std::int32_t y = 0; y < picture.height; ++y) {
        for (std::int32_t x = 0; x < picture.width; ++x) {
            EXPECT_EQ(a->entries()[indices[static_cast<std::size_t>(y * picture.width + x)]],
                      picture.at(x, y));
        }
    }
}

TEST(ExactPalette, ASourcePaletteHoldingEveryColourIsKeptEntryForEntry) {
    const TestPicture sprite = Sprite();
    const auto palette = ExactPalette::make(CensusOf(sprite, FourthByte::Padding), 256,
                                            FourthByte::Padding, kSourcePalette);
    ASSERT_TRUE(palette);
    EXPECT_TRUE(palette->fromSource());
    // The unused entries and the repeated one stay as well: dropping any of the 8 would shift the
    // indices behind it.
    EXPECT_EQ(palette->entries(), kSourcePalette);
    // Index N of the source stays N; a repeated colour takes its first entry.
    const auto indices = IndicesOf(*palette, sprite);
    for (std::int32_t y = 0; y < sprite.height; ++y) {
        for (std::int32_t x = 0; x < sprite.width; ++x) {
            // The pixel at 1, 0 has the colour that entries 2 and 6 share, and must get 2.
            EXPECT_EQ(indices[static_cast<std::size_t>(y * sprite.width + x)], 1 + (x + 2 * y) % 5);
        }
    }
}

TEST(ExactPalette, TheSourcesReservedBytesAreNotComparedWithoutAlphaAndAreKept) {
    std::vector<Colour> source = kSourcePalette;
    for (std::size_t i = 0; i < source.size(); ++i) {
        // Puts the numbers 1 to 8 into the fourth bytes. The census clears that byte when it is
        // padding, so comparing whole values would find none of the sprite's colours in this
        // source.
        source[i] |= static_cast<Colour>(i + 1) << 24;
    }
    const auto palette = ExactPalette::make(CensusOf(Sprite(), FourthByte::Padding), 256,
                                            FourthByte::Padding, source);
    ASSERT_TRUE(palette);
    EXPECT_TRUE(palette->fromSource());
    // The entries must equal the source with its fourth bytes, so they are ignored for matching
    // but not cleared in the result.
    EXPECT_EQ(palette->entries(), source);
}

TEST(ExactPalette, UsedEntriesOnlyInTheSourcesOrderWhenAskedOrWhenTheWholeDoesNotFit) {
    const std::vector<Colour> used = {kSourcePalette[1], kSourcePalette[2], kSourcePalette[3],
                                      kSourcePalette[4], kSourcePalette[5]};
    const auto colours = CensusOf(Sprite(), FourthByte::Padding);
    // Here all 8 entries would fit in 256, so it is UsedOnly that drops the unused and repeated
    // ones.
    const auto asked = ExactPalette::make(colours, 256, FourthByte::Padding, kSourcePalette,
                                          SourceEntries::UsedOnly);
    // A capacity of 6 is too small for the 8 source entries but enough for the 5 used ones, so
    // make falls back to those and still counts as taken from the source.
    const auto small = ExactPalette::make(colours, 6, FourthByte::Padding, kSourcePalette);
    ASSERT_TRUE(asked && small);
    EXPECT_EQ(asked->entries(), used);
    EXPECT_EQ(small->entries(), used);
    EXPECT_TRUE(small->fromSource());
}

TEST(ExactPalette, ASourceLackingOneColourIsNotUsed) {
    TestPicture sprite = Sprite();
    // This pixel had the colour of entry 3, which other pixels still have, so the sprite now has 5
    // + 1 = 6 colours. One missing colour is enough to turn down the whole source.
    sprite.set(4, 4, MakeColour(3, 2, 1));
    const auto palette = ExactPalette::make(CensusOf(sprite, FourthByte::Padding), 256,
                                            FourthByte::Padding, kSourcePalette);
    ASSERT_TRUE(palette);
    EXPECT_FALSE(palette->fromSource());
    EXPECT_EQ(palette->entries().size(), 6u);
    EXPECT_TRUE(std::is_sorted(palette->entries().begin(), palette->entries().end()));
}

TEST(ExactPalette, MoreColoursThanTheCapacityGiveNoPalette) {
    std::vector<Colour> colours(17);
    std::iota(colours.begin(), colours.end(), Colour{1});
    EXPECT_FALSE(ExactPalette::make(colours, 16, FourthByte::Padding));
    // Exactly as many colours as the capacity still fit; the limit is only passed by the
    // seventeenth.
    EXPECT_TRUE(ExactPalette::make(std::span(colours).first(16), 16, FourthByte::Padding));
    EXPECT_FALSE(ExactPalette::make(std::span(colours).first(3), 2, FourthByte::Padding));
}

TEST(ExactPalette, APixelOfAnotherColourIsRefused) {
    const TestPicture sprite = Sprite();
    const auto palette =
        ExactPalette::make(CensusOf(sprite, FourthByte::Padding), 256, FourthByte::Padding);
    ASSERT_TRUE(palette);
    // Not in the palette: the colour of entry 0 (which maps unknown colours' table slots), a
    // colour beside a held one, and for the hash of other keys, none here without alpha.
    for (const Colour stranger : {Colour{0}, palette->entries()[0] ^ 1, MakeColour(250, 0, 1)}) {
        TestPicture other = sprite;
        // The stranger goes into the last pixel of the last row, so the refusal has to come even
        // when all the pixels before it map.
        other.set(12, 8, stranger);
        EXPECT_TRUE(IndicesOf(*palette, other).empty()) << std::hex << stranger;
    }
}

TEST(ExactPalette, WithAlphaTransparentPixelsShareTheFirstEntryAndTranslucentOnesKeepTheirs) {
    const TestPicture picture(12, 6, [](std::int32_t x, std::int32_t y) {
        // The three kinds of row repeat every 3 rows, so the indices checked below come from rows
        // 0, 1 and 2, which start at 0, 12 and 24.
        switch (y % 3) {
        case 0:
            return MakeColour(x * 20, 5, 5, 0); // transparent, of many colours
        case 1:
            return MakeColour(30, 60, 90, x < 6 ? 128 : 255);
        default:
            // Even x gives the same opaque colour as the right half of the row above, so only the
            // odd x with blue 91 adds an entry.
            return MakeColour(30, 60, 90 + x % 2, 255);
        }
    });
    const auto palette =
        ExactPalette::make(CensusOf(picture, FourthByte::Alpha), 16, FourthByte::Alpha);
    ASSERT_TRUE(palette);
    // The alpha is the highest byte, so ascending order puts transparent black first, then the
    // translucent colour, then the opaque ones by their blue. The 12 transparent colours of row 0
    // share entry 0.
    const std::vector<Colour> expected = {0, MakeColour(30, 60, 90, 128),
                                          MakeColour(30, 60, 90, 255), MakeColour(30, 60, 91, 255)};
    EXPECT_EQ(palette->entries(), expected);
    const auto indices = IndicesOf(*palette, picture);
    ASSERT_FALSE(indices.empty());
    EXPECT_EQ(indices[0], 0);
    EXPECT_EQ(indices[11], 0);
    EXPECT_EQ(indices[12 + 0], 1);
    EXPECT_EQ(indices[12 + 11], 2);
    EXPECT_EQ(indices[24 + 1], 3);
}

} // namespace
