// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "PaletteRefinement.h"

#include "NearestColour.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Moves palette entries towards the pixels they stand for. The histogram's filled cells become
// points at their mean colour, and the palette becomes floating-point centres, so that small moves
// are not lost between rounds. Each round assigns every point to a centre, adds its cell's sums to
// that centre's totals, then moves the centre to the resulting mean. Only at the end are the
// centres rounded back into the caller's palette, in the same order.
struct Point {
    float red, green, blue, alpha;
    std::size_t cell;
};

struct Centres {
    std::vector<float> red, green, blue, alpha;

    // Tries every centre; the strict comparison keeps the lowest index among equals. RefinePalette
    // uses it when alpha counts as a fourth distance, which NearestColour does not measure.
    std::size_t nearest(const Point& p, bool withAlpha) const {
        float best = std::numeric_limits<float>::max();
        std::size_t index = 0;
        for (std::size_t i = 0; i < red.size(); ++i) {
            const float dr = p.red - red[i], dg = p.green - green[i], db = p.blue - blue[i];
            float d = dr * dr + dg * dg + db * db;
            if (withAlpha) {
                const float da = p.alpha - alpha[i];
                d += da * da;
            }
            if (d < best) {
                best = d;
                index = i;
            }
        }
        return index;
    }
};

// Halves round away from zero, so 127.5 gives 128, and the clamp keeps the result a valid channel
// level.
int Rounded(double v) {
    return static_cast<int>(std::clamp(std::lround(v), 0L, 255L));
}

} // namespace

void RefinePalette(const ColourHistogram& histogram, std::vector<Colour>& palette, int rounds) {
    if (palette.empty()) {
        return;
    }
    const bool withAlpha = histogram.fourthByte() == FourthByte::Alpha;
    const auto& cells = histogram.cells();
    std::vector<Point> points;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto& c = cells[i];
        // An empty cell has no mean: the division would be by zero.
        if (c.count > 0) {
            const double n = static_cast<double>(c.count);
            points.push_back({static_cast<float>(static_cast<double>(c.red) / n),
                              static_cast<float>(static_cast<double>(c.green) / n),
                              static_cast<float>(static_cast<double>(c.blue) / n),
                              static_cast<float>(static_cast<double>(c.alpha) / n), i});
        }
    }
    Centres centres;
    for (const Colour entry : palette) {
        centres.red.push_back(static_cast<float>(RedOf(entry)));
        centres.green.push_back(static_cast<float>(GreenOf(entry)));
        centres.blue.push_back(static_cast<float>(BlueOf(entry)));
        centres.alpha.push_back(static_cast<float>(withAlpha ? AlphaOf(entry) : 255));
    }
    struct Totals {
        double count = 0, red = 0, green = 0, blue = 0, alpha = 0;
    };
    std::vector<Totals> totals(palette.size());
    for (int round = 0; round < rounds; ++round) {
        std::fill(totals.begin(), totals.end(), Totals{});
        // Without alpha, the nearest of the centres rounded to whole levels: exact enough for
        // choosing, and many times faster than trying every entry.
        std::vector<Colour> rounded;
        for (std::size_t i = 0; i < palette.size(); ++i) {
            rounded.push_back(MakeColour(Rounded(centres.red[i]), Rounded(centres.green[i]),
                                         Rounded(centres.blue[i])));
        }
        // Built anew each round, since the centres may have moved and its tables are tied to the
        // colours it was given.
        NearestColour nearest(rounded);
        for (const Point& p : points) {
            const auto& c = cells[p.cell];
            const std::size_t index =
                withAlpha ? centres.nearest(p, withAlpha)
                          : static_cast<std::size_t>(
                                nearest.nearest(Rounded(p.red), Rounded(p.green), Rounded(p.blue)));
            // Adding the cells' sums rather than their means weights by pixels: 3 pixels with red
            // sum 30 and 1 pixel of red 50 give 80 / 4 = 20, not 30.
            Totals& t = totals[index];
            t.count += static_cast<double>(c.count);
            t.red += static_cast<double>(c.red);
            t.green += static_cast<double>(c.green);
            t.blue += static_cast<double>(c.blue);
            t.alpha += static_cast<double>(c.alpha);
        }
        bool moved = false;
        for (std::size_t i = 0; i < palette.size(); ++i) {
            const Totals& t = totals[i];
            if (t.count <= 0) {
                continue;
            }
            const float red = static_cast<float>(t.red / t.count);
            const float green = static_cast<float>(t.green / t.count);
            const float blue = static_cast<float>(t.blue / t.count);
            const float alpha = static_cast<float>(t.alpha / t.count);
            // Exact comparison is enough to detect the end: when the points choose as before, the
            // same sums in the same order give identical floats.
            moved |= red != centres.red[i] || green != centres.green[i] ||
                     blue != centres.blue[i] || alpha != centres.alpha[i];
            centres.red[i] = red;
            centres.green[i] = green;
            centres.blue[i] = blue;
            centres.alpha[i] = alpha;
        }
        if (!moved) {
            break;
        }
    }
    // This runs even when rounds is 0; without alpha the fourth byte becomes 0 whatever it held.
    for (std::size_t i = 0; i < palette.size(); ++i) {
        palette[i] =
            MakeColour(Rounded(centres.red[i]), Rounded(centres.green[i]), Rounded(centres.blue[i]),
                       withAlpha ? Rounded(centres.alpha[i]) : 0);
    }
}
