// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "EmbeddedJpegDecoder.h"

#include "DecodeFixtures.h"
#include "EmbeddedStream.h"
#include "LoadLittleEndian.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

// Smooth colours, the top half reddish and the bottom half bluish, so that a picture upside down
// or mirrored is told apart.
std::uint32_t Gradient(std::int32_t x, std::int32_t y) {
    const std::uint32_t r = y < 8 ? 200 + 3 * static_cast<std::uint32_t>(x) : 30;
    const std::uint32_t g = 40 + 5 * static_cast<std::uint32_t>(y);
    const std::uint32_t b = y < 8 ? 30 : 180 + 2 * static_cast<std::uint32_t>(x);
    return 0xFF000000 | r << 16 | g << 8 | b;
}

constexpr std::int32_t kWidth = 16, kHeight = 16;

// The largest difference of any channel from the picture's colours, alpha included.
int LargestDifference(const Bytes& block, const ColourAt& colour, bool grey) {
    int largest = 0;
    for (std::int32_t y = 0; y < kHeight; ++y) {
        for (std::int32_t x = 0; x < kWidth; ++x) {
            const std::uint32_t c = colour(x, y);
            const std::uint8_t* p = &block[static_cast<std::size_t>(4 * (y * kWidth + x))];
            const int expected[4] = {grey ? int((c >> 8) & 0xFF) : int(c & 0xFF),
                                     int((c >> 8) & 0xFF),
                                     grey ? int((c >> 8) & 0xFF) : int((c >> 16) & 0xFF), 255};
            for (int i = 0; i < 4; ++i) {
                largest = std::max(largest, std::abs(p[i] - expected[i]));
            }
        }
    }
    return largest;
}

struct JpegCase {
    std::string name;
    JpegKind kind;
};

class EmbeddedJpeg : public testing::TestWithParam<JpegCase> {};

// A stream made by libjpeg at its best quality, inside a V5 file as a writer stores it: found
// through the header's offset and size, decoded top row first, opaque, within a few levels.
TEST_P(EmbeddedJpeg, DecodesTheStreamOfAV5FileTopRowFirst) {
    const JpegKind kind = GetParam().kind;
    const Bytes file = EmbedInV5File(kWidth, kHeight, 4, MakeJpeg(kWidth, kHeight, Gradient, kind));
    const EmbeddedStream stream =
        LocateEmbeddedStream(file, *LoadU32At(file, 10), *LoadU32At(file, 14 + 20), "JPEG");
    ASSERT_EQ(stream.refusal, "");
    Bytes block(4 * kWidth * kHeight, 0xEE);
    ASSERT_EQ(DecodeEmbeddedJpeg(stream.bytes, DecodedRows::packed(block, kWidth, kHeight)), "");
    EXPECT_LE(LargestDifference(block, Gradient, kind == JpegKind::Grey), 4);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EmbeddedJpeg,
                         testing::Values(JpegCase{"Colour", JpegKind::Colour},
                                         JpegCase{"Grey", JpegKind::Grey},
                                         JpegCase{"Progressive", JpegKind::Progressive}),
                         [](const auto& info) { return info.param.name; });

TEST(EmbeddedJpeg, FillsABottomUpBlockTheRightWayUp) {
    const Bytes jpeg = MakeJpeg(kWidth, kHeight, Gradient, JpegKind::Colour);
    Bytes block(4 * kWidth * kHeight);
    ASSERT_EQ(DecodeEmbeddedJpeg(jpeg, DecodedRows::packed(block, kWidth, kHeight, true)), "");
    // The block's first row is the picture's bottom: bluish.
    EXPECT_GT(block[0], 150);
    EXPECT_LT(block[2], 60);
    EXPECT_GT(block[block.size() - 2], 150); // its last row's red
}

TEST(EmbeddedJpeg, RefusesAStreamOfAnotherSizeWithBothSizes) {
    const Bytes jpeg = MakeJpeg(kWidth, kHeight, Gradient, JpegKind::Colour);
    Bytes block(4 * 16 * 8);
    EXPECT_EQ(DecodeEmbeddedJpeg(jpeg, DecodedRows::packed(block, 16, 8)),
              "the JPEG stream is 16 x 16 pixels, the header says 16 x 8");
}

TEST(EmbeddedJpeg, RefusesAStreamCutShortAndOneThatIsNotJpeg) {
    const Bytes jpeg = MakeJpeg(kWidth, kHeight, Gradient, JpegKind::Colour);
    Bytes block(4 * kWidth * kHeight);
    const DecodedRows rows = DecodedRows::packed(block, kWidth, kHeight);
    EXPECT_EQ(DecodeEmbeddedJpeg(std::span(jpeg).first(jpeg.size() / 2), rows),
              "the JPEG stream runs past its " + std::to_string(jpeg.size() / 2) + " bytes");
    const Bytes png = MakePng(kWidth, kHeight, Gradient, PngKind::Rgba);
    EXPECT_EQ(DecodeEmbeddedJpeg(png, rows),
              "the JPEG stream is broken: Not a JPEG file: starts with 0x89 0x50");
}

TEST(EmbeddedStreams, MustLieInsideTheFile) {
    const Bytes file(100);
    EXPECT_EQ(LocateEmbeddedStream(file, 60, 40, "PNG").bytes.size(), 40u);
    EXPECT_EQ(LocateEmbeddedStream(file, 60, 0, "PNG").bytes.size(), 40u); // 0: to the end
    EXPECT_EQ(LocateEmbeddedStream(file, 60, 41, "JPEG").refusal,
              "the embedded JPEG stream of 41 bytes at 60 runs past the file's end (100 bytes)");
    EXPECT_EQ(LocateEmbeddedStream(file, 100, 0, "PNG").refusal,
              "the embedded PNG stream starts at 100, past the file's end (100 bytes)");
    EXPECT_EQ(LocateEmbeddedStream(file, 60, 0xFFFFFFFFFFFFFFF0u, "PNG").refusal,
              "the embedded PNG stream of 18446744073709551600 bytes at 60 runs past the file's "
              "end (100 bytes)");
}

} // namespace
