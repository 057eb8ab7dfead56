// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "Huffman1DDecoder.h"

#include "DecodeFixtures.h"
#include "ModifiedHuffmanCodes.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

// Checks the fax code tables first and then the decoder that reads streams of such codes. The
// tables must hold each run length, be free of prefixes and fill the code tree; AllCodes joins a
// colour's tables for the last two checks and leaves the end of line out. The decoder is then
// tried on a row typed by hand, on encoded rows in several stream forms, and on broken streams
// whose refusals are compared word for word. Most of these go through DecodeAll, which makes one
// decoder per stream and asks it for row after row until the height is reached or a row is
// refused.
std::vector<FaxCode> AllCodes(FaxColour colour) {
    std::vector<FaxCode> codes;
    for (const auto& table :
         {TerminatingCodes(colour), MakeUpCodes(colour), ExtendedMakeUpCodes()}) {
        codes.insert(codes.end(), table.begin(), table.end());
    }
    return codes;
}

class FaxCodeTables : public testing::TestWithParam<FaxColour> {};

// The order counts as well as the values. A terminating code's place in its table is its run, and
// the colour's make-up codes followed by the extended ones must climb from 64 to 2560 in steps of
// 64, which makes 40 entries. Where the one table stops and the other starts is not checked, only
// that nothing is missing or doubled at the seam.
TEST_P(FaxCodeTables, HoldEveryRunLengthOnce) {
    const FaxColour colour = GetParam();
    const auto terminating = TerminatingCodes(colour);
    ASSERT_EQ(terminating.size(), 64u);
    for (std::size_t i = 0; i < terminating.size(); ++i) {
        EXPECT_EQ(terminating[i].run, static_cast<std::int32_t>(i));
    }
    std::vector<std::int32_t> makeUps;
    for (const FaxCode& code : MakeUpCodes(colour)) {
        makeUps.push_back(code.run);
    }
    for (const FaxCode& code : ExtendedMakeUpCodes()) {
        makeUps.push_back(code.run);
    }
    std::vector<std::int32_t> expected;
    for (std::int32_t run = 64; run <= 2560; run += 64) {
        expected.push_back(run);
    }
    EXPECT_EQ(makeUps, expected);
}

// No code begins another, the end of line included, so that a stream reads one way only.
TEST_P(FaxCodeTables, AreFreeOfPrefixes) {
    std::vector<FaxCode> codes = AllCodes(GetParam());
    // The run of -1 is no real length; it only marks the end of line in a failure's message.
    codes.push_back({-1, kFaxEndOfLine});
    for (const FaxCode& a : codes) {
        // An empty code would begin each of the others and flood the output, so the test stops
        // here.
        ASSERT_FALSE(a.bits.empty());
        EXPECT_EQ(a.bits.find_first_not_of("01"), std::string_view::npos) << a.run;
        for (const FaxCode& b : codes) {
            // Entries are told apart by address, not by value, so two entries with the same bits
            // still fail. As the loops visit each pair in both orders, one direction per visit is
            // enough.
            if (&a != &b) {
                EXPECT_FALSE(b.bits.starts_with(a.bits))
                    << a.run << " " << a.bits << " begins " << b.run << " " << b.bits;
            }
        }
    }
}

// Free of prefixes, the codes fill every branch of the code tree but the one of eight zeros,
// which is the end of line's: the sum of 2^-length over the codes is exactly 1 - 2^-8. A code
// typed a bit too long or too short, or one left out, breaks the sum.
TEST_P(FaxCodeTables, FillTheCodeTreeButTheEndOfLinesBranch) {
    constexpr int kDeepest = 13;
    std::int64_t sum = 0; // in units of 2^-13
    for (const FaxCode& code : AllCodes(GetParam())) {
        // Has to stop the test, since a longer code would make the shift below negative.
        ASSERT_LE(code.bits.size(), static_cast<std::size_t>(kDeepest));
        EXPECT_FALSE(code.bits.starts_with("00000000")) << code.run;
        // A code of length n takes 2^(13 - n) of the 8192 leaves at the deepest level: one of 2
        // bits takes 2048, one of 13 bits a single leaf.
        sum += std::int64_t{1} << (kDeepest - static_cast<int>(code.bits.size()));
    }
    // 8192 - 32 = 8160, the 32 being the leaves under eight zeros.
    EXPECT_EQ(sum, (std::int64_t{1} << kDeepest) - (std::int64_t{1} << (kDeepest - 8)));
}

INSTANTIATE_TEST_SUITE_P(BothColours, FaxCodeTables,
                         testing::Values(FaxColour::White, FaxColour::Black), [](const auto& info) {
                             return info.param == FaxColour::White ? "White" : "Black";
                         });

// Gives the rows decoded before the first refusal, so fewer rows than the height means that the
// stream was refused. The refusal is written only in that case and otherwise left as the caller
// set it; a caller that does not need it passes nothing.
std::vector<Bytes> DecodeAll(const Bytes& stream, std::int32_t width, std::int32_t height,
                             int whiteIndex, std::string* refusal = nullptr) {
    Huffman1DDecoder decoder(stream, width, height, whiteIndex);
    std::vector<Bytes> rows;
    for (std::int32_t y = 0; y < height; ++y) {
        // Filled with 0xEE so that pixels or padding bits the decoder fails to write differ from
        // the expected row.
        Bytes row(Huffman1DDecoder::rowBytes(width), 0xEE);
        if (!decoder.decodeRow(row)) {
            if (refusal != nullptr) {
                *refusal = decoder.refusal();
            }
            break;
        }
        rows.push_back(row);
    }
    return rows;
}

// Typed from the standard's tables, not through the encoder: white 3 (1000), black 2 (11), white
// 5 (1100).
TEST(Huffman1D, DecodesARowTypedFromTheTables) {
    const Bytes stream = {0b10001111, 0b00000000};
    // The ten pixels are 0001100000, or 1110011111 when white is 1. The six bits after them are
    // padding and are 0 in both cases, not white.
    EXPECT_EQ(DecodeAll(stream, 10, 1, 0), (std::vector<Bytes>{{0b00011000, 0b00000000}}));
    EXPECT_EQ(DecodeAll(stream, 10, 1, 1), (std::vector<Bytes>{{0b11100111, 0b11000000}}));
}

// Rows whose runs take every class of code: terminating only, make-up codes of each colour,
// the extended ones, and runs past 2623 that repeat 2560.
std::vector<std::vector<std::int32_t>> RowsOfEveryRunClass(std::int32_t width) {
    // Runs alternate from white, so {0, width} is a row all black. 2623 is 2560 + 63, the longest
    // run with a single 2560, and 5183 is 2 x 2560 + 63, which needs it twice.
    std::vector<std::vector<std::int32_t>> rows = {
        {width},
        {0, width},
        {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
         22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42,
         43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63},
        {64, 64, 1728, 1728, 1792, 1792},
        {2560, 2560, 63},
        {0, 2623, 2624, 1},
        {5183, 5000 - 4183},
    };
    // A constant seed, so that a failure comes back on the next run.
    std::mt19937 random(34);
    for (int r = 0; r < 30; ++r) {
        std::vector<std::int32_t> runs;
        std::int32_t used = 0;
        std::uniform_int_distribution<std::int32_t> cls(0, 2);
        while (true) {
            const int kind = cls(random);
            // The three ranges follow the classes of code: terminating only up to 63, ordinary
            // make-up codes from 64, extended ones from 1792.
            std::int32_t run =
                kind == 0   ? std::uniform_int_distribution<std::int32_t>(0, 63)(random)
                : kind == 1 ? std::uniform_int_distribution<std::int32_t>(64, 1791)(random)
                            : std::uniform_int_distribution<std::int32_t>(1792, 2700)(random);
            // Cut to what is left of the row, so that the sum meets the width exactly and the loop
            // can end. A run of 0 may fall in the middle of a row: it has to be coded too, or the
            // colours after it would swap.
            run = std::min(run, width - used);
            runs.push_back(run);
            used += run;
            if (used == width) {
                break;
            }
        }
        rows.push_back(runs);
    }
    // Every row as wide as the first.
    for (auto& runs : rows) {
        std::int32_t used = 0;
        for (const std::int32_t run : runs) {
            used += run;
        }
        if (used < width) {
            // The added run takes the colour whose turn it is: {0, 2623, 2624, 1} adds up to 5248,
            // and at a width of 6000 gets 752 white pixels as its fifth run.
            runs.push_back(width - used);
        } else if (used > width) {
            runs = {width};
        }
    }
    return rows;
}

// One way to lay out a stream around the same rows; the options go to EncodeFax as they are.
struct StreamForm {
    std::string name;
    FaxOptions options;
};

class Huffman1DStreams : public testing::TestWithParam<StreamForm> {};

// One stream serves both values of whiteIndex, because the codes speak of white and black and the
// index only settles which bit stands for white. The width leaves room for a run that takes 2560
// twice.
TEST_P(Huffman1DStreams, GiveBackEveryRunOfEveryClassForEitherWhite) {
    constexpr std::int32_t kWidth = 6000;
    const auto rows = RowsOfEveryRunClass(kWidth);
    const Bytes stream = EncodeFax(rows, GetParam().options);
    for (const int whiteIndex : {0, 1}) {
        std::string refusal;
        const auto decoded =
            DecodeAll(stream, kWidth, static_cast<std::int32_t>(rows.size()), whiteIndex, &refusal);
        // Stops before decoded[y] could reach past the rows that were given back, and prints why
        // the decoder gave up.
        ASSERT_EQ(decoded.size(), rows.size()) << refusal;
        for (std::size_t y = 0; y < rows.size(); ++y) {
            EXPECT_EQ(decoded[y], PackRuns(rows[y], whiteIndex)) << "row " << y;
        }
    }
}

// Each form adds one option to the form before it, so the first one to fail points to the option
// at fault.
INSTANTIATE_TEST_SUITE_P(Forms, Huffman1DStreams,
                         testing::Values(StreamForm{.name = "RowAfterRow", .options = {}},
                                         StreamForm{.name = "EndOfLineBeforeEachRow",
                                                    .options = {.endOfLineBeforeEachRow = true}},
                                         StreamForm{.name = "EndsOfLineFilledToBytes",
                                                    .options = {.endOfLineBeforeEachRow = true,
                                                                .fill = true}},
                                         StreamForm{.name = "ReturnToControlAtTheEnd",
                                                    .options = {.endOfLineBeforeEachRow = true,
                                                                .fill = true,
                                                                .returnToControl = true}}),
                         [](const auto& info) { return info.param.name; });

// The same block is used for all three rows, so the white second row also shows that the ones of
// the first are cleared. The third starts with a white run of 0 to be all black. A fourth call
// must fail on the height alone and leave a refusal, not read on in the stream.
TEST(Huffman1D, DecodesOneRowAtATimeAndStopsAtTheLast) {
    const Bytes stream = EncodeFax({{3, 5}, {8}, {0, 8}});
    Huffman1DDecoder decoder(stream, 8, 3);
    Bytes row(1);
    ASSERT_TRUE(decoder.decodeRow(row));
    EXPECT_EQ(row[0], 0b00011111);
    ASSERT_TRUE(decoder.decodeRow(row));
    EXPECT_EQ(row[0], 0);
    ASSERT_TRUE(decoder.decodeRow(row));
    EXPECT_EQ(row[0], 0xFF);
    EXPECT_EQ(decoder.rowsDecoded(), 3);
    EXPECT_FALSE(decoder.decodeRow(row));
    EXPECT_EQ(decoder.refusal(), "no row left to decode (3 rows of 8 pixels)");
}

// Width and height are what the decoder is told, and they may disagree with what the stream holds.
struct BrokenStream {
    std::string name;
    Bytes stream;
    std::int32_t width;
    std::int32_t height;
    std::string refusal;
};

// Spells out a stream code by code, for sequences that are not a list of whole rows.
Bytes Bits(std::initializer_list<std::string_view> parts) {
    BitWriter out;
    for (const std::string_view part : parts) {
        out.put(part);
    }
    return out.bytes();
}

class Huffman1DRefusals : public testing::TestWithParam<BrokenStream> {};

TEST_P(Huffman1DRefusals, SayWhereTheStreamBreaks) {
    const BrokenStream& c = GetParam();
    std::string refusal;
    const auto rows = DecodeAll(c.stream, c.width, c.height, 0, &refusal);
    EXPECT_LT(rows.size(), static_cast<std::size_t>(c.height));
    EXPECT_EQ(refusal, c.refusal);
}

// The messages count rows from 1 and pixels from 0, and name the pixel where the refused code
// starts: in {6, 6} the white run fills pixels 0 to 5, so the black one fails at 6 of 8. Zeros are
// judged by place. After white 3 (1000), nine zeros and a one are too short for an end of line and
// match no black code, so the code is invalid; at the start of a row, eight zeros and a one are
// reported as a broken end of line.
INSTANTIATE_TEST_SUITE_P(
    Table, Huffman1DRefusals,
    testing::Values(
        BrokenStream{.name = "RunPastTheRowsEnd",
                     .stream = EncodeFax({{4, 4}, {6, 6}}),
                     .width = 8,
                     .height = 2,
                     .refusal = "a black run of 6 pixels passes the end of row 2 of 2, at pixel 6 "
                                "of 8"},
        BrokenStream{.name = "MakeUpPastTheRowsEnd",
                     .stream = EncodeFax({{128}}),
                     .width = 100,
                     .height = 1,
                     .refusal = "a white run of 128 pixels passes the end of row 1 of 1, at pixel "
                                "0 of 100"},
        BrokenStream{.name = "EndOfLineInsideARow",
                     .stream = Bits({"1000", std::string_view(kFaxEndOfLine), "1000"}),
                     .width = 8,
                     .height = 1,
                     .refusal = "an end of line inside row 1 of 1, at pixel 3 of 8"},
        BrokenStream{.name = "NineZerosInsideARow",
                     .stream = Bits({"1000", "0000000001", "1111111"}),
                     .width = 8,
                     .height = 1,
                     .refusal = "an invalid black code in row 1 of 1, at pixel 3 of 8"},
        BrokenStream{.name = "BrokenEndOfLineBeforeARow",
                     .stream = Bits({"000000001", "1000", "10"}),
                     .width = 8,
                     .height = 1,
                     .refusal = "a broken end of line before row 1 of 1 (8 zero bits)"},
        BrokenStream{.name = "EndsInsideARow",
                     .stream = EncodeFax({{8}, {3}}),
                     .width = 8,
                     .height = 2,
                     .refusal = "the Huffman stream ends inside row 2 of 2, at pixel 3 of 8"},
        BrokenStream{.name = "EndsInsideACode",
                     .stream = Bits({"10011", "000"}), // white 8, then half of black 1
                     .width = 9,
                     .height = 1,
                     .refusal = "the Huffman stream ends inside row 1 of 1, at pixel 8 of 9"},
        BrokenStream{.name = "EndsBeforeARow",
                     .stream = EncodeFax({{8}}, {.endOfLineBeforeEachRow = true, .fill = true}),
                     .width = 8,
                     .height = 2,
                     .refusal = "the Huffman stream ends before row 2 of 2"},
        BrokenStream{.name = "Empty",
                     .stream = {},
                     .width = 8,
                     .height = 1,
                     .refusal = "the Huffman stream ends before row 1 of 1"}),
    [](const auto& info) { return info.param.name; });

// 20 pixels at one bit each take 2.5 bytes, rounded up to 3. The size is checked before anything
// is written, so both bytes keep 0xEE.
TEST(Huffman1D, RefusesARowBlockTooSmallAndWritesNothing) {
    const Bytes stream = EncodeFax({{20}});
    Huffman1DDecoder decoder(stream, 20, 1);
    Bytes block(2, 0xEE);
    EXPECT_FALSE(decoder.decodeRow(block));
    EXPECT_EQ(decoder.refusal(), "a row of 20 pixels needs 3 bytes, not 2");
    EXPECT_EQ(block, (Bytes{0xEE, 0xEE}));
}

} // namespace
