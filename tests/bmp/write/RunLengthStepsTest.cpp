// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The encoder's steps against a planner written the plain way: every run and every absolute run
// from every position tried, and the choice among equally short encodings made by the rule the
// encoder keeps, so that its files stay byte for byte what they were however it finds them.

#include "RunLengthEncoder.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max() / 4;

// The start of each step, left to right. RLE8: from each position the longest run when it is
// among the fewest bytes, else the shortest absolute run that is. RLE4: the shortest of the
// cheapest runs, unless an absolute run is cheaper: then the cheapest, those whose count is a
// multiple of 4 first, the shortest among them.
std::vector<std::size_t> ReferenceStarts(RunLength kind, const Bytes& row) {
    const bool rle4 = kind == RunLength::Rle4;
    const std::size_t w = row.size();
    const auto same = [&](std::size_t a, std::size_t b) {
        return rle4 ? (row[a] & 15) == (row[b] & 15) : row[a] == row[b];
    };
    // The longest run from i: one index (for RLE4 two that alternate), at most 255.
    const auto longestRun = [&](std::size_t i) {
        std::size_t n = 1;
        while (n < 255 && i + n < w &&
               same(i + n, rle4 && n >= 2 ? i + n - 2 : i + (rle4 ? n : 0))) {
            ++n;
        }
        return n;
    };
    const auto absoluteBytes = [&](std::size_t n) {
        const std::size_t bytes = rle4 ? n / 2 : n;
        return 2 + bytes + bytes % 2;
    };
    std::vector<std::size_t> cost(w + 1, kNone), next(w + 1, w);
    cost[w] = 0;
    for (std::size_t i = w; i-- > 0;) {
        const std::size_t runs = longestRun(i);
        std::size_t best = kNone, end = w;
        if (rle4) {
            for (std::size_t n = 1; n <= runs; ++n) {
                if (2 + cost[i + n] < best) {
                    best = 2 + cost[i + n];
                    end = i + n;
                }
            }
            for (const std::size_t first : {4, 6}) {
                for (std::size_t n = first; n <= 254 && i + n <= w; n += 4) {
                    if (absoluteBytes(n) + cost[i + n] < best) {
                        best = absoluteBytes(n) + cost[i + n];
                        end = i + n;
                    }
                }
            }
        } else {
            best = 2 + cost[i + runs];
            end = i + runs;
            for (std::size_t n = 4; n <= 254 && i + n <= w; n += 2) {
                if (absoluteBytes(n) + cost[i + n] < best) {
                    best = absoluteBytes(n) + cost[i + n];
                    end = i + n;
                }
            }
        }
        cost[i] = best;
        next[i] = end;
    }
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < w; i = next[i]) {
        starts.push_back(i);
    }
    return starts;
}

std::vector<std::size_t> StartsOf(const std::vector<std::uint64_t>& bits, std::size_t width) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < width; ++i) {
        if (bits[i / 64] >> (i % 64) & 1) {
            starts.push_back(i);
        }
    }
    return starts;
}

// A row of parts of the kinds pictures give and that decide between steps: runs from 1 to past
// the longest count, noise, two indices that alternate, and short runs of few indices.
Bytes RandomRow(RunLength kind, std::mt19937& random, std::size_t width) {
    const unsigned values = kind == RunLength::Rle4 ? 16 : 256;
    const auto index = [&](unsigned among) { return static_cast<std::uint8_t>(random() % among); };
    Bytes row;
    while (row.size() < width) {
        const std::size_t left = width - row.size();
        const auto upTo = [&](std::size_t most) {
            return std::min<std::size_t>(left, 1 + random() % most);
        };
        switch (random() % 6) {
        case 0:
            row.insert(row.end(), upTo(600), index(values));
            break;
        case 1:
            row.insert(row.end(), std::min<std::size_t>(left, 250 + random() % 12), index(values));
            break;
        case 2:
            for (std::size_t n = upTo(random() % 2 ? 12 : 400); n > 0; --n) {
                row.push_back(index(values));
            }
            break;
        case 3: {
            const std::uint8_t a = index(values), b = index(values);
            for (std::size_t n = upTo(random() % 2 ? 10 : 300); n > 0; --n) {
                row.push_back(n % 2 ? a : b);
            }
            break;
        }
        default:
            for (std::size_t n = upTo(60); n > 0; --n) {
                row.insert(row.end(), std::min<std::size_t>(width - row.size(), 1 + random() % 4),
                           index(3));
                if (row.size() == width) {
                    break;
                }
            }
        }
    }
    return row;
}

TEST(RunLengthSteps, AreThoseOfThePlainPlannerOnRandomRows) {
    std::mt19937 random(23);
    for (const RunLength kind : {RunLength::Rle8, RunLength::Rle4}) {
        RunLengthEncoder encoder(kind); // one encoder for rows of every width, as a writer keeps
        for (int n = 0; n < 1500; ++n) {
            const std::size_t width = 1 + random() % (n % 3 == 0 ? 30 : n % 3 == 1 ? 600 : 4000);
            const Bytes row = RandomRow(kind, random, width);
            const auto w = static_cast<std::int64_t>(width);
            std::vector<std::uint64_t> bits(RunLengthEncoder::stepWords(w));
            const auto size = encoder.planRow(row, RowEnd::Line, bits);
            ASSERT_TRUE(size);
            const std::vector<std::size_t> expected = ReferenceStarts(kind, row);
            ASSERT_EQ(StartsOf(bits, width), expected)
                << (kind == RunLength::Rle8 ? "RLE8" : "RLE4") << " row " << n << ", width "
                << width;

            // encodeRow writes the same steps, and writePlannedRow writes the plain planner's as
            // the bytes the plan counted.
            Bytes planned(RunLengthEncoder::largestRowSize(kind, w)), encoded(planned.size());
            ASSERT_EQ(encoder.writePlannedRow(row, bits, RowEnd::Line, planned), size);
            ASSERT_EQ(encoder.encodeRow(row, RowEnd::Line, encoded), size);
            ASSERT_TRUE(std::equal(planned.begin(),
                                   planned.begin() + static_cast<std::ptrdiff_t>(*size),
                                   encoded.begin()));
        }
    }
}

// Rows of one value, of two that alternate, and of noise, around the counts where steps split:
// the longest run (255), the longest absolute run (254), and twice and three times them.
TEST(RunLengthSteps, AreThoseOfThePlainPlannerAroundTheLongestCounts) {
    std::mt19937 random(29);
    for (const RunLength kind : {RunLength::Rle8, RunLength::Rle4}) {
        RunLengthEncoder encoder(kind);
        for (const std::size_t around : {4, 254, 255, 508, 510, 765}) {
            for (std::size_t width = around - 3; width <= around + 3; ++width) {
                for (int pattern = 0; pattern < 4; ++pattern) {
                    Bytes row(width, 7);
                    for (std::size_t x = 0; x < width; ++x) {
                        row[x] = pattern == 1            ? static_cast<std::uint8_t>(x % 2 ? 3 : 9)
                                 : pattern == 2          ? static_cast<std::uint8_t>(random() % 16)
                                 : pattern == 3 && x < 5 ? static_cast<std::uint8_t>(x + 1)
                                                         : row[x];
                    }
                    std::vector<std::uint64_t> bits(
                        RunLengthEncoder::stepWords(static_cast<std::int64_t>(width)));
                    ASSERT_TRUE(encoder.planRow(row, RowEnd::Bitmap, bits));
                    EXPECT_EQ(StartsOf(bits, width), ReferenceStarts(kind, row))
                        << "width " << width << ", pattern " << pattern;
                }
            }
        }
    }
}

} // namespace
