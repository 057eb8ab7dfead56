// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "Rgba64Converter.h"

#include "DecodeFixtures.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// s2.13: 8192 is 1.0.
constexpr std::int16_t Fixed(double value) {
    // The cast drops the fraction: 1.9 becomes 15564, from 15564.8. Arguments must lie from -4 to
    // just below 4, the range of 16 bits.
    return static_cast<std::int16_t>(value * 8192);
}

// One stored value with both of its results, since a colour channel and alpha treat the same
// number differently.
struct ChannelCase {
    std::string name;
    std::int16_t value;
    std::uint8_t srgb;
    std::uint8_t alpha;
};

class Rgba64Channels : public testing::TestWithParam<ChannelCase> {};

// Alpha is scaled without the sRGB curve: 1754 / 8192 x 255 = 54.6 gives 55, where a colour
// channel gives 128. Both round to the nearest level, as alpha for 0.5 shows: 127.5 becomes 128.
TEST_P(Rgba64Channels, ClampToZeroAndOneAndEncodeColoursAsSrgb) {
    const ChannelCase& c = GetParam();
    EXPECT_EQ(SrgbOfLinear(c.value), c.srgb);
    EXPECT_EQ(AlphaOfLinear(c.value), c.alpha);
}

// The sRGB values from its definition: 12.92 x below 0.0031308, else 1.055 x^(1/2.4) - 0.055.
INSTANTIATE_TEST_SUITE_P(
    Table, Rgba64Channels,
    testing::Values(ChannelCase{.name = "MostNegative", .value = -32768, .srgb = 0, .alpha = 0},
                    ChannelCase{.name = "MinusOne", .value = Fixed(-1.0), .srgb = 0, .alpha = 0},
                    ChannelCase{.name = "JustBelowZero", .value = -1, .srgb = 0, .alpha = 0},
                    ChannelCase{.name = "Zero", .value = 0, .srgb = 0, .alpha = 0},
                    // 20 / 8192 = 0.00244, on the straight part: 0.0315 x 255 = 8.04.
                    ChannelCase{.name = "OnTheLinearPart", .value = 20, .srgb = 8, .alpha = 1},
                    // 0.5 becomes 0.7354, 187.5 levels.
                    ChannelCase{.name = "Half", .value = Fixed(0.5), .srgb = 188, .alpha = 128},
                    // 0.2140 is sRGB's middle grey, 0.5 (127.5 levels).
                    ChannelCase{.name = "MiddleGrey", .value = 1754, .srgb = 128, .alpha = 55},
                    ChannelCase{.name = "One", .value = Fixed(1.0), .srgb = 255, .alpha = 255},
                    ChannelCase{.name = "AboveOne", .value = Fixed(1.5), .srgb = 255, .alpha = 255},
                    ChannelCase{.name = "Largest", .value = 32767, .srgb = 255, .alpha = 255}),
    [](const auto& info) { return info.param.name; });

// Appends one stored pixel of 8 bytes, blue first and the low byte of each channel before the high
// one. Negative values go in as two's complement: -0.5 is -4096, stored as 00 F0.
void Put(Bytes& out, std::int16_t b, std::int16_t g, std::int16_t r, std::int16_t a) {
    for (const std::int16_t v : {b, g, r, a}) {
        out.push_back(static_cast<std::uint8_t>(v & 0xFF));
        out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
    }
}

TEST(Rgba64, ConvertsRowsWithValuesBelowZeroAndAboveOne) {
    Bytes data;
    Put(data, Fixed(-0.5), Fixed(0.5), Fixed(1.9), Fixed(1.0)); // stored row 0
    Put(data, 0, Fixed(1.0), Fixed(-2.0), Fixed(0.5));
    Put(data, Fixed(2.5), 0, 0, Fixed(-1.0)); // stored row 1
    Put(data, Fixed(0.5), Fixed(0.5), Fixed(0.5), Fixed(3.0));
    Bytes block(16, 0xEE);
    const Rgba64Result result = ConvertRgba64(data, DecodedRows::packed(block, 2, 2));
    ASSERT_EQ(result.refusal, "");
    EXPECT_EQ(result.completeRows, 2);
    // The third pixel has alpha -1.0, clamped to 0, and yet keeps its blue of 255: colours are not
    // multiplied by alpha.
    EXPECT_EQ(block, (Bytes{0, 188, 255, 255, 0, 255, 0, 128, 255, 0, 0, 0, 188, 188, 188, 255}));
}

TEST(Rgba64, LeavesRowsTheDataDoesNotHoldTransparent) {
    Bytes data;
    Put(data, Fixed(1.0), Fixed(1.0), Fixed(1.0), Fixed(1.0));
    Put(data, 0, 0, 0, Fixed(1.0));
    Put(data, Fixed(1.0), 0, 0, Fixed(1.0)); // half of the second row
    Bytes block(4 * 2 * 3, 0xEE);
    // The first stored row at the block's bottom, as a bottom-up file's.
    const Rgba64Result result = ConvertRgba64(data, DecodedRows::packed(block, 2, 3, true));
    // A row of 2 pixels takes 16 bytes and the data has 24, so the second row is only half there
    // and does not count.
    EXPECT_EQ(result.completeRows, 1);
    // The two upper rows of the block. The half row belongs to the middle one, which is cleared as
    // a whole and not filled in part.
    EXPECT_EQ(Bytes(block.begin(), block.begin() + 16), Bytes(16, 0));
    EXPECT_EQ(Bytes(block.begin() + 16, block.end()), (Bytes{255, 255, 255, 255, 0, 0, 0, 255}));
}

// Two pixels need 2 x 8 = 16 stored bytes and 2 x 4 = 8 decoded ones. Each side is tried one byte
// short, which must leave the pixels untouched, and then the exact sizes are accepted.
TEST(Rgba64, RefusesRowsShorterThanTheWidth) {
    Bytes stored(15), pixels(8, 0xEE);
    EXPECT_FALSE(ConvertRgba64Row(stored, pixels, 2));
    stored.resize(16);
    EXPECT_FALSE(ConvertRgba64Row(stored, std::span(pixels).first(7), 2));
    EXPECT_EQ(pixels, Bytes(8, 0xEE));
    EXPECT_TRUE(ConvertRgba64Row(stored, pixels, 2));
}

} // namespace
