// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ColourProfile.h"

#include "DecodeFixtures.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <random>

namespace {

// Rows of random pixels with random alpha, and two bytes between rows that must stay as they are.
constexpr std::int32_t kWidth = 37, kHeight = 5;
// A row is 4 * 37 = 148 bytes of pixels and 2 of padding, 150 in all, so code that takes rows to
// be packed would drift by two bytes a row.
constexpr std::size_t kStride = 4 * kWidth + 2;

// The seed is fixed, so each call gives the same band and a failure can be repeated. Only the
// padding is sure to hold 0xEE.
Bytes RandomBand() {
    std::mt19937 random(7);
    Bytes band(kStride * kHeight, 0xEE);
    for (std::int32_t y = 0; y < kHeight; ++y) {
        for (std::size_t i = 0; i < 4 * kWidth; ++i) {
            band[y * kStride + i] = static_cast<std::uint8_t>(random());
        }
    }
    return band;
}

// The rows refer to the band's own bytes, so applying a profile to them changes the caller's band,
// which must outlive them.
DecodedRows RowsOf(Bytes& band) {
    return {band, kWidth, kHeight, kStride, false};
}

TEST(ColourProfile, SwapsRedAndGreenBackForAProfileThatSwapsThem) {
    const ColourProfile profile(RedGreenSwappedProfile());
    ASSERT_FALSE(profile.isMalformed()) << profile.problem();
    EXPECT_FALSE(profile.isSrgb());
    EXPECT_TRUE(profile.changesColours());
    const Bytes before = RandomBand();
    Bytes band = before;
    profile.apply(RowsOf(band));
    for (std::int32_t y = 0; y < kHeight; ++y) {
        for (std::int32_t x = 0; x < kWidth; ++x) {
            const std::size_t at = y * kStride + 4 * static_cast<std::size_t>(x);
            // Colours go through a transform and back to 8 bits, so they may be off by one. Alpha
            // takes no part in it and must match exactly.
            EXPECT_NEAR(band[at], before[at], 1) << x << "," << y;         // blue
            EXPECT_NEAR(band[at + 1], before[at + 2], 1) << x << "," << y; // green from red
            EXPECT_NEAR(band[at + 2], before[at + 1], 1) << x << "," << y; // red from green
            EXPECT_EQ(band[at + 3], before[at + 3]);                       // alpha kept
        }
        EXPECT_EQ(band[y * kStride + 4 * kWidth], 0xEE);
        EXPECT_EQ(band[y * kStride + 4 * kWidth + 1], 0xEE);
    }
}

TEST(ColourProfile, LeavesPixelsAsTheyAreForAnSrgbProfile) {
    const ColourProfile profile(SrgbProfile());
    EXPECT_FALSE(profile.isMalformed()) << profile.problem();
    EXPECT_TRUE(profile.isSrgb());
    EXPECT_FALSE(profile.changesColours());
    const Bytes before = RandomBand();
    Bytes band = before;
    profile.apply(RowsOf(band));
    // The whole band is compared, so alpha and padding are covered too.
    EXPECT_EQ(band, before);
}

struct BadProfile {
    std::string name;
    Bytes bytes;
    std::string problemStart;
};

class MalformedProfiles : public testing::TestWithParam<BadProfile> {};

// A malformed profile still accepts a call to apply, which then leaves the band as it was, so
// callers need not check first.
TEST_P(MalformedProfiles, AreSaidAndLeaveThePixelsAlone) {
    const ColourProfile profile(GetParam().bytes);
    EXPECT_TRUE(profile.isMalformed());
    EXPECT_FALSE(profile.isSrgb());
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix
    // and leaves the rest of the message free.
    EXPECT_EQ(profile.problem().rfind(GetParam().problemStart, 0), 0u) << profile.problem();
    const Bytes before = RandomBand();
    Bytes band = before;
    profile.apply(RowsOf(band));
    EXPECT_EQ(band, before);
}

Bytes FirstHalf(Bytes bytes) {
    bytes.resize(bytes.size() / 2);
    return bytes;
}

// The rows fail at different stages: the first two cannot be opened at all, the half profile opens
// but yields no transform, and the grey one is turned down for its colour space.
INSTANTIATE_TEST_SUITE_P(
    Table, MalformedProfiles,
    testing::Values(BadProfile{.name = "Empty",
                               .bytes = {},
                               .problemStart = "the colour profile (0 bytes) cannot be read"},
                    BadProfile{.name = "NotAProfile",
                               .bytes = Bytes(200, 0x41),
                               .problemStart = "the colour profile (200 bytes) cannot be read"},
                    BadProfile{.name = "CutInHalf",
                               .bytes = FirstHalf(SrgbProfile()),
                               .problemStart = "the colour profile gives no transform to sRGB"},
                    BadProfile{.name = "ForGreyPictures",
                               .bytes = GreyProfile(),
                               .problemStart = "the colour profile is for GRAY pictures, not RGB"}),
    [](const auto& info) { return info.param.name; });

} // namespace
