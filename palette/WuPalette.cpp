// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "WuPalette.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kSide = ColourHistogram::kSide + 1; // index 0 is the zero plane below every box

constexpr int At(int r, int g, int b) {
    return (r * kSide + g) * kSide + b;
}

// The cumulative moments: at (r, g, b) the sums over every cell at or below it on all three axes.
struct Moments {
    std::vector<std::int64_t> weight, red, green, blue, alpha;
    std::vector<double> squares;
};

// A box holds the cells above (r0, g0, b0) and up to (r1, g1, b1), both in 0..64.
struct Box {
    std::array<int, 3> lower{};
    std::array<int, 3> upper{};
};

enum Axis { kRed = 0, kGreen = 1, kBlue = 2 };

template <typename T> T Volume(const Box& box, const std::vector<T>& m) {
    const int r0 = box.lower[0], g0 = box.lower[1], b0 = box.lower[2];
    const int r1 = box.upper[0], g1 = box.upper[1], b1 = box.upper[2];
    return m[At(r1, g1, b1)] - m[At(r1, g1, b0)] - m[At(r1, g0, b1)] + m[At(r1, g0, b0)] -
           m[At(r0, g1, b1)] + m[At(r0, g1, b0)] + m[At(r0, g0, b1)] - m[At(r0, g0, b0)];
}

// The sum over the part of the box at or below position on the axis.
template <typename T>
T VolumeBelow(const Box& box, int axis, int position, const std::vector<T>& m) {
    Box part = box;
    part.upper[static_cast<std::size_t>(axis)] = position;
    return Volume(part, m);
}

Moments Accumulate(const ColourHistogram& histogram) {
    const std::size_t size = std::size_t{kSide} * kSide * kSide;
    Moments m{std::vector<std::int64_t>(size), std::vector<std::int64_t>(size),
              std::vector<std::int64_t>(size), std::vector<std::int64_t>(size),
              std::vector<std::int64_t>(size), std::vector<double>(size)};
    const auto& cells = histogram.cells();
    constexpr int side = ColourHistogram::kSide;
    for (int r = 0; r < side; ++r) {
        for (int g = 0; g < side; ++g) {
            for (int b = 0; b < side; ++b) {
                const auto& cell = cells[static_cast<std::size_t>((r * side + g) * side + b)];
                const auto at = static_cast<std::size_t>(At(r + 1, g + 1, b + 1));
                m.weight[at] = static_cast<std::int64_t>(cell.count);
                m.red[at] = static_cast<std::int64_t>(cell.red);
                m.green[at] = static_cast<std::int64_t>(cell.green);
                m.blue[at] = static_cast<std::int64_t>(cell.blue);
                m.alpha[at] = static_cast<std::int64_t>(cell.alpha);
                m.squares[at] = static_cast<double>(cell.squares);
            }
        }
    }
    // Prefix sums along each axis in turn.
    const auto sweep = [&](auto& v, int stride) {
        for (int r = 1; r < kSide; ++r) {
            for (int g = 1; g < kSide; ++g) {
                for (int b = 1; b < kSide; ++b) {
                    const auto at = static_cast<std::size_t>(At(r, g, b));
                    v[at] += v[at - static_cast<std::size_t>(stride)];
                }
            }
        }
    };
    for (const int stride : {kSide * kSide, kSide, 1}) {
        sweep(m.weight, stride);
        sweep(m.red, stride);
        sweep(m.green, stride);
        sweep(m.blue, stride);
        sweep(m.alpha, stride);
        sweep(m.squares, stride);
    }
    return m;
}

struct Sums {
    double weight = 0, red = 0, green = 0, blue = 0;
    double spread() const { return (red * red + green * green + blue * blue) / weight; }
};

Sums BoxSums(const Box& box, const Moments& m) {
    return {static_cast<double>(Volume(box, m.weight)), static_cast<double>(Volume(box, m.red)),
            static_cast<double>(Volume(box, m.green)), static_cast<double>(Volume(box, m.blue))};
}

// The box's summed squared distance of its pixels from their mean.
double Variance(const Box& box, const Moments& m) {
    const Sums s = BoxSums(box, m);
    return s.weight <= 0 ? 0 : Volume(box, m.squares) - s.spread();
}

struct Cut {
    double gain = -1; // the spread of the two parts; larger is a smaller error
    int position = -1;
};

// The best plane across one axis: the two parts' spreads added up as large as can be.
Cut BestCut(const Box& box, int axis, const Sums& whole, const Moments& m) {
    Cut best;
    const auto a = static_cast<std::size_t>(axis);
    for (int position = box.lower[a] + 1; position < box.upper[a]; ++position) {
        const Sums below{static_cast<double>(VolumeBelow(box, axis, position, m.weight)),
                         static_cast<double>(VolumeBelow(box, axis, position, m.red)),
                         static_cast<double>(VolumeBelow(box, axis, position, m.green)),
                         static_cast<double>(VolumeBelow(box, axis, position, m.blue))};
        const Sums above{whole.weight - below.weight, whole.red - below.red,
                         whole.green - below.green, whole.blue - below.blue};
        if (below.weight <= 0 || above.weight <= 0) {
            continue;
        }
        const double gain = below.spread() + above.spread();
        if (gain > best.gain) {
            best = {gain, position};
        }
    }
    return best;
}

// Splits box in two at its best plane, the upper part going to other; false when no plane
// leaves pixels on both sides.
bool Split(Box& box, Box& other, const Moments& m) {
    const Sums whole = BoxSums(box, m);
    int axis = -1;
    Cut best;
    for (const int candidate : {kRed, kGreen, kBlue}) {
        const Cut cut = BestCut(box, candidate, whole, m);
        if (cut.position >= 0 && cut.gain > best.gain) {
            best = cut;
            axis = candidate;
        }
    }
    if (axis < 0) {
        return false;
    }
    const auto a = static_cast<std::size_t>(axis);
    other = box;
    box.upper[a] = best.position;
    other.lower[a] = best.position;
    return true;
}

int CellsIn(const Box& box) {
    return (box.upper[0] - box.lower[0]) * (box.upper[1] - box.lower[1]) *
           (box.upper[2] - box.lower[2]);
}

int RoundedMean(std::int64_t sum, std::int64_t weight) {
    return static_cast<int>(std::clamp<std::int64_t>((2 * sum + weight) / (2 * weight), 0, 255));
}

} // namespace

std::vector<Colour> WuPalette(const ColourHistogram& histogram, int colours) {
    if (colours < 1 || histogram.visibleCount() == 0) {
        return {};
    }
    const Moments m = Accumulate(histogram);
    std::vector<Box> boxes(static_cast<std::size_t>(colours));
    std::vector<double> variance(static_cast<std::size_t>(colours), 0);
    boxes[0].upper = {ColourHistogram::kSide, ColourHistogram::kSide, ColourHistogram::kSide};
    std::size_t count = 1;
    std::size_t next = 0;
    while (count < boxes.size()) {
        if (Split(boxes[next], boxes[count], m)) {
            variance[next] = CellsIn(boxes[next]) > 1 ? Variance(boxes[next], m) : 0;
            variance[count] = CellsIn(boxes[count]) > 1 ? Variance(boxes[count], m) : 0;
            ++count;
        } else {
            variance[next] = 0; // cannot be cut again
        }
        next = static_cast<std::size_t>(
            std::max_element(variance.begin(), variance.begin() + static_cast<long>(count)) -
            variance.begin());
        if (variance[next] <= 0) {
            break;
        }
    }
    const bool alpha = histogram.fourthByte() == FourthByte::Alpha;
    std::vector<Colour> palette;
    for (std::size_t i = 0; i < count; ++i) {
        const std::int64_t weight = Volume(boxes[i], m.weight);
        if (weight <= 0) {
            continue;
        }
        palette.push_back(MakeColour(RoundedMean(Volume(boxes[i], m.red), weight),
                                     RoundedMean(Volume(boxes[i], m.green), weight),
                                     RoundedMean(Volume(boxes[i], m.blue), weight),
                                     alpha ? RoundedMean(Volume(boxes[i], m.alpha), weight) : 0));
    }
    return palette;
}
