// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ColourQuantizer.h"

#include "ColourCensus.h"
#include "ErrorDiffusion.h"
#include "ExactPalette.h"
#include "TestPicture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

// Smooth in red and green, some texture in blue: thousands of colours, opaque.
TestPicture Gradient(std::int32_t width = 64, std::int32_t height = 48) {
    // Dividing by width - 1 and height - 1 makes the ramps end at exactly 255 (x = 63 of 64 gives
    // 63 * 255 / 63), so both sizes must be at least 2. Blue stays between 96 and 159.
    return TestPicture(width, height, [&](std::int32_t x, std::int32_t y) {
        return MakeColour(x * 255 / (width - 1), y * 255 / (height - 1), 96 + (x * 7 + y * 3) % 64,
                          255);
    });
}

Colour ColourAt(const QuantizedPicture& q, const TestPicture& picture, std::int32_t x,
                std::int32_t y) {
    // The indices lie row after row with no gap between rows, so the picture's width is also the
    // step from one row of indices to the next.
    return q.palette[q.indices[static_cast<std::size_t>(y) * picture.width + x]];
}

// Mean squared error over red, green and blue.
double MeanSquaredError(const QuantizedPicture& q, const TestPicture& picture) {
    double sum = 0;
    for (std::int32_t y = 0; y < picture.height; ++y) {
        for (std::int32_t x = 0; x < picture.width; ++x) {
            const Colour a = picture.at(x, y), b = ColourAt(q, picture, x, y);
            // The three shifts pick the colour bytes and leave out the fourth, so a difference in
            // alpha or padding does not count as error.
            for (const int shift : {0, 8, 16}) {
                // Each byte becomes an int before the subtraction so that a darker first colour
                // gives a negative difference and not a huge unsigned one.
                const double d =
                    static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255);
                sum += d * d;
            }
        }
    }
    // The 3.0 makes the product and the division floating point, so the mean keeps its fraction.
    return sum / (3.0 * picture.width * picture.height);
}

struct SizeCase {
    std::string name;
    int colours;
    FourthByte fourth;
};

class QuantizeSize : public testing::TestWithParam<SizeCase> {};

TEST_P(QuantizeSize, GivesAtMostTheColoursAskedAndEveryIndexNamesAnEntry) {
    const SizeCase& c = GetParam();
    const TestPicture picture = Gradient();
    const QuantizedPicture q =
        QuantizePicture(picture.rows(), {.colours = c.colours, .fourth = c.fourth});
    EXPECT_LE(q.palette.size(), static_cast<std::size_t>(c.colours));
    // The lower bound catches a palette that leaves much of its room empty: at least 1 entry of 2,
    // 12 of 16 and 192 of 256. The gradient has far more colours than any of these sizes.
    EXPECT_GE(q.palette.size(), static_cast<std::size_t>(c.colours) * 3 / 4);
    // A set drops repeats, so equal sizes mean that no entry is wasted on a colour already in the
    // palette.
    EXPECT_EQ(std::set<Colour>(q.palette.begin(), q.palette.end()).size(), q.palette.size());
    // This has to stop the test on failure, because the next check dereferences the result of
    // max_element, which must not be done for an empty list.
    ASSERT_EQ(q.indices.size(), static_cast<std::size_t>(picture.width * picture.height));
    EXPECT_LT(*std::max_element(q.indices.begin(), q.indices.end()), q.palette.size());
    for (const Colour entry : q.palette) {
        // The gradient is opaque throughout, so with alpha the entries must be fully opaque too.
        // As padding the fourth byte comes out as 0, although the pixels carry 255 there.
        EXPECT_EQ(AlphaOf(entry), c.fourth == FourthByte::Alpha ? 255 : 0) << std::hex << entry;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, QuantizeSize,
    testing::Values(
        SizeCase{.name = "Two", .colours = 2, .fourth = FourthByte::Padding},
        SizeCase{.name = "Sixteen", .colours = 16, .fourth = FourthByte::Padding},
        SizeCase{.name = "All256", .colours = 256, .fourth = FourthByte::Padding},
        SizeCase{.name = "SixteenWithAlpha", .colours = 16, .fourth = FourthByte::Alpha},
        SizeCase{.name = "All256WithAlpha", .colours = 256, .fourth = FourthByte::Alpha}),
    [](const auto& info) { return info.param.name; });

TEST(ColourQuantizer, TheErrorOfASmallGradientStaysSmall) {
    // 4,096 colours on a plane: 256 entries are a grid of about 16 levels, 16 entries of about
    // 64, so an error diffused over neighbours stays within a fraction of that spacing.
    const TestPicture picture = Gradient(64, 64);
    struct Case {
        int colours;
        double largestRootMeanSquare;
    };
    for (const Case& c : {Case{256, 8.0}, Case{16, 24.0}}) {
        const QuantizedPicture q = QuantizePicture(picture.rows(), {.colours = c.colours});
        // The square root brings the error back to colour levels, the unit of the bounds: 8 levels
        // allow a mean square below 64, and 24 levels one below 576.
        EXPECT_LT(std::sqrt(MeanSquaredError(q, picture)), c.largestRootMeanSquare) << c.colours;
    }
}

TEST(ColourQuantizer, ClustersOfColoursGiveAnEntryAtEachCentre) {
    const Colour centres[4] = {MakeColour(200, 30, 30), MakeColour(30, 200, 30),
                               MakeColour(30, 30, 200), MakeColour(220, 220, 220)};
    const TestPicture picture(40, 40, [&](std::int32_t x, std::int32_t y) {
        // Splits the picture into four squares of 20 x 20, one for each centre: the pixel at 25, 3
        // takes centre 1 and the one at 25, 25 takes centre 3.
        const Colour c = centres[(x / 20) + 2 * (y / 20)];
        // The noise runs from -3 to 3 and averages zero over any 7 pixels in a row, so each
        // cluster's mean stays close to its centre. The centres lie between 30 and 220, so adding
        // it cannot leave the range of a byte.
        const int noise = (x * 5 + y * 3) % 7 - 3;
        return MakeColour(RedOf(c) + noise, GreenOf(c) - noise, BlueOf(c) + noise / 2);
    });
    const QuantizedPicture q = QuantizePicture(picture.rows(), {.colours = 4});
    // The centres are far apart, so with exactly four entries, finding one within 2 levels of each
    // centre means that each cluster got its own.
    ASSERT_EQ(q.palette.size(), 4u);
    for (const Colour centre : centres) {
        const bool near = std::any_of(q.palette.begin(), q.palette.end(), [&](Colour e) {
            return std::abs(RedOf(e) - RedOf(centre)) <= 2 &&
                   std::abs(GreenOf(e) - GreenOf(centre)) <= 2 &&
                   std::abs(BlueOf(e) - BlueOf(centre)) <= 2;
        });
        EXPECT_TRUE(near) << std::hex << centre;
    }
}

TEST(ColourQuantizer, APictureWhoseColoursFitComesOutExactlyWithTheExactPalette) {
    const TestPicture picture(50, 30, [](std::int32_t x, std::int32_t y) {
        // The index runs from 0 to 49 * 3 + 29 = 176, so the picture has 177 colours and fits in
        // 256 entries.
        return Distinct(static_cast<std::uint32_t>((x * 3 + y) % 200));
    });
    const QuantizedPicture q = QuantizePicture(picture.rows(), {.colours = 256});
    ColourCensus census(256, FourthByte::Padding);
    census.addRows(picture.rows());
    // The quantizer must give the same entries in the same order as ExactPalette does for this
    // census, not just the same set of colours.
    EXPECT_EQ(q.palette, ExactPalette::make(census.colours(), 256, FourthByte::Padding)->entries());
    // Comparing with exactly 0.0 works because the sum is made of squares of whole numbers: one
    // wrong byte in one pixel would make it positive.
    EXPECT_EQ(MeanSquaredError(q, picture), 0.0);
}

// Two separate calls must agree in both palette and indices, so the result may not depend on a
// varying seed or on anything left over from an earlier call.
TEST(ColourQuantizer, TheSamePictureGivesTheSameResultEveryTime) {
    const TestPicture picture = Gradient(97, 41);
    const QuantizedPicture a = QuantizePicture(picture.rows(), {.colours = 16});
    const QuantizedPicture b = QuantizePicture(picture.rows(), {.colours = 16});
    EXPECT_EQ(a.palette, b.palette);
    EXPECT_EQ(a.indices, b.indices);
}

TEST(ColourQuantizer, WithAlphaTransparentPixelsTakeOneEntryOfTheirOwn) {
    TestPicture picture = Gradient();
    for (std::int32_t y = 0; y < picture.height; ++y) {
        for (std::int32_t x = 0; x < picture.width; ++x) {
            const Colour c = picture.at(x, y);
            // Clears the alpha inside a disc around the centre of the 64 x 48 picture, with a
            // radius of about 14 pixels. The red, green and blue stay, so the transparent pixels
            // still differ in their bytes.
            if ((x - 32) * (x - 32) + (y - 24) * (y - 24) < 200) {
                picture.set(x, y, c & kRgbMask);
            }
        }
    }
    const QuantizedPicture q =
        QuantizePicture(picture.rows(), {.colours = 16, .fourth = FourthByte::Alpha});
    ASSERT_LE(q.palette.size(), 16u);
    EXPECT_EQ(
        std::count_if(q.palette.begin(), q.palette.end(), [](Colour c) { return AlphaOf(c) == 0; }),
        1);
    // The position fits in a byte because the palette was asserted to hold at most 16 entries.
    const auto transparent = static_cast<std::uint8_t>(
        std::find_if(q.palette.begin(), q.palette.end(), [](Colour c) { return AlphaOf(c) == 0; }) -
        q.palette.begin());
    for (std::int32_t y = 0; y < picture.height; ++y) {
        for (std::int32_t x = 0; x < picture.width; ++x) {
            const bool clear = AlphaOf(picture.at(x, y)) == 0;
            // The comparison works both ways: a transparent pixel must use the transparent entry,
            // and a pixel that can be seen must not, even with error handed on from its
            // neighbours.
            EXPECT_EQ(q.indices[static_cast<std::size_t>(y * picture.width + x)] == transparent,
                      clear)
                << x << "," << y;
        }
    }
}

TEST(ColourQuantizer, WithoutAlphaTheFourthByteChangesNothing) {
    const TestPicture plain = Gradient();
    TestPicture marked = plain;
    for (std::int32_t y = 0; y < marked.height; ++y) {
        for (std::int32_t x = 0; x < marked.width; ++x) {
            // Replaces the opaque 255 of each pixel with a byte that changes from pixel to pixel
            // and leaves the colour alone, so a difference in the results could only come from the
            // fourth byte.
            marked.set(
                x, y, (marked.at(x, y) & kRgbMask) | static_cast<Colour>((x * 37 + y) & 255) << 24);
        }
    }
    const QuantizedPicture a = QuantizePicture(plain.rows(), {.colours = 16});
    const QuantizedPicture b = QuantizePicture(marked.rows(), {.colours = 16});
    EXPECT_EQ(a.palette, b.palette);
    EXPECT_EQ(a.indices, b.indices);
}

TEST(ErrorDiffusion, TheWholeErrorKeepsEachAreasMeanOfARampInBlackAndWhite) {
    const TestPicture ramp(256, 64,
                           [](std::int32_t x, std::int32_t) { return MakeColour(x, x, x); });
    const std::vector<Colour> palette = {MakeColour(0, 0, 0), MakeColour(255, 255, 255)};
    for (const bool serpentine : {true, false}) {
        // A new object for each direction is needed because the error carries over from row to
        // row; for the same reason the rows are mapped in order from the top.
        ErrorDiffusion diffusion(palette, ramp.width, FourthByte::Padding,
                                 {.strength = 16, .serpentine = serpentine});
        std::vector<std::uint8_t> indices(static_cast<std::size_t>(ramp.width) * ramp.height);
        for (std::int32_t y = 0; y < ramp.height; ++y) {
            diffusion.mapRow(ramp.row(y),
                             indices.data() + static_cast<std::size_t>(y) * ramp.width);
        }
        // Each 16 x 16 block's mean, in levels, against the ramp's.
        for (std::int32_t bx = 0; bx < 16; ++bx) {
            for (std::int32_t by = 0; by < 4; ++by) {
                double sum = 0;
                for (std::int32_t y = by * 16; y < by * 16 + 16; ++y) {
                    for (std::int32_t x = bx * 16; x < bx * 16 + 16; ++x) {
                        // Entry 1 is white, so index times 255 is the level that the pixel shows.
                        sum += indices[static_cast<std::size_t>(y * ramp.width + x)] * 255.0;
                    }
                }
                // Block bx covers levels bx * 16 to bx * 16 + 15, whose mean is bx * 16 + 7.5. For
                // bx = 8 that is 135.5, or about 136 white pixels of 256. One white pixel is worth
                // almost one level, so the tolerance is about 12 pixels.
                EXPECT_NEAR(sum / 256, bx * 16 + 7.5, 12) << bx << "," << by << " " << serpentine;
            }
        }
    }
}

TEST(ErrorDiffusion, NoErrorHandedOnIsEachPixelsNearestEntry) {
    const TestPicture picture = Gradient();
    const std::vector<Colour> palette = {MakeColour(0, 0, 0), MakeColour(250, 10, 100),
                                         MakeColour(10, 250, 160), MakeColour(128, 128, 128)};
    ErrorDiffusion diffusion(palette, picture.width, FourthByte::Padding, {.strength = 0});
    // One row is enough: mapRow overwrites it and it is checked before the next row is mapped.
    std::vector<std::uint8_t> indices(static_cast<std::size_t>(picture.width));
    for (std::int32_t y = 0; y < picture.height; ++y) {
        diffusion.mapRow(picture.row(y), indices.data());
        for (std::int32_t x = 0; x < picture.width; ++x) {
            const Colour c = picture.at(x, y);
            const auto distance = [&](Colour e) {
                const int dr = RedOf(c) - RedOf(e), dg = GreenOf(c) - GreenOf(e),
                          db = BlueOf(c) - BlueOf(e);
                return dr * dr + dg * dg + db * db;
            };
            for (const Colour e : palette) {
                // Comparing distances and not indices lets either entry pass when two are equally
                // near.
                EXPECT_LE(distance(palette[indices[static_cast<std::size_t>(x)]]), distance(e));
            }
        }
    }
}

} // namespace
