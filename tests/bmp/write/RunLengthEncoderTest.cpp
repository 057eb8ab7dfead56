// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "RunLengthEncoder.h"

#include "BmpBuilder.h"
#include "PeerReading.h"
#include "TempFolder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// An independent reading of the streams as this encoder must write them: every row complete
// and ended by an end of line, nothing crossing a row's end, absolute runs of 3 or more (for
// RLE4 an even count) padded with a zero to 16 bits, an end of bitmap after the last row and
// nothing after it. The rows come as stored; fault says what broke a rule.
struct Decoded {
    // One entry for each end of line met, in stream order, so for a whole picture the bottom row
    // would come first.
    std::vector<Bytes> rows;
    std::string fault;
};

// Reads pairs of bytes until the end of bitmap: a count above 0 starts a run, a count of 0 makes
// the second byte a code (0 end of line, 1 end of bitmap, 2 delta) or, from 3 up, the length of an
// absolute run. Without an end of bitmap the result is a fault, so callers pass rows encoded with
// RowEnd::Bitmap.
Decoded Decode(RunLength kind, const Bytes& s, std::size_t width, std::size_t height) {
    Decoded d;
    Bytes row;
    const bool rle4 = kind == RunLength::Rle4;
    std::size_t at = 0;
    // Reads at by reference, so the message gives the position reached and not the start of the
    // pair: at has already moved past it, and a bad first pair is reported at byte 2. Rows
    // completed before the fault stay in the result.
    const auto fail = [&](const std::string& why) {
        d.fault = why + " at byte " + std::to_string(at);
        return d;
    };
    while (true) {
        // Also catches a single byte left over, so both bytes of the pair can be read below.
        if (at + 2 > s.size()) {
            return fail("no end of bitmap");
        }
        const std::uint8_t count = s[at], value = s[at + 1];
        at += 2;
        if (count > 0) {
            // Tested before the indices are added, so row never grows past width and the end of
            // line only has to look for a row that is too short.
            if (row.size() + count > width) {
                return fail("a run crosses the row's end");
            }
            for (int k = 0; k < count; ++k) {
                // An RLE4 run alternates the two halves of its byte, the high one first: count 5
                // with value 0x39 gives 3, 9, 3, 9, 3.
                row.push_back(rle4 ? (k % 2 ? value & 15 : value >> 4) : value);
            }
        } else if (value == 0) {
            // A row of width 0 passes here as well: its end of line comes at once and stores an
            // empty row.
            if (row.size() != width) {
                return fail("a row ended early");
            }
            d.rows.push_back(row);
            row.clear();
        } else if (value == 1) {
            // The empty row demanded here means that even the last row needs its own end of line
            // before the end of bitmap. Since at is already past this pair, comparing it with the
            // size finds bytes that follow.
            if (d.rows.size() != height || !row.empty() || at != s.size()) {
                return fail("the end of bitmap is misplaced");
            }
            return d;
        } else if (value == 2) {
            return fail("a delta");
        } else {
            if (rle4 && value % 2) {
                return fail("an odd RLE4 absolute run");
            }
            // For RLE4 value is even by now, so this is exactly half of it: 6 indices take 3
            // bytes, and then a pad byte.
            const std::size_t bytes = rle4 ? (value + 1u) / 2 : value;
            // The pad byte is counted in the space needed, so neither the loop below nor the look
            // at the pad reads past the stream. A stream cut short gives the same fault as a run
            // too long for the row.
            if (row.size() + value > width || at + bytes + bytes % 2 > s.size()) {
                return fail("an absolute run crosses the row's end");
            }
            for (int k = 0; k < value; ++k) {
                const std::uint8_t b = s[at + (rle4 ? k / 2 : k)];
                row.push_back(rle4 ? (k % 2 ? b & 15 : b >> 4) : b);
            }
            at += bytes;
            if (bytes % 2) {
                if (s[at] != 0) {
                    return fail("a pad byte that is not 0");
                }
                ++at;
            }
        }
    }
}

// The fewest bytes a row can take, ends excluded, tried every way: each run and each absolute
// run from each position.
std::size_t FewestBytes(RunLength kind, const Bytes& p) {
    // Works from the row's end to its start: cost[i] is the fewest bytes for the indices from i
    // on, so each step tried at i adds its own bytes to a cost already final. It shares no code
    // with the encoder, which makes its count a check on the encoder's choices.
    const bool rle4 = kind == RunLength::Rle4;
    const std::size_t w = p.size();
    // Half the maximum leaves room to add a step's bytes without wrapping. A run of 1 is possible
    // at each position, so no position keeps this value.
    std::vector<std::size_t> cost(w + 1, std::numeric_limits<std::size_t>::max() / 2);
    cost[w] = 0;
    for (std::size_t i = w; i-- > 0;) {
        for (std::size_t n = 1; n <= 255 && i + n <= w; ++n) {
            const std::size_t k = i + n - 1;
            // For RLE4 each index is compared with the first or second of the run by parity: n = 1
            // and n = 2 compare an index with itself and so always pass, and n = 3 needs p[i + 2]
            // to equal p[i]. Once one index differs, longer runs from i fail too, hence the break.
            if (p[k] != p[rle4 ? i + (n - 1) % 2 : i]) {
                break;
            }
            cost[i] = std::min(cost[i], 2 + cost[i + n]);
        }
        for (std::size_t n = rle4 ? 4 : 3; n <= (rle4 ? 254u : 255u) && i + n <= w;
             n += rle4 ? 2 : 1) {
            // The two leading bytes are added below with the pad: 3 RLE8 indices cost 2 + 3 + 1 =
            // 6, 4 RLE4 indices cost 2 + 2 = 4.
            const std::size_t bytes = rle4 ? (n + 1) / 2 : n;
            cost[i] = std::min(cost[i], 2 + bytes + bytes % 2 + cost[i + n]);
        }
    }
    return cost[0];
}

// Rows made of parts: runs of a value, and stretches where no index repeats its neighbour or
// the one before that.
struct Part {
    int value; // a run's index, or -1 for a stretch of changing ones
    std::size_t count;
    int second = -1; // for a run of two indices that alternate, the other
};

// Turns the parts into indices one after another: {3, 5, 9} becomes 3, 9, 3, 9, 3.
Bytes RowOf(RunLength kind, const std::vector<Part>& parts) {
    Bytes row;
    // Carries on from one changing stretch to the next: {kChanging, 3}, {200, 2}, {kChanging, 3}
    // gives 1, 2, 3, 200, 200, 4, 5, 6.
    int next = 0;
    for (const Part& part : parts) {
        for (std::size_t k = 0; k < part.count; ++k) {
            if (part.value >= 0) {
                row.push_back(static_cast<std::uint8_t>(k % 2 && part.second >= 0 ? part.second
                                                                                  : part.value));
            } else {
                // Counts 1 to 15 or 1 to 251 and starts again at 1. The period is longer than 2,
                // so a stretch holds neither a run of one index nor an alternating pair, and it
                // never contains 0.
                row.push_back(static_cast<std::uint8_t>(kind == RunLength::Rle4 ? next % 15 + 1
                                                                                : next % 251 + 1));
                ++next;
            }
        }
    }
    return row;
}

// Encodes with a new encoder each time, so the result can't depend on rows encoded before. The
// buffer has the largest size a row may need and is then cut to the bytes written; a refusal by
// the encoder comes back as an empty optional.
std::optional<Bytes> EncodeRow(RunLength kind, const Bytes& row, RowEnd end) {
    RunLengthEncoder encoder(kind);
    Bytes out(RunLengthEncoder::largestRowSize(kind, static_cast<std::int64_t>(row.size())));
    const auto size = encoder.encodeRow(row, end, out);
    if (!size) {
        return std::nullopt;
    }
    out.resize(*size);
    return out;
}

struct BoundaryCase {
    // Becomes the test's name through the lambda at the end of the table, so it must be unique and
    // made of letters, digits and underscores only.
    std::string name;
    RunLength kind;
    std::vector<Part> parts;
    std::size_t size; // the row's bytes, its end of line included
};

class RunLengthBoundaries : public testing::TestWithParam<BoundaryCase> {};

// Checks three things against each other: the size in the table, the encoder's size and the
// exhaustive search. A wrong number in the table therefore fails as surely as a wrong encoding.
TEST_P(RunLengthBoundaries, TakeTheFewestBytesAndDecodeToTheRow) {
    const BoundaryCase& c = GetParam();
    const Bytes row = RowOf(c.kind, c.parts);
    const auto line = EncodeRow(c.kind, row, RowEnd::Line);
    const auto last = EncodeRow(c.kind, row, RowEnd::Bitmap);
    ASSERT_TRUE(line && last);
    EXPECT_EQ(line->size(), c.size);
    // FewestBytes leaves out the row's ends, so the 2 bytes of the end of line are added.
    EXPECT_EQ(FewestBytes(c.kind, row) + 2, c.size);
    // The last row has the end of line and then the end of bitmap, 2 bytes more; apart from those
    // it must be the same bytes, as the next check asks.
    EXPECT_EQ(last->size(), c.size + 2);
    EXPECT_TRUE(std::equal(line->begin(), line->end(), last->begin()));
    const Decoded d = Decode(c.kind, *last, row.size(), 1);
    EXPECT_EQ(d.fault, "");
    ASSERT_EQ(d.rows.size(), 1u);
    EXPECT_EQ(d.rows[0], row);
}

constexpr RunLength k8 = RunLength::Rle8;
constexpr RunLength k4 = RunLength::Rle4;
// RowOf takes a negative value as a changing stretch, so this can't clash with an index.
constexpr int kChanging = -1;

// Sizes can be worked out by hand, the last 2 bytes being the end of line. Rle8RunOf256 needs two
// runs, 4 + 2 = 6. Rle8LiteralOf256 can be 255 indices with a pad (2 + 255 + 1) and a run of 1
// (2), 260 + 2 = 262. Rle4LiteralOf7 can be an absolute run of 6 (2 + 3 + 1) and a run of 1, 8 + 2
// = 10, while 8 indices fit one absolute run of 2 + 4 and give 8.
INSTANTIATE_TEST_SUITE_P(
    Table, RunLengthBoundaries,
    testing::Values(
        BoundaryCase{.name = "Rle8Empty", .kind = k8, .parts = {}, .size = 2},
        BoundaryCase{.name = "Rle8RunOf1", .kind = k8, .parts = {{5, 1}}, .size = 4},
        BoundaryCase{.name = "Rle8RunOf2", .kind = k8, .parts = {{5, 2}}, .size = 4},
        BoundaryCase{.name = "Rle8RunOf3", .kind = k8, .parts = {{0, 3}}, .size = 4},
        BoundaryCase{.name = "Rle8RunOf255", .kind = k8, .parts = {{255, 255}}, .size = 4},
        BoundaryCase{.name = "Rle8RunOf256", .kind = k8, .parts = {{7, 256}}, .size = 6},
        BoundaryCase{.name = "Rle8RunOf510", .kind = k8, .parts = {{7, 510}}, .size = 6},
        BoundaryCase{.name = "Rle8RunOf511", .kind = k8, .parts = {{7, 511}}, .size = 8},
        BoundaryCase{.name = "Rle8LiteralOf3", .kind = k8, .parts = {{kChanging, 3}}, .size = 8},
        BoundaryCase{.name = "Rle8LiteralOf4", .kind = k8, .parts = {{kChanging, 4}}, .size = 8},
        BoundaryCase{.name = "Rle8LiteralOf5", .kind = k8, .parts = {{kChanging, 5}}, .size = 10},
        BoundaryCase{
            .name = "Rle8LiteralOf254", .kind = k8, .parts = {{kChanging, 254}}, .size = 258},
        BoundaryCase{
            .name = "Rle8LiteralOf255", .kind = k8, .parts = {{kChanging, 255}}, .size = 260},
        BoundaryCase{
            .name = "Rle8LiteralOf256", .kind = k8, .parts = {{kChanging, 256}}, .size = 262},
        BoundaryCase{
            .name = "Rle8LiteralOf257", .kind = k8, .parts = {{kChanging, 257}}, .size = 264},
        BoundaryCase{.name = "Rle8LiteralThenRun",
                     .kind = k8,
                     .parts = {{kChanging, 4}, {9, 6}},
                     .size = 10},
        // A run of two inside changing pixels costs less in the literal than on its own.
        BoundaryCase{.name = "Rle8RunOf2InsideALiteral",
                     .kind = k8,
                     .parts = {{kChanging, 3}, {200, 2}, {kChanging, 3}},
                     .size = 12},
        BoundaryCase{.name = "Rle8PairsOfRunsOf2",
                     .kind = k8,
                     .parts = {{1, 2}, {2, 2}, {1, 2}, {2, 2}},
                     .size = 10},
        BoundaryCase{.name = "Rle8RunOf3BetweenLiterals",
                     .kind = k8,
                     .parts = {{kChanging, 6}, {33, 3}, {kChanging, 6}},
                     .size = 20},
        BoundaryCase{.name = "Rle4Empty", .kind = k4, .parts = {}, .size = 2},
        BoundaryCase{.name = "Rle4OnePixel", .kind = k4, .parts = {{5, 1}}, .size = 4},
        BoundaryCase{.name = "Rle4TwoPixels", .kind = k4, .parts = {{kChanging, 2}}, .size = 4},
        BoundaryCase{.name = "Rle4ThreePixels", .kind = k4, .parts = {{kChanging, 3}}, .size = 6},
        BoundaryCase{.name = "Rle4RunOf13", .kind = k4, .parts = {{5, 13}}, .size = 4},
        BoundaryCase{.name = "Rle4RunOf255", .kind = k4, .parts = {{15, 255}}, .size = 4},
        BoundaryCase{.name = "Rle4RunOf256", .kind = k4, .parts = {{15, 256}}, .size = 6},
        BoundaryCase{.name = "Rle4Alternating5", .kind = k4, .parts = {{3, 5, 9}}, .size = 4},
        BoundaryCase{.name = "Rle4Alternating255", .kind = k4, .parts = {{3, 255, 9}}, .size = 4},
        BoundaryCase{.name = "Rle4Alternating256", .kind = k4, .parts = {{3, 256, 9}}, .size = 6},
        BoundaryCase{
            .name = "Rle4AlternatingThenRun", .kind = k4, .parts = {{3, 6, 9}, {3, 5}}, .size = 6},
        BoundaryCase{.name = "Rle4LiteralOf4", .kind = k4, .parts = {{kChanging, 4}}, .size = 6},
        BoundaryCase{.name = "Rle4LiteralOf5", .kind = k4, .parts = {{kChanging, 5}}, .size = 8},
        BoundaryCase{.name = "Rle4LiteralOf7", .kind = k4, .parts = {{kChanging, 7}}, .size = 10},
        BoundaryCase{.name = "Rle4LiteralOf8", .kind = k4, .parts = {{kChanging, 8}}, .size = 8},
        BoundaryCase{.name = "Rle4LiteralOf9", .kind = k4, .parts = {{kChanging, 9}}, .size = 10},
        BoundaryCase{
            .name = "Rle4LiteralOf254", .kind = k4, .parts = {{kChanging, 254}}, .size = 132},
        BoundaryCase{
            .name = "Rle4LiteralOf255", .kind = k4, .parts = {{kChanging, 255}}, .size = 134},
        BoundaryCase{
            .name = "Rle4LiteralOf256", .kind = k4, .parts = {{kChanging, 256}}, .size = 134},
        BoundaryCase{.name = "Rle4LiteralThenOddRun",
                     .kind = k4,
                     .parts = {{kChanging, 8}, {0, 7}, {kChanging, 3}},
                     .size = 14}),
    [](const auto& info) { return info.param.name; });

// Rows of every kind of part at random, as pictures of bands, noise and flat areas give them.
Bytes RandomRow(RunLength kind, std::mt19937& random, std::size_t width) {
    const unsigned values = kind == RunLength::Rle4 ? 16 : 256;
    Bytes row;
    while (row.size() < width) {
        // Each part is clipped to what is left, so the row ends at exactly width, and each adds at
        // least one index, so the loop ends.
        const std::size_t left = width - row.size();
        switch (random() % 4) {
        case 0: {
            // Up to 300 long, so that some runs pass the 255 that one count byte can hold.
            row.insert(row.end(), std::min<std::size_t>(left, 1 + random() % 300),
                       static_cast<std::uint8_t>(random() % values));
            break;
        }
        case 1:
            for (std::size_t n = std::min<std::size_t>(left, 1 + random() % 40); n > 0; --n) {
                row.push_back(static_cast<std::uint8_t>(random() % values));
            }
            break;
        case 2: {
            const auto a = static_cast<std::uint8_t>(random() % values),
                       b = static_cast<std::uint8_t>(random() % values);
            // n counts down, so whether a or b comes first depends on the length's parity; the
            // part always ends with a.
            for (std::size_t n = std::min<std::size_t>(left, 1 + random() % 20); n > 0; --n) {
                row.push_back(n % 2 ? a : b);
            }
            break;
        }
        default: {
            // Only three values, so neighbouring short parts often join or alternate, which gives
            // runs and absolute runs of nearly equal cost to choose between.
            const auto a = static_cast<std::uint8_t>(random() % 3);
            row.insert(row.end(), std::min<std::size_t>(left, 1 + random() % 3), a);
        }
        }
    }
    return row;
}

// Encodes the row with encoder, as the last of a picture: the fewest bytes, decoded back to it.
void ExpectFewestBytesDecodingToTheRow(RunLengthEncoder& encoder, RunLength kind,
                                       const Bytes& row) {
    // The ASSERTs here return from this function only, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop at the first bad row.
    Bytes out(RunLengthEncoder::largestRowSize(kind, static_cast<std::int64_t>(row.size())));
    const auto size = encoder.encodeRow(row, RowEnd::Bitmap, out);
    ASSERT_TRUE(size);
    out.resize(*size);
    // The 4 bytes are the end of line and the end of bitmap, which FewestBytes doesn't count.
    ASSERT_EQ(*size, FewestBytes(kind, row) + 4) << "width " << row.size();
    const Decoded d = Decode(kind, out, row.size(), 1);
    ASSERT_EQ(d.fault, "");
    // An empty fault means Decode saw exactly the one row asked for, so rows[0] exists.
    ASSERT_EQ(d.rows[0], row);
}

TEST(RunLengthEncoder, RandomRowsTakeTheFewestBytesAndDecodeBack) {
    // A fixed seed gives the same rows each time the same build runs, so a failure can be
    // repeated.
    std::mt19937 random(3);
    for (const RunLength kind : {RunLength::Rle8, RunLength::Rle4}) {
        RunLengthEncoder encoder(kind); // one encoder for rows of every width, as a writer keeps
        for (int n = 0; n < 400; ++n) {
            // The first 200 rows are at most 40 wide, where ends of rows matter most; the others
            // reach 1200 and need several steps for a long part.
            const std::size_t width = 1 + random() % (n < 200 ? 40 : 1200);
            ASSERT_NO_FATAL_FAILURE(
                ExpectFewestBytesDecodingToTheRow(encoder, kind, RandomRow(kind, random, width)));
        }
    }
}

// Wide rows of long stretches, where the absolute runs' and runs' longest counts (254, 255)
// and the parity of what is left decide: noise of up to 700 indices and runs of up to 520.
TEST(RunLengthEncoder, LongStretchesTakeTheFewestBytesAndDecodeBack) {
    std::mt19937 random(11);
    for (const RunLength kind : {RunLength::Rle8, RunLength::Rle4}) {
        const unsigned values = kind == RunLength::Rle4 ? 16 : 256;
        RunLengthEncoder encoder(kind);
        for (int n = 0; n < 60; ++n) {
            Bytes row;
            const std::size_t width = 500 + random() % 2500;
            while (row.size() < width) {
                const std::size_t left = width - row.size();
                if (random() % 2 == 0) {
                    // From 200 to 699 indices unless the row ends first, so many stretches have to
                    // be split into more than one absolute run.
                    for (std::size_t k = std::min<std::size_t>(left, 200 + random() % 500); k > 0;
                         --k) {
                        row.push_back(static_cast<std::uint8_t>(random() % values));
                    }
                } else {
                    row.insert(row.end(), std::min<std::size_t>(left, 250 + random() % 270),
                               static_cast<std::uint8_t>(random() % values));
                }
            }
            ASSERT_NO_FATAL_FAILURE(ExpectFewestBytesDecodingToTheRow(encoder, kind, row));
        }
    }
}

// Splits the work of encodeRow in two: planRow marks where steps start, one bit for each index,
// and returns the size; writePlannedRow then writes the row from those bits. Both must agree with
// a separate encoder's encodeRow in size and bytes.
TEST(RunLengthEncoder, PlannedRowsAreWrittenAsEncodeRowWritesThem) {
    std::mt19937 random(17);
    for (const RunLength kind : {RunLength::Rle8, RunLength::Rle4}) {
        RunLengthEncoder encoder(kind);
        for (int n = 0; n < 300; ++n) {
            const std::size_t width = 1 + random() % (n < 150 ? 70 : 1500);
            const auto w = static_cast<std::int64_t>(width);
            const Bytes row = RandomRow(kind, random, width);
            const RowEnd end = n % 2 ? RowEnd::Line : RowEnd::Bitmap;
            const auto encoded = EncodeRow(kind, row, end);
            ASSERT_TRUE(encoded);
            // Filled with ones so that a planner which only sets bits, and leaves old ones
            // standing, would mark false starts and fail below.
            std::vector<std::uint64_t> starts(RunLengthEncoder::stepWords(w), ~std::uint64_t{0});
            // One word fewer than stepWords asks for must be refused. This comes before the real
            // plan, which then fills the whole array.
            EXPECT_FALSE(encoder.planRow(row, end, std::span(starts).first(starts.size() - 1)));
            ASSERT_EQ(encoder.planRow(row, end, starts), encoded->size());
            // Planning another row in between changes nothing: the steps are all it needs.
            encoder.encodedSize(RandomRow(kind, random, width), end);
            // Exactly 3 bytes more than the row needs: written at offset 3 it has to fit with
            // nothing to spare.
            Bytes out(encoded->size() + 3, 0xAB);
            ASSERT_EQ(encoder.writePlannedRow(row, starts, end, out, 3), encoded->size());
            EXPECT_TRUE(std::equal(encoded->begin(), encoded->end(), out.begin() + 3));
            // One byte too few, so the same steps must now be refused.
            Bytes tight(encoded->size() - 1);
            EXPECT_FALSE(encoder.writePlannedRow(row, starts, end, tight));

            // Another row written with these steps: refused, or still read back as itself.
            const Bytes other = RandomRow(kind, random, width);
            Bytes roomy(RunLengthEncoder::largestRowSize(kind, w));
            // The end is always RowEnd::Bitmap here, whatever end the plan was made for, because
            // Decode needs an end of bitmap. An empty result is the refusal, and then there is
            // nothing to check.
            if (const auto size = encoder.writePlannedRow(other, starts, RowEnd::Bitmap, roomy)) {
                roomy.resize(*size);
                const Decoded d = Decode(kind, roomy, width, 1);
                ASSERT_EQ(d.fault, "");
                EXPECT_EQ(d.rows[0], other);
            }
        }
    }
}

TEST(RunLengthEncoder, WritesNothingWhereTheRowDoesNotFitAndRespectsTheOffset) {
    // The indices 1 to 10 and then twenty 4s: at the fewest, 2 + 10 bytes for the absolute run, 2
    // for the run and 4 for the ends, 18 in all.
    const Bytes row = RowOf(RunLength::Rle8, {{kChanging, 10}, {4, 20}});
    const auto whole = EncodeRow(RunLength::Rle8, row, RowEnd::Bitmap);
    ASSERT_TRUE(whole);
    RunLengthEncoder encoder(RunLength::Rle8);
    for (const std::size_t used : {std::size_t{0}, std::size_t{5}}) {
        // One byte short of what the row needs after the offset. The whole buffer must keep its
        // 0xAB, so a refused row leaves no partial output behind.
        Bytes out(used + whole->size() - 1, 0xAB);
        EXPECT_FALSE(encoder.encodeRow(row, RowEnd::Bitmap, out, used));
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](std::uint8_t b) { return b == 0xAB; }));
        // The first byte added makes the row fit exactly; the second is a guard that must still be
        // 0xAB after the write.
        out.push_back(0xAB);
        out.push_back(0xAB);
        EXPECT_EQ(encoder.encodeRow(row, RowEnd::Bitmap, out, used), whole->size());
        EXPECT_TRUE(
            std::equal(whole->begin(), whole->end(), out.begin() + static_cast<long>(used)));
        EXPECT_EQ(out.back(), 0xAB);
        EXPECT_TRUE(std::all_of(out.begin(), out.begin() + static_cast<long>(used),
                                [](std::uint8_t b) { return b == 0xAB; }));
    }
    // With 3 bytes and an offset of 4, a fit test that subtracts the offset from the size would
    // wrap round to a huge unsigned number.
    Bytes tiny(3);
    EXPECT_FALSE(encoder.encodeRow(row, RowEnd::Line, tiny, 4)); // the offset past the end
}

TEST(RunLengthEncoder, NoRowIsLongerThanTheLargestRowSize) {
    // Each index its neighbour's opposite, the worst case for runs and literals alike.
    for (const RunLength kind : {RunLength::Rle8, RunLength::Rle4}) {
        for (const std::size_t width : {1u, 2u, 3u, 4u, 5u, 255u, 256u, 511u, 1000u}) {
            Bytes row;
            for (std::size_t x = 0; x < width; ++x) {
                // Gives 0, 7, 15, 6, 14, 5 and so on: neighbours differ by 7 or 8 and indices two
                // apart by 15, modulo 16, so no index equals either of the two before it. All are
                // below 16, so the same row serves RLE4.
                row.push_back(static_cast<std::uint8_t>((x * 7 + x / 2) % 16));
            }
            const auto out = EncodeRow(kind, row, RowEnd::Bitmap);
            // EncodeRow's buffer is itself largestRowSize long, so a row that needed more would be
            // refused and already fail here.
            ASSERT_TRUE(out);
            EXPECT_LE(out->size(),
                      RunLengthEncoder::largestRowSize(kind, static_cast<std::int64_t>(width)));
        }
    }
}

// A whole file, rows bottom-up as the format stores run-length pictures, each of a mix of parts.
struct RunLengthFile {
    Bytes bytes;
    std::vector<std::uint32_t> pixels; // 0x00RRGGBB, top row first
};

// Builds the expected pixels from the indices directly, before any encoding, so they don't depend
// on the encoder being tested.
RunLengthFile MakeFile(RunLength kind, std::int32_t width, std::int32_t height) {
    std::mt19937 random(5);
    const unsigned entries = kind == RunLength::Rle4 ? 16 : 256;
    std::vector<std::uint32_t> palette;
    for (unsigned i = 0; i < entries; ++i) {
        // The product wraps modulo 2^32 and keeps its low 24 bits. The multiplier is odd, so all
        // entries get different colours and a wrong index always shows as a wrong pixel.
        palette.push_back((i * 0x9E3779B1u) & 0xFFFFFF);
    }
    std::vector<Bytes> rows; // top row first
    for (std::int32_t y = 0; y < height; ++y) {
        rows.push_back(RandomRow(kind, random, static_cast<std::size_t>(width)));
    }
    RunLengthFile file;
    for (const Bytes& row : rows) {
        for (const std::uint8_t index : row) {
            file.pixels.push_back(palette[index]);
        }
    }
    RunLengthEncoder encoder(kind);
    // Room for the largest size of each row, so used plus one more row stays within the stream;
    // the rest is cut off after the last row.
    Bytes stream(RunLengthEncoder::largestRowSize(kind, width) * static_cast<std::size_t>(height));
    std::size_t used = 0;
    for (std::int32_t stored = 0; stored < height; ++stored) {
        // The first row stored is the bottom one: with a height of 23, stored 0 writes rows[22]
        // and stored 22 writes rows[0] with the end of bitmap. encodeRow returns this row's bytes
        // alone, so used adds them up to the next offset.
        used +=
            *encoder.encodeRow(rows[static_cast<std::size_t>(height - 1 - stored)],
                               stored == height - 1 ? RowEnd::Bitmap : RowEnd::Line, stream, used);
    }
    stream.resize(used);
    BmpLayout layout;
    layout.width = width;
    layout.height = height;
    layout.bitCount = kind == RunLength::Rle4 ? 4 : 8;
    layout.compression = kind == RunLength::Rle4 ? kCompressionRle4 : kCompressionRle8;
    layout.palette = palette;
    layout.clrUsed = entries;
    layout.pixels = stream;
    file.bytes = BuildBmp(layout);
    return file;
}

TEST(RunLengthEncoder, WholeFilesReadBackAlikeInTavrioPillowAndImageMagick) {
    const TempFolder folder;
    for (const auto& [kind, width] :
         {std::pair{RunLength::Rle8, 203}, std::pair{RunLength::Rle4, 37},
          std::pair{RunLength::Rle4, 300}}) {
        const RunLengthFile file = MakeFile(kind, width, 23);
        SCOPED_TRACE(std::string(kind == RunLength::Rle4 ? "RLE4 " : "RLE8 ") +
                     std::to_string(width));
        EXPECT_EQ(AllPixels(LoadBytes(file.bytes)), file.pixels);
        // Goes on to the next picture rather than stopping, so without the peers each file is
        // still checked with LoadBytes.
        if (!PeersPresent()) {
            continue;
        }
        const auto path = folder.write("picture.bmp", file.bytes);
        EXPECT_EQ(PillowReading(path), file.pixels);
        EXPECT_EQ(ImageMagickReading(path), file.pixels);
    }
    // Skips only after the loop, so the comparisons that need no peer have already run and the
    // report still shows that the others did not.
    if (!PeersPresent()) {
        GTEST_SKIP() << "needs ImageMagick (/usr/bin/convert) and python3-pil";
    }
}

} // namespace
