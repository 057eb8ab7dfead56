// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "PngRowFilter.h"

#include <algorithm>
#include <array>
#include <cstdlib>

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

} // namespace

PngFilter ChooseRowFilter(const std::uint8_t* row, const std::uint8_t* above, std::size_t bytes,
                          int step) {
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
    const auto best = std::min_element(sums.begin(), sums.end()); // the first of equals
    return static_cast<PngFilter>(best - sums.begin());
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
