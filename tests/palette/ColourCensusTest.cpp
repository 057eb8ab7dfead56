// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ColourCensus.h"

#include "TestPicture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

// Feeds generated pictures to ColourCensus and checks what it reports: the colours in the order
// they were first met, their count against a limit, and whether the pixels were all grey or some
// translucent. The tests build a TestPicture from a function of x and y, so the expected numbers
// follow from its size and formula. LimitCase is one row of the table that the parameterised test
// runs. Rows reach the census as a whole picture, in bands, singly or from the bottom up, and its
// answers build up over those calls.
struct LimitCase {
    std::string name;
    int colours; // in the picture, each in a run of 3, in rows of 41
    int limit;
    bool overLimit;
};

class CensusLimit : public testing::TestWithParam<LimitCase> {};

TEST_P(CensusLimit, CountsExactlyUpToTheLimitAndStopsPastIt) {
    const LimitCase& c = GetParam();
    const std::int32_t width = 41;
    const std::int32_t pixels = 3 * c.colours;
    const TestPicture picture(width, (pixels + width - 1) / width,
                              [&](std::int32_t x, std::int32_t y) {
                                  // Clamping to the last pixel fills the rest of the last row with
                                  // the last colour, so the filler adds no colour of its own. Two
                                  // colours make 6 pixels in one row of 41: x from 6 to 40 gives i
                                  // = 5, which is colour 1 again.
                                  const std::int32_t i = std::min(y * width + x, pixels - 1);
                                  return Distinct(static_cast<std::uint32_t>(i / 3));
                              });
    ColourCensus census(c.limit, FourthByte::Padding);
    census.addRows(picture.rows());
    EXPECT_EQ(census.overLimit(), c.overLimit);
    // The count stops one past the limit: 5000 colours with limit 256 give 257, while 256 colours
    // give 256.
    EXPECT_EQ(census.count(), std::min(c.colours, c.limit + 1));
    const std::set<Colour> distinct(census.colours().begin(), census.colours().end());
    EXPECT_EQ(distinct.size(), census.colours().size());
    // The first seen come first.
    EXPECT_EQ(census.colours().front(), Distinct(0));
    // Index 1 exists because the smallest case in the table has two colours.
    EXPECT_EQ(census.colours()[1], Distinct(1));
}

INSTANTIATE_TEST_SUITE_P(
    Table, CensusLimit,
    testing::Values(
        LimitCase{.name = "TwoOfLimitTwo", .colours = 2, .limit = 2, .overLimit = false},
        LimitCase{.name = "ThreeOfLimitTwo", .colours = 3, .limit = 2, .overLimit = true},
        LimitCase{.name = "SixteenOfLimitSixteen", .colours = 16, .limit = 16, .overLimit = false},
        LimitCase{.name = "SeventeenOfLimitSixteen", .colours = 17, .limit = 16, .overLimit = true},
        LimitCase{.name = "AllOfLimit256", .colours = 256, .limit = 256, .overLimit = false},
        LimitCase{.name = "OneMoreThan256", .colours = 257, .limit = 256, .overLimit = true},
        LimitCase{.name = "ThousandsOfLimit256", .colours = 5000, .limit = 256, .overLimit = true}),
    [](const auto& info) { return info.param.name; });

TEST(ColourCensus, KeepingCountingPastTheLimitGivesEveryColour) {
    // 7,342 opaque colours, each twice; with alpha also 3,000 translucent ones, more than the
    // table for keys that are not opaque holds, and transparent pixels of many colours (one).
    const TestPicture picture(131, 128, [](std::int32_t x, std::int32_t y) {
        // The picture has 131 * 128 = 16768 pixels, so i runs from 0 to 8383. The width is odd, so
        // a pair can straddle two rows: the last pixel of row 0 and the first of row 1 both have i
        // = 65.
        const std::int32_t i = (y * 131 + x) / 2;
        if (i < 7342) {
            return Distinct(static_cast<std::uint32_t>(i)) | 0xFF000000u;
        }
        return i < 7342 + 300 ? Distinct(static_cast<std::uint32_t>(i)) // transparent
                              : Distinct(static_cast<std::uint32_t>(i)) | 0x80000000u;
    });
    const std::int64_t distinct = picture.width * picture.height / 2;
    // 8384 - 7342 - 300 leaves 742 colours with the fourth byte 0x80.
    const std::int64_t translucent = distinct - 7342 - 300;
    ASSERT_GT(translucent, 257);
    // As padding the fourth byte is ignored and all 8384 colours count. As alpha the 300
    // transparent ones fold into one, which gives 7342 + 1 + 742 = 8085.
    for (const auto& [fourth, expected] : {std::pair{FourthByte::Padding, distinct},
                                           std::pair{FourthByte::Alpha, 7342 + 1 + translucent}}) {
        ColourCensus census(256, fourth, PastTheLimit::KeepCounting);
        census.addRows(picture.rowsFromBottom());
        EXPECT_TRUE(census.overLimit());
        // While the census keeps counting, further rows can still raise the total, so passing the
        // limit does not finish it.
        EXPECT_FALSE(census.finished());
        EXPECT_EQ(census.count(), 257);
        EXPECT_EQ(census.total(), expected);
    }
    // Without KeepCounting the total stops at the same 257 as the count.
    ColourCensus stopping(256, FourthByte::Padding);
    stopping.addRows(picture.rows());
    EXPECT_EQ(stopping.total(), 257);
}

TEST(ColourCensus, IsFinishedOncePastTheLimitWithAPixelThatIsNotGrey) {
    const TestPicture picture(300, 1, [](std::int32_t x, std::int32_t) {
        // The step in green keeps x = 256 to 299 apart from x = 0 to 43, which makes 300 colours.
        // Green is 1 or 101 and blue is 7, so no pixel is grey.
        return MakeColour(x % 256, (x / 256) * 100 + 1, 7);
    });
    ColourCensus census(256, FourthByte::Padding);
    EXPECT_FALSE(census.finished());
    census.addRows(picture.rows());
    EXPECT_TRUE(census.finished());
    EXPECT_TRUE(census.overLimit());
    EXPECT_FALSE(census.allGrey());
}

TEST(ColourCensus, KeepsLookingForAColourPixelAndForAlphaAfterTheLimit) {
    // 300 greys with alpha (more than 256 colours), then one opaque pixel that is not grey and
    // one translucent pixel in the last row.
    TestPicture picture(300, 3, [](std::int32_t x, std::int32_t y) {
        // Both rows hold the same 256 opaque greys. The 44 pixels from x = 256 repeat greys 0 to
        // 43 with alpha 200 or 201, so row 0 alone has 300 colours and passes the limit.
        if (y < 2) {
            return MakeColour(x % 256, x % 256, x % 256, x < 256 ? 255 : 200 + y);
        }
        return x == 299 ? MakeColour(1, 2, 3, 255) : MakeColour(5, 5, 5, 255);
    });
    ColourCensus census(256, FourthByte::Alpha);
    for (std::int32_t y = 0; y < 2; ++y) {
        census.addRow(picture.row(y), picture.width);
    }
    EXPECT_TRUE(census.overLimit());
    EXPECT_TRUE(census.allGrey());
    EXPECT_TRUE(census.anyTranslucent());
    // The limit and the translucency are settled, but a later pixel could still turn allGrey
    // false, so the census has to go on reading.
    EXPECT_FALSE(census.finished());
    census.addRow(picture.row(2), picture.width);
    EXPECT_FALSE(census.allGrey());
    EXPECT_TRUE(census.finished());
}

TEST(ColourCensus, GreyAndAlphaAreSeenAtTheLastPixel) {
    struct Case {
        FourthByte fourth;
        Colour last;
        bool grey, translucent;
    };
    for (const Case& c : {Case{FourthByte::Padding, MakeColour(9, 9, 9, 0), true, false},
                          Case{FourthByte::Padding, MakeColour(9, 9, 10, 0), false, false},
                          Case{FourthByte::Padding, MakeColour(9, 9, 9, 17), true, false},
                          Case{FourthByte::Alpha, MakeColour(9, 9, 9, 255), true, false},
                          Case{FourthByte::Alpha, MakeColour(9, 9, 9, 254), true, true},
                          Case{FourthByte::Alpha, MakeColour(8, 9, 9, 255), false, false},
                          // Fully transparent: one colour, transparent black, which is grey.
                          Case{FourthByte::Alpha, MakeColour(200, 10, 60, 0), true, true}}) {
        // The other pixels are opaque greys, so only the one in the last column of the last row
        // can change either answer.
        const TestPicture picture(37, 5, [&](std::int32_t x, std::int32_t y) {
            return x == 36 && y == 4 ? c.last : MakeColour(x, x, x, 255);
        });
        ColourCensus census(256, c.fourth);
        census.addRows(picture.rowsFromBottom());
        EXPECT_EQ(census.allGrey(), c.grey) << std::hex << c.last;
        EXPECT_EQ(census.anyTranslucent(), c.translucent) << std::hex << c.last;
    }
}

TEST(ColourCensus, TheFourthByteIsAColourOnlyWhenItIsAlpha) {
    // Two colours, each with four different fourth bytes, and transparent pixels of all kinds.
    const TestPicture picture(8, 3, [](std::int32_t x, std::int32_t y) {
        if (y == 2) {
            return MakeColour(x * 30, 255 - x, 3, 0);
        }
        return MakeColour(y * 200, 40, 90, 255 - 60 * (x % 4));
    });
    ColourCensus padding(256, FourthByte::Padding);
    padding.addRows(picture.rows());
    // The colours of rows 0 and 1 count once each whatever their fourth byte, and row 2 adds eight
    // more because its zero alpha means nothing here.
    EXPECT_EQ(padding.count(), 2 + 8);
    EXPECT_TRUE(std::all_of(padding.colours().begin(), padding.colours().end(),
                            [](Colour c) { return AlphaOf(c) == 0; }));

    ColourCensus alpha(256, FourthByte::Alpha);
    alpha.addRows(picture.rows());
    // Two colours with alphas 255, 195, 135 and 75 make eight, and the whole transparent row adds
    // a single entry, stored as 0.
    EXPECT_EQ(alpha.count(), 2 * 4 + 1);
    EXPECT_EQ(std::count(alpha.colours().begin(), alpha.colours().end(), Colour{0}), 1);
}

TEST(ColourCensus, BandsFedOneAtATimeGiveWhatTheWholePictureGives) {
    const TestPicture picture(53, 40, [](std::int32_t x, std::int32_t y) {
        return Distinct(static_cast<std::uint32_t>((x + 53 * y) / 7 % 200));
    });
    ColourCensus whole(256, FourthByte::Padding);
    whole.addRows(picture.rows());
    ColourCensus bands(256, FourthByte::Padding);
    for (std::int32_t top = 0; top < picture.height; top += 7) {
        // The last band is shorter: it starts at row 35 and has 5 of the 40 rows.
        const std::int32_t rows = std::min(7, picture.height - top);
        bands.addRows({picture.row(top), picture.width, rows, std::ptrdiff_t{4} * picture.width});
    }
    // This compares the order too, so a band must not restart or reorder the list of first-seen
    // colours.
    EXPECT_EQ(bands.colours(), whole.colours());
    EXPECT_EQ(whole.count(), 200);
}

TEST(ColourCensus, AnEmptyRowOrPictureHasNoColours) {
    ColourCensus census(256, FourthByte::Padding);
    census.addRows({nullptr, 0, 0, 0});
    census.addRow(nullptr, 0);
    EXPECT_EQ(census.count(), 0);
    // With no pixel seen nothing has contradicted allGrey, so it holds for an empty census.
    EXPECT_TRUE(census.allGrey());
    EXPECT_FALSE(census.overLimit());
}

} // namespace
