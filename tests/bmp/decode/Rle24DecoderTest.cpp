// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "Rle24Decoder.h"

#include "BmpBuilder.h"
#include "BmpFixtures.h"
#include "DecodeFixtures.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

// Checks DecodeRle24 by the pixels it leaves in a 4-byte-per-pixel block. Small helpers assemble a
// stream from its steps, and the decoder writes into a target that describes the block. PixelsOf
// then turns the block back into words to compare with the expected ones. A table covers single
// rules and cuts, two tests cover the target's size, stride and row order, and a last one compares
// random streams with the program's RLE8 reader.
constexpr std::uint32_t A = 0xFF112233, B = 0xFF445566, C = 0xFF778899, D = 0xFFAABBCC;
constexpr std::uint32_t _ = 0; // not described: transparent black

// A pixel of the stream: blue, green, red.
Bytes Bgr(std::uint32_t colour) {
    // Each cast keeps the low byte, so 0xFF112233 becomes 33 22 11. The alpha is lost here: the
    // 0xFF expected in a described pixel has to come from the decoder.
    return {static_cast<std::uint8_t>(colour), static_cast<std::uint8_t>(colour >> 8),
            static_cast<std::uint8_t>(colour >> 16)};
}

Bytes Stream(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

Bytes EncodedRun(std::uint8_t count, std::uint32_t colour) {
    return Stream({{count}, Bgr(colour)});
}

// A run of pixels written out one by one, behind a 0 and their count. The count must be 3 or more,
// because 0, 1 and 2 after a 0 are the end of line, the end of bitmap and the delta.
Bytes Absolute(std::initializer_list<std::uint32_t> colours) {
    Bytes out = {0, static_cast<std::uint8_t>(colours.size())};
    for (const std::uint32_t c : colours) {
        const Bytes bgr = Bgr(c);
        out.insert(out.end(), bgr.begin(), bgr.end());
    }
    // The run must fill an even number of bytes or the next step would be read one byte off. Three
    // pixels take 2 + 9 = 11 bytes and get a padding byte; four take 2 + 12 = 14 and get none.
    if (out.size() % 2 != 0) {
        out.push_back(0);
    }
    return out;
}

// Length must not exceed the stream's size, as resize would then append zeros, which read as
// further steps.
Bytes Cut(Bytes bytes, std::size_t length) {
    bytes.resize(length);
    return bytes;
}

const Bytes kEndOfLine = {0, 0};
const Bytes kEndOfBitmap = {0, 1};
// Moves dx pixels along the row and dy rows on in stream order. After one pixel at the start of
// row 0, Delta(2, 1) leads to x 3 of row 1.
Bytes Delta(std::uint8_t dx, std::uint8_t dy) {
    return {0, 2, dx, dy};
}

// Every pixel, the stream's first row first, as 0xAARRGGBB.
std::vector<std::uint32_t> PixelsOf(const Bytes& block) {
    std::vector<std::uint32_t> pixels;
    // Walks the block in memory order without knowing of rows, so any gap between rows comes out
    // as pixels too. Fewer than four bytes left at the end are ignored.
    for (std::size_t i = 0; i + 4 <= block.size(); i += 4) {
        pixels.push_back(block[i] | (std::uint32_t{block[i + 1]} << 8) |
                         (std::uint32_t{block[i + 2]} << 16) | (std::uint32_t{block[i + 3]} << 24));
    }
    return pixels;
}

// One stream with the picture and the outcome expected of it. Pixels must hold width x height
// entries, because the whole block is compared.
struct Rle24Case {
    std::string name;
    std::int32_t width;
    std::int32_t height;
    Bytes stream;
    std::vector<std::uint32_t> pixels; // the stream's first row first
    bool cut = false;
    std::int32_t completeRows = -1; // the height, unless cut
};

class Rle24Streams : public testing::TestWithParam<Rle24Case> {};

TEST_P(Rle24Streams, PlaceEveryStepAsTheRunLengthReadersDo) {
    const Rle24Case& c = GetParam();
    // The filling is neither 0 nor a test colour: a pixel that the decoder fails to clear shows as
    // 0xEEEEEEEE where the table expects transparent black.
    Bytes block(4 * static_cast<std::size_t>(c.width * c.height), 0xEE);
    const Rle24Result result = DecodeRle24(c.stream, DecodedRows::packed(block, c.width, c.height));
    ASSERT_EQ(result.refusal, "");
    EXPECT_EQ(PixelsOf(block), c.pixels);
    EXPECT_EQ(result.cut, c.cut);
    // A negative completeRows stands for the full height, so only the cut cases need to state a
    // number.
    EXPECT_EQ(result.completeRows, c.completeRows < 0 ? c.height : c.completeRows);
}

// In EndOfLineAfterARowsPadding..., 4 pixels in a row of 3 put the fourth on row 1; the end of
// line then restarts row 1 instead of going to row 2, and B overwrites that pixel.
// RunPastTheLastPixelIsDropped has no end of bitmap, yet is not cut, because the picture is
// already full. CutInsideAnAbsoluteRun keeps 10 of 12 bytes: the head, two pixels and two bytes of
// the third, which is not placed. In CutStreamLeavesTheRestTransparent the second row has 3 of its
// 4 pixels, so one row is complete.
INSTANTIATE_TEST_SUITE_P(
    Table, Rle24Streams,
    testing::Values(
        Rle24Case{.name = "RunsAndEnds",
                  .width = 4,
                  .height = 3,
                  .stream = Stream({EncodedRun(2, A), EncodedRun(2, B), kEndOfLine,
                                    EncodedRun(1, C), kEndOfLine, kEndOfBitmap}),
                  .pixels = {A, A, B, B, C, _, _, _, _, _, _, _}},
        Rle24Case{.name = "AbsoluteRunOfOddCountIsPadded",
                  .width = 4,
                  .height = 2,
                  .stream = Stream({Absolute({A, B, C}), EncodedRun(1, D), kEndOfBitmap}),
                  .pixels = {A, B, C, D, _, _, _, _}},
        Rle24Case{.name = "AbsoluteRunOfEvenCountIsNot",
                  .width = 4,
                  .height = 2,
                  .stream = Stream({Absolute({A, B, C, D}), EncodedRun(1, D), kEndOfBitmap}),
                  .pixels = {A, B, C, D, D, _, _, _}},
        Rle24Case{.name = "DeltaMovesOnWithoutDescribing",
                  .width = 4,
                  .height = 2,
                  .stream = Stream({EncodedRun(1, A), Delta(2, 1), EncodedRun(1, B), kEndOfBitmap}),
                  .pixels = {A, _, _, _, _, _, _, B}},
        Rle24Case{.name = "RunsFlowAcrossRowEnds",
                  .width = 4,
                  .height = 2,
                  .stream = Stream({EncodedRun(6, A), kEndOfBitmap}),
                  .pixels = {A, A, A, A, A, A, _, _}},
        Rle24Case{.name = "EndOfLineAfterARowsPaddingStartsTheNextRowOverIt",
                  .width = 3,
                  .height = 2,
                  .stream = Stream({EncodedRun(4, A), kEndOfLine, EncodedRun(1, B), kEndOfBitmap}),
                  .pixels = {A, A, A, B, _, _}},
        Rle24Case{.name = "EmptyLineAtARowsStartIsAnEmptyRow",
                  .width = 2,
                  .height = 2,
                  .stream = Stream({kEndOfLine, EncodedRun(1, A), kEndOfBitmap}),
                  .pixels = {_, _, A, _}},
        Rle24Case{.name = "RunPastTheLastPixelIsDropped",
                  .width = 2,
                  .height = 1,
                  .stream = Stream({EncodedRun(5, A), EncodedRun(5, B)}),
                  .pixels = {A, A}},
        Rle24Case{.name = "CutStreamLeavesTheRestTransparent",
                  .width = 4,
                  .height = 3,
                  .stream = Stream({EncodedRun(4, A), EncodedRun(3, B)}),
                  .pixels = {A, A, A, A, B, B, B, _, _, _, _, _},
                  .cut = true,
                  .completeRows = 1},
        Rle24Case{.name = "CutInsideAnAbsoluteRun",
                  .width = 4,
                  .height = 1,
                  .stream = Cut(Absolute({A, B, C}), 10),
                  .pixels = {A, B, _, _},
                  .cut = true,
                  .completeRows = 0},
        Rle24Case{.name = "CutInsideARunsPixel",
                  .width = 2,
                  .height = 1,
                  .stream = {2, 0x33, 0x22},
                  .pixels = {_, _},
                  .cut = true,
                  .completeRows = 0}),
    [](const auto& info) { return info.param.name; });

TEST(Rle24, RefusesATargetTooSmallForThePicture) {
    // Two rows of 12 bytes need 24, and the block has 20. The stream itself is valid, so the
    // refusal can come from the size alone.
    Bytes block(4 * 5);
    const Rle24Result result = DecodeRle24(EncodedRun(1, A), {block, 3, 2, 12, false});
    EXPECT_EQ(result.refusal, "no room for 3 x 2 pixels in 20 bytes");
}

TEST(Rle24, PlacesRowsThroughTheTargetsStrideAndOrder) {
    // Two rows of 2 pixels, 12 bytes apart, the stream's first row at the block's bottom.
    Bytes block(24, 0xEE);
    const Rle24Result result = DecodeRle24(
        Stream({EncodedRun(2, A), EncodedRun(2, B), kEndOfBitmap}), {block, 2, 2, 12, true});
    ASSERT_EQ(result.refusal, "");
    const auto pixels = PixelsOf(block);
    // The block is read from its start, so the stream's second row comes first. Each row uses 8 of
    // its 12 bytes; the 4 bytes after it must keep their filling.
    EXPECT_EQ(pixels, (std::vector<std::uint32_t>{B, B, 0xEEEEEEEE, A, A, 0xEEEEEEEE}));
}

// The same steps over palette indices and over the colours they stand for, as an RLE8 file for
// the program's own reader and as RLE24 for this decoder: the two must place every pixel alike.
struct StepPair {
    Bytes rle8, rle24;
};

// Index 0 is black, and no other index is: red equals the index, so it is at least 1 for the rest.
// Index 1, for example, gives 0x01FE07. The random test relies on this to tell pixels that no step
// described from described ones.
std::uint32_t PaletteColour(int index) {
    return index == 0 ? 0
                      : static_cast<std::uint32_t>(index << 16 | (255 - index) << 8 |
                                                   ((index * 7) & 0xFF));
}

// Draws one step and writes it in both encodings. Of ten kinds, five are runs, two are absolute
// runs, two are ends of line and one is a delta. One of the runs may be up to 255 long, so that
// some cross several rows.
StepPair RandomStep(std::mt19937& random) {
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    StepPair step;
    const int kind = pick(0, 9);
    if (kind <= 4) {
        // The count starts at 1, since a leading 0 would turn the step into an escape.
        const int count = kind == 0 ? pick(1, 255) : pick(1, 12);
        // Index 0 is left out so that a described pixel is never black.
        const int index = pick(1, 255);
        step.rle8 = {static_cast<std::uint8_t>(count), static_cast<std::uint8_t>(index)};
        step.rle24 =
            EncodedRun(static_cast<std::uint8_t>(count), PaletteColour(index) | 0xFF000000);
    } else if (kind <= 6) {
        // Starts at 3, because smaller numbers after a 0 mean other steps.
        const int count = pick(3, 30);
        step.rle8 = {0, static_cast<std::uint8_t>(count)};
        step.rle24 = {0, static_cast<std::uint8_t>(count)};
        for (int i = 0; i < count; ++i) {
            const int index = pick(1, 255);
            step.rle8.push_back(static_cast<std::uint8_t>(index));
            const Bytes bgr = Bgr(PaletteColour(index));
            step.rle24.insert(step.rle24.end(), bgr.begin(), bgr.end());
        }
        // Both streams need the padding for the same counts, as count and 3 x count are odd
        // together: 5 pixels give 7 and 17 bytes, padded to 8 and 18.
        for (Bytes* bytes : {&step.rle8, &step.rle24}) {
            if (bytes->size() % 2 != 0) {
                bytes->push_back(0);
            }
        }
    } else if (kind <= 8) {
        step.rle8 = step.rle24 = kEndOfLine;
    } else {
        step.rle8 = step.rle24 =
            Delta(static_cast<std::uint8_t>(pick(0, 6)), static_cast<std::uint8_t>(pick(0, 2)));
    }
    return step;
}

TEST(Rle24, PlacesRandomStreamsExactlyAsTheRle8ReaderDoes) {
    // A fixed seed repeats the same streams from run to run, so a trial number in a failure
    // message can be looked up again.
    std::mt19937 random(2024);
    std::vector<std::uint32_t> palette;
    for (int i = 0; i < 256; ++i) {
        palette.push_back(PaletteColour(i));
    }
    for (int trial = 0; trial < 400; ++trial) {
        const std::int32_t width = std::uniform_int_distribution<std::int32_t>(1, 24)(random);
        const std::int32_t height = std::uniform_int_distribution<std::int32_t>(1, 8)(random);
        Bytes rle8, rle24;
        const int steps = std::uniform_int_distribution<int>(1, 40)(random);
        for (int s = 0; s < steps; ++s) {
            const StepPair step = RandomStep(random);
            rle8.insert(rle8.end(), step.rle8.begin(), step.rle8.end());
            rle24.insert(rle24.end(), step.rle24.begin(), step.rle24.end());
        }
        if (trial % 3 != 0) { // else the stream ends without its end of bitmap
            rle8.insert(rle8.end(), kEndOfBitmap.begin(), kEndOfBitmap.end());
            rle24.insert(rle24.end(), kEndOfBitmap.begin(), kEndOfBitmap.end());
        }
        BmpLayout layout = Rle8Layout(width, height, rle8);
        // Supplies a colour for each of the 256 indices, so that no index drawn by RandomStep lies
        // past the palette.
        layout.palette = palette;
        const BmpImage image = LoadBytes(BuildBmp(layout));
        ASSERT_TRUE(image.hasImage()) << "trial " << trial;

        Bytes block(4 * static_cast<std::size_t>(width * height));
        // Only a refusal fails the trial here. Streams without an end of bitmap may well be
        // reported as cut, and their pixels are still compared.
        ASSERT_EQ(DecodeRle24(rle24, DecodedRows::packed(block, width, height)).refusal, "");
        const auto pixels = PixelsOf(block);
        for (std::int32_t row = 0; row < height; ++row) {
            for (std::int32_t x = 0; x < width; ++x) {
                // The stream starts with the picture's bottom row, while PixelAt is given rows
                // from the top: with a height of 3, stream row 0 is y 2.
                const std::uint32_t expected = PixelAt(image, x, height - 1 - row);
                const std::uint32_t got = pixels[static_cast<std::size_t>(row * width + x)];
                ASSERT_EQ(got & 0xFFFFFF, expected)
                    << "trial " << trial << ", stream row " << row << ", x " << x;
                // The RLE8 reading has no alpha to compare. Black there means that no step
                // described the pixel, which must be transparent here; any other colour must be
                // opaque.
                ASSERT_EQ(got >> 24, expected == 0 ? 0u : 0xFFu);
            }
        }
    }
}

} // namespace
