// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "PngRowFilter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// The predictions, each from the byte on the left (a), above (b) and above-left (c).
inline int Average(int a, int b) {
    return (a + b) >> 1;
}

inline int Paeth(int a, int b, int c) {
    const int pa = std::abs(b - c);
    const int pb = std::abs(a - c);
    const int pc = std::abs(a + b - 2 * c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// A filtered byte's weight: its value taken as signed, made positive.
inline unsigned Weight(int value) {
    const unsigned byte = static_cast<std::uint8_t>(value);
    return std::min(byte, 256u - byte);
}

using Sums = std::array<std::uint64_t, 5>;

// The weights of bytes from to to - 1 for each filter, added to sums. Split so that the loop
// over most of the row has no test for the row's first pixel, and its sums fit 32 bits.
template <int Step>
void AddWeights(const std::uint8_t* row, const std::uint8_t* above, int step, std::size_t from,
                std::size_t to, Sums& sums) {
    const int s = Step > 0 ? Step : step;
    for (; from < to && from < static_cast<std::size_t>(s); ++from) {
        const int x = row[from];
        const int b = above[from];
        sums[0] += Weight(x);
        sums[1] += Weight(x);
        sums[2] += Weight(x - b);
        sums[3] += Weight(x - (b >> 1));
        sums[4] += Weight(x - b); // Paeth with nothing on the left predicts from above
    }
    constexpr std::size_t kSpan = std::size_t{1} << 22; // 128 x 2^22 fits 32 bits
    while (from < to) {
        const std::size_t end = std::min(to, from + kSpan);
        std::uint32_t none = 0, sub = 0, up = 0, average = 0, paeth = 0;
        for (std::size_t i = from; i < end; ++i) {
            const int x = row[i];
            const int a = row[i - s];
            const int b = above[i];
            const int c = above[i - s];
            none += Weight(x);
            sub += Weight(x - a);
            up += Weight(x - b);
            average += Weight(x - Average(a, b));
            paeth += Weight(x - Paeth(a, b, c));
        }
        sums[0] += none;
        sums[1] += sub;
        sums[2] += up;
        sums[3] += average;
        sums[4] += paeth;
        from = end;
    }
}

template <int Step>
void Filter(PngFilter filter, const std::uint8_t* row, const std::uint8_t* above, int step,
            std::size_t from, std::size_t to, std::uint8_t* out) {
    const std::size_t s = Step > 0 ? Step : step;
    // The bytes of the first pixel have nothing on their left: a and c are 0.
    for (; from < to && from < s; ++from, ++out) {
        const int x = row[from];
        const int b = above[from];
        switch (filter) {
        case PngFilter::None:
        case PngFilter::Sub:
            *out = static_cast<std::uint8_t>(x);
            break;
        case PngFilter::Up:
        case PngFilter::Paeth:
            *out = static_cast<std::uint8_t>(x - b);
            break;
        case PngFilter::Average:
            *out = static_cast<std::uint8_t>(x - (b >> 1));
            break;
        }
    }
    const std::size_t count = from < to ? to - from : 0;
    const std::uint8_t* x = row + from;
    const std::uint8_t* b = above + from;
    switch (filter) {
    case PngFilter::None:
        std::copy(x, x + count, out);
        break;
    case PngFilter::Sub:
        for (std::size_t i = 0; i < count; ++i) {
            out[i] = static_cast<std::uint8_t>(x[i] - x[i - s]);
        }
        break;
    case PngFilter::Up:
        for (std::size_t i = 0; i < count; ++i) {
            out[i] = static_cast<std::uint8_t>(x[i] - b[i]);
        }
        break;
    case PngFilter::Average:
        for (std::size_t i = 0; i < count; ++i) {
            out[i] = static_cast<std::uint8_t>(x[i] - Average(x[i - s], b[i]));
        }
        break;
    case PngFilter::Paeth:
        for (std::size_t i = 0; i < count; ++i) {
            out[i] = static_cast<std::uint8_t>(x[i] - Paeth(x[i - s], b[i], b[i - s]));
        }
        break;
    }
}

using ByteCounts = std::array<std::uint32_t, 256>;

// How often each value occurs among n bytes.
ByteCounts CountBytes(const std::uint8_t* bytes, std::size_t n) {
    // Four tables, so that runs of one value do not wait on one counter.
    std::array<ByteCounts, 4> counts{};
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        ++counts[0][bytes[i]];
        ++counts[1][bytes[i + 1]];
        ++counts[2][bytes[i + 2]];
        ++counts[3][bytes[i + 3]];
    }
    for (; i < n; ++i) {
        ++counts[0][bytes[i]];
    }
    for (std::size_t v = 0; v < 256; ++v) {
        counts[0][v] += counts[1][v] + counts[2][v] + counts[3][v];
    }
    return counts[0];
}

// The sum over the byte values of count x log2(count): the larger it is, the fewer bits the bytes
// take when each value is coded by how often it occurs (n log2 n less this sum), which is what
// deflate's Huffman codes come close to where matches are few.
double SumOfCountLogs(const ByteCounts& counts) {
    static const std::array<float, 4096> kSmall = [] {
        std::array<float, 4096> table{};
        for (std::size_t c = 2; c < table.size(); ++c) {
            table[c] =
                static_cast<float>(static_cast<double>(c) * std::log2(static_cast<double>(c)));
        }
        return table;
    }();
    double sum = 0;
    for (const std::uint32_t c : counts) {
        sum += c < kSmall.size() ? kSmall[c] : c * std::log2(static_cast<double>(c));
    }
    return sum;
}

// The filter whose bytes, taken as signed, have the smallest sum of absolute values (libpng's
// choice); on a tie the earlier.
PngFilter SmallestSumOfDifferences(const std::uint8_t* row, const std::uint8_t* above,
                                   std::size_t bytes, int step) {
    Sums sums{};
    // The usual steps get loops the compiler can unroll and vectorise for them.
    switch (step) {
    case 1:
        AddWeights<1>(row, above, step, 0, bytes, sums);
        break;
    case 3:
        AddWeights<3>(row, above, step, 0, bytes, sums);
        break;
    case 4:
        AddWeights<4>(row, above, step, 0, bytes, sums);
        break;
    default:
        AddWeights<0>(row, above, step, 0, bytes, sums);
    }
    const auto best = std::min_element(sums.begin(), sums.end());
    return static_cast<PngFilter>(best - sums.begin());
}

// Rows of at most this many byte values are drawn (flat areas, lines, text), where deflate's
// matches count for more than how often values occur.
constexpr std::size_t kDrawnRowValues = 32;

} // namespace

PngFilter FilterRow(const std::uint8_t* row, const std::uint8_t* above, std::size_t bytes, int step,
                    std::uint8_t* out) {
    // A row as the one above is all zeros filtered Up, which no filter betters; only a row of
    // zeros ties, unfiltered, and the earlier filter takes it. Flat pictures have many.
    if (std::equal(row, row + bytes, above)) {
        const bool zeros = std::all_of(row, row + bytes, [](std::uint8_t b) { return b == 0; });
        out[0] = static_cast<std::uint8_t>(zeros ? PngFilter::None : PngFilter::Up);
        std::fill(out + 1, out + 1 + bytes, 0);
        return static_cast<PngFilter>(out[0]);
    }
    const ByteCounts unfiltered = CountBytes(row, bytes);
    const auto values = static_cast<std::size_t>(
        std::count_if(unfiltered.begin(), unfiltered.end(), [](std::uint32_t c) { return c > 0; }));
    if (values <= kDrawnRowValues) {
        const PngFilter filter = SmallestSumOfDifferences(row, above, bytes, step);
        out[0] = static_cast<std::uint8_t>(filter);
        FilterRowBytes(filter, row, above, step, 0, bytes, out + 1);
        return filter;
    }
    // Each filter's bytes are made in full: counting them is cheap beside deflating them. The
    // best so far stays in out.
    out[0] = static_cast<std::uint8_t>(PngFilter::None);
    std::copy(row, row + bytes, out + 1);
    double bestScore = SumOfCountLogs(unfiltered);
    thread_local std::vector<std::uint8_t> candidate;
    candidate.resize(bytes);
    for (int f = 1; f < 5; ++f) {
        const auto filter = static_cast<PngFilter>(f);
        FilterRowBytes(filter, row, above, step, 0, bytes, candidate.data());
        const double score = SumOfCountLogs(CountBytes(candidate.data(), bytes));
        if (score > bestScore) { // on a tie the earlier filter
            bestScore = score;
            out[0] = static_cast<std::uint8_t>(filter);
            std::copy(candidate.begin(), candidate.end(), out + 1);
        }
    }
    return static_cast<PngFilter>(out[0]);
}

void FilterRowBytes(PngFilter filter, const std::uint8_t* row, const std::uint8_t* above, int step,
                    std::size_t from, std::size_t to, std::uint8_t* out) {
    switch (step) {
    case 1:
        Filter<1>(filter, row, above, step, from, to, out);
        break;
    case 3:
        Filter<3>(filter, row, above, step, from, to, out);
        break;
    case 4:
        Filter<4>(filter, row, above, step, from, to, out);
        break;
    default:
        Filter<0>(filter, row, above, step, from, to, out);
    }
}
