// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Every decoder's fixture cut at every length: each cut gives a refusal with a reason or a
// complete result (every pixel written), never a crash, a hang or a read past the bytes given.
// The sanitizer build checks the last.
#include "BitmapArray.h"
#include "ColourProfile.h"
#include "DecodeFixtures.h"
#include "EmbeddedJpegDecoder.h"
#include "EmbeddedPngDecoder.h"
#include "Huffman1DDecoder.h"
#include "Os2Icon.h"
#include "Rgba64Converter.h"
#include "Rle24Decoder.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// Fills the output before decoding, so that pixels a decoder skipped can be told from those it
// wrote.
constexpr std::uint8_t kUnwritten = 0xEE;

// The decoder's refusal, empty when it gave a result; its pixels, when it gives any.
struct Outcome {
    std::string refusal;
    Bytes pixels;
};

using Decode = std::function<Outcome(std::span<const std::uint8_t> input)>;

// The fixture is given as a function, so it is built when its test runs and not while the tests
// are being registered.
struct CutCase {
    std::string name;
    std::function<Bytes()> make;
    Decode decode;
};

// A pixel counts as unwritten only if all four of its bytes still hold the fill, so a fixture must
// not decode to such a pixel, though single bytes may match. An empty block passes, which suits a
// decoder that gives no pixels.
bool EveryPixelWritten(const Bytes& pixels) {
    for (std::size_t i = 0; i + 4 <= pixels.size(); i += 4) {
        if (pixels[i] == kUnwritten && pixels[i + 1] == kUnwritten && pixels[i + 2] == kUnwritten &&
            pixels[i + 3] == kUnwritten) {
            return false;
        }
    }
    return true;
}

class CutInputs : public testing::TestWithParam<CutCase> {};

TEST_P(CutInputs, GiveARefusalOrACompleteResultAtEveryLength) {
    const Bytes whole = GetParam().make();
    const Outcome full = GetParam().decode(whole);
    // The uncut fixture has to decode, since otherwise refusals of its cuts would say nothing
    // about the cutting.
    ASSERT_EQ(full.refusal, "");
    int refused = 0;
    // The lengths run from 0, an empty input, to one byte short of the whole.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        // A copy of exactly the length, so that a read past it is a read past the block.
        const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        const Outcome outcome = GetParam().decode(cut);
        if (!outcome.refusal.empty()) {
            ++refused;
        } else {
            ASSERT_TRUE(EveryPixelWritten(outcome.pixels)) << "cut at " << length;
        }
    }
    // The number of refusals is only noted in the test report. It is not checked, because a cut
    // may also give a complete result.
    RecordProperty("refused", refused);
}

constexpr std::int32_t kW = 12, kH = 6;

// Each position gets its own colour without overflowing a byte: x * 20 reaches 11 * 20 = 220 and y
// * 40 reaches 5 * 40 = 200. The fixed 0x80 and 0x33 also keep a pixel from looking unwritten.
std::uint32_t Colour(std::int32_t x, std::int32_t y) {
    return 0x80000000u | static_cast<std::uint32_t>(x * 20) << 16 |
           static_cast<std::uint32_t>(y * 40) << 8 | 0x33;
}

// Decodes row by row and stops at the first row that fails. Rows gathered by then stay in the
// outcome, but the test ignores them once there is a refusal.
Outcome DecodeHuffman(std::span<const std::uint8_t> input) {
    Huffman1DDecoder decoder(input, 3000, 3);
    Outcome outcome;
    for (int y = 0; y < 3; ++y) {
        // Each row starts from the fill again, so bytes left over from the row before cannot pass
        // for written ones.
        Bytes row(Huffman1DDecoder::rowBytes(3000), kUnwritten);
        if (!decoder.decodeRow(row)) {
            outcome.refusal = decoder.refusal();
            return outcome;
        }
        outcome.pixels.insert(outcome.pixels.end(), row.begin(), row.end());
    }
    return outcome;
}

// Runs a decoder on a freshly filled block of four bytes a pixel. The rows handed over refer to
// the outcome's own pixels, so the block must have its full size before they are made.
Outcome IntoBlock(std::int32_t width, std::int32_t height,
                  const std::function<std::string(const DecodedRows&)>& decode) {
    Outcome outcome;
    outcome.pixels.assign(4 * static_cast<std::size_t>(width * height), kUnwritten);
    outcome.refusal = decode(DecodedRows::packed(outcome.pixels, width, height));
    return outcome;
}

// Decoded at 4 by 4, although the first row holds 3 + 3 = 6 pixels and the last run is 12 long. As
// the whole fixture must give no refusal, runs beyond the row's end have to be accepted.
Bytes Rle24Fixture() {
    // Runs, an absolute run, a move, ends of line and the end of the bitmap.
    return {3, 1, 2, 3, 0, 3, 4, 5, 6, 7, 8, 9,  10, 11, 12, 0, 0,
            0, 0, 2, 2, 1, 2, 9, 9, 9, 0, 0, 12, 40, 50, 60, 0, 1};
}

Bytes Rgba64Fixture() {
    Bytes data;
    // Each turn adds one 16-bit channel, low byte first. A high byte of 0x90 sets the sign bit,
    // and since every third value has it while a pixel has four channels, the negative channel
    // shifts from pixel to pixel.
    for (int i = 0; i < 8 * kW * kH / 2; ++i) {
        data.push_back(static_cast<std::uint8_t>(i * 37));
        data.push_back(static_cast<std::uint8_t>(i % 3 == 0 ? 0x90 : 0x10)); // some negative
    }
    return data;
}

Outcome DecodeProfile(std::span<const std::uint8_t> input) {
    const ColourProfile profile(input);
    Outcome outcome;
    if (profile.isMalformed()) {
        outcome.refusal = profile.problem();
        return outcome;
    }
    // A profile changes pixels in place instead of writing new ones, so the block starts as
    // ordinary grey. With the unwritten fill, a profile that changes nothing would look like a
    // failure.
    outcome.pixels.assign(4 * kW * kH, 0x40);
    profile.apply(DecodedRows::packed(outcome.pixels, kW, kH));
    return outcome;
}

// The mask is twice the icon's height because it holds both masks: a checkerboard for the first
// and the two leftmost columns for the second. The colour picture that follows has the icon's real
// height.
Os2File IconFixture() {
    const auto xorBit = [](std::int32_t x, std::int32_t y) { return (x ^ y) & 1; };
    const auto andBit = [](std::int32_t x, std::int32_t) { return x < 2; };
    return BuildOs2File(
        {{kSignatureColourIcon, kW, 2 * kH, 1, {0, 0xFFFFFF}, IconMaskBits(kW, kH, xorBit, andBit)},
         {kSignatureColourIcon, kW, kH, 24, {}, Rows24BottomUp(kW, kH, Colour)}});
}

// Works in two stages that can each fail: the headers are read first, which gives a reason, and
// then the rows are decoded from the same input.
Outcome DecodeIcon(std::span<const std::uint8_t> input) {
    std::string refusal;
    const auto icon = Os2Icon::read(input, 0, refusal);
    if (!icon) {
        return {refusal, {}};
    }
    Outcome outcome;
    outcome.pixels.assign(4 * static_cast<std::size_t>(icon->width * icon->height), kUnwritten);
    const DecodedRows rows =
        DecodedRows::packed(outcome.pixels, static_cast<std::int32_t>(icon->width),
                            static_cast<std::int32_t>(icon->height));
    // This call reports only success or failure, so a text is made up here to keep the rule that
    // an empty refusal means a result.
    if (!DecodeMonochromeIcon(input, *icon, rows)) {
        outcome.refusal = "the rows were not written";
    }
    return outcome;
}

// A walk gives no pixels, so the count of entries stands in for them. For the whole fixture a
// count other than 3 becomes a refusal and fails the test.
Outcome WalkArray(std::span<const std::uint8_t> input) {
    const BitmapArray array = WalkBitmapArray(input);
    if (!array.refusal.empty()) {
        return {array.refusal, {}};
    }
    return {array.entries.size() == 3 ? "" : "entries missing", {}};
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, CutInputs,
    testing::Values(
        CutCase{.name = "Huffman1D",
                .make =
                    [] {
                        // Each row's runs add up to the 3000 pixels that DecodeHuffman expects, as
                        // in 63 + 1800 + 1137. Runs alternate from white, so the leading 0 starts
                        // a row with black. A run of up to 63 takes a single code and longer ones
                        // need a make-up code first.
                        return EncodeFax({{1000, 1000, 1000}, {0, 2600, 400}, {63, 1800, 1137}},
                                         {.endOfLineBeforeEachRow = true, .fill = true});
                    },
                .decode = DecodeHuffman},
        CutCase{.name = "Rle24",
                .make = Rle24Fixture,
                .decode =
                    [](std::span<const std::uint8_t> input) {
                        return IntoBlock(4, 4, [&](const DecodedRows& rows) {
                            return DecodeRle24(input, rows).refusal;
                        });
                    }},
        CutCase{.name = "Rgba64",
                .make = Rgba64Fixture,
                .decode =
                    [](std::span<const std::uint8_t> input) {
                        // The picture is 6 by 6, half as wide as the other fixtures.
                        return IntoBlock(kW / 2, kH, [&](const DecodedRows& rows) {
                            return ConvertRgba64(input, rows).refusal;
                        });
                    }},
        CutCase{.name = "Jpeg",
                .make = [] { return MakeJpeg(kW, kH, Colour, JpegKind::Progressive); },
                .decode =
                    [](std::span<const std::uint8_t> input) {
                        return IntoBlock(kW, kH, [&](const DecodedRows& rows) {
                            return DecodeEmbeddedJpeg(input, rows);
                        });
                    }},
        CutCase{.name = "Png",
                .make = [] { return MakePng(kW, kH, Colour, PngKind::Interlaced); },
                .decode =
                    [](std::span<const std::uint8_t> input) {
                        return IntoBlock(kW, kH, [&](const DecodedRows& rows) {
                            return DecodeEmbeddedPng(input, rows);
                        });
                    }},
        CutCase{.name = "ColourProfile", .make = RedGreenSwappedProfile, .decode = DecodeProfile},
        CutCase{.name = "Icon", .make = [] { return IconFixture().bytes; }, .decode = DecodeIcon},
        CutCase{.name = "BitmapArray",
                .make =
                    [] {
                        const Os2File icon = IconFixture();
                        // Three entries, the count WalkArray looks for: a 24-bit picture, an 8-bit
                        // one with a 64-byte info header, and an icon whose mask and colour
                        // picture together make one entry. Cuts can thus fall in each kind of
                        // header, table and pixel data.
                        return BuildBitmapArray(
                                   {{{kSignatureBitmap, 4, 4, 24, {}, Bytes(48, 1)}},
                                    {{kSignatureBitmap, 2, 2, 8, std::vector<std::uint32_t>(256, 7),
                                      Bytes(8, 3), 64}},
                                    {{kSignatureColourIcon,
                                      kW,
                                      2 * kH,
                                      1,
                                      {0, 0xFFFFFF},
                                      Bytes(8 * kH * 2, 0)},
                                     {kSignatureColourIcon, kW, kH, 4,
                                      std::vector<std::uint32_t>(16, 9), Bytes(8 * kH, 0x12)}}})
                            .bytes;
                    },
                .decode = WalkArray}),
    [](const auto& info) { return info.param.name; });

} // namespace
