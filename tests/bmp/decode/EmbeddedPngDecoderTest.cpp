// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "EmbeddedPngDecoder.h"

#include "DecodeFixtures.h"
#include "EmbeddedStream.h"
#include "LoadLittleEndian.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Checks that PNG streams of several pixel kinds decode into 32-bit rows without any loss, and
// that streams of the wrong size, cut short, damaged or of another format are refused with a fixed
// message. A colour function is the single source of each picture: MakePng encodes it, and for the
// pictures that must decode, Expected works out from the same function the bytes the decoder has
// to give. The accepted streams travel the whole path, through a V5 file and LocateEmbeddedStream,
// while the refused ones go straight to the decoder.
constexpr std::int32_t kWidth = 13, kHeight = 9;

// Every pixel distinct, with alpha from transparent to opaque.
std::uint32_t Varied(std::int32_t x, std::int32_t y) {
    const auto ux = static_cast<std::uint32_t>(x), uy = static_cast<std::uint32_t>(y);
    // Blue is masked because its product outgrows a byte: at (12, 8) it is 480, kept as 224, and
    // unmasked it would spill into green. Alpha needs no mask, as its excess leaves the 32 bits by
    // itself: at (12, 4) the sum is 256 and alpha 0.
    return (ux * 19 + uy * 7) << 24 | (ux * 17) << 16 | (uy * 23) << 8 | ((ux * uy * 5) & 0xFF);
}

// Few colours, for a palette.
std::uint32_t Stripes(std::int32_t x, std::int32_t y) {
    static const std::uint32_t kColours[] = {0xFF102030, 0x80FF0000, 0x00000000, 0xFF00FF00};
    // Each row starts two colours further on than the row above, so swapped neighbouring rows
    // show.
    return kColours[(x + 2 * y) % 4];
}

// Lays the picture out as the decoder must: blue, green, red, alpha, top row first, no gap between
// rows. A grey picture repeats the green channel three times, and an opaque one gets 255 whatever
// alpha the colour function gave.
Bytes Expected(const ColourAt& colour, bool opaque, bool grey) {
    Bytes out;
    for (std::int32_t y = 0; y < kHeight; ++y) {
        for (std::int32_t x = 0; x < kWidth; ++x) {
            const std::uint32_t c = colour(x, y);
            const auto g = static_cast<std::uint8_t>(c >> 8);
            out.insert(out.end(),
                       {grey ? g : static_cast<std::uint8_t>(c), g,
                        grey ? g : static_cast<std::uint8_t>(c >> 16),
                        opaque ? std::uint8_t{255} : static_cast<std::uint8_t>(c >> 24)});
        }
    }
    return out;
}

struct PngCase {
    std::string name;
    PngKind kind;
    ColourAt colour;
    bool opaque;
    bool grey;
};

class EmbeddedPng : public testing::TestWithParam<PngCase> {};

// Offset 10 of a BMP file holds where the pixel data starts, and offset 20 of the info header,
// which follows the 14 bytes of the file header, holds its size. PNG is lossless, so the blocks
// are compared for equality, with no tolerance.
TEST_P(EmbeddedPng, DecodesEveryKindExactlyTopRowFirstWithItsAlpha) {
    const PngCase& c = GetParam();
    const Bytes file =
        EmbedInV5File(kWidth, kHeight, 5, MakePng(kWidth, kHeight, c.colour, c.kind));
    const EmbeddedStream stream =
        LocateEmbeddedStream(file, *LoadU32At(file, 10), *LoadU32At(file, 14 + 20), "PNG");
    ASSERT_EQ(stream.refusal, "");
    // A byte the decoder leaves out keeps 0xEE and shows up in the comparison.
    Bytes block(4 * kWidth * kHeight, 0xEE);
    ASSERT_EQ(DecodeEmbeddedPng(stream.bytes, DecodedRows::packed(block, kWidth, kHeight)), "");
    EXPECT_EQ(block, Expected(c.colour, c.opaque, c.grey));
}

INSTANTIATE_TEST_SUITE_P(Kinds, EmbeddedPng,
                         testing::Values(PngCase{.name = "Rgba",
                                                 .kind = PngKind::Rgba,
                                                 .colour = Varied,
                                                 .opaque = false,
                                                 .grey = false},
                                         PngCase{.name = "Rgb16",
                                                 .kind = PngKind::Rgb16,
                                                 .colour = Varied,
                                                 .opaque = true,
                                                 .grey = false},
                                         PngCase{.name = "PaletteWithTransparency",
                                                 .kind = PngKind::Palette,
                                                 .colour = Stripes,
                                                 .opaque = false,
                                                 .grey = false},
                                         PngCase{.name = "GreyAlpha",
                                                 .kind = PngKind::GreyAlpha,
                                                 .colour = Varied,
                                                 .opaque = false,
                                                 .grey = true},
                                         PngCase{.name = "Interlaced",
                                                 .kind = PngKind::Interlaced,
                                                 .colour = Varied,
                                                 .opaque = true,
                                                 .grey = false}),
                         [](const auto& info) { return info.param.name; });

// Only the width differs, by one pixel, so a check of the height alone would let it pass.
TEST(EmbeddedPng, RefusesAStreamOfAnotherSizeWithBothSizes) {
    const Bytes png = MakePng(kWidth, kHeight, Varied, PngKind::Rgba);
    Bytes block(4 * 12 * 9);
    EXPECT_EQ(DecodeEmbeddedPng(png, DecodedRows::packed(block, 12, 9)),
              "the PNG stream is 13 x 9 pixels, the header says 12 x 9");
}

TEST(EmbeddedPng, RefusesAStreamCutShortABrokenOneAndOneThatIsNotPng) {
    const Bytes png = MakePng(kWidth, kHeight, Varied, PngKind::Rgba);
    Bytes block(4 * kWidth * kHeight);
    const DecodedRows rows = DecodedRows::packed(block, kWidth, kHeight);
    EXPECT_EQ(DecodeEmbeddedPng(std::span(png).first(60), rows),
              "the PNG stream runs past its 60 bytes");
    Bytes broken = png;
    broken[40] ^= 0xFF; // inside the first data chunk: its check fails
    // Found at position 0, the text must open the message; what follows it is left free.
    EXPECT_EQ(DecodeEmbeddedPng(broken, rows).rfind("the PNG stream is broken: ", 0), 0u);
    const Bytes jpeg = MakeJpeg(kWidth, kHeight, Varied, JpegKind::Colour);
    EXPECT_EQ(DecodeEmbeddedPng(jpeg, rows), "the PNG stream is broken: Not a PNG file");
}

} // namespace
