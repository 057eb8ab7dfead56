// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "NearestColour.h"

#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace {

// Checks NearestColour against a plain search through all entries, which serves as the reference.
// For palettes of 1 to 256 entries with deliberate repeats, both get the same colours, random ones
// and chosen edges, and must return the same index, not just an equally near entry.
int BruteForceNearest(const std::vector<Colour>& entries, int r, int g, int b) {
    int best = std::numeric_limits<int>::max(), index = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int dr = r - RedOf(entries[i]), dg = g - GreenOf(entries[i]),
                  db = b - BlueOf(entries[i]);
        // The strict comparison keeps the first of several equally near entries, which is the rule
        // for ties under test.
        if (dr * dr + dg * dg + db * db < best) {
            best = dr * dr + dg * dg + db * db;
            index = static_cast<int>(i);
        }
    }
    return index;
}

TEST(NearestColour, IsTheNearestEntryOfAllWithTheLowestIndexAmongEquals) {
    // The fixed seed gives the same palettes and colours on each run, so a failure can be
    // repeated.
    std::mt19937 random(11);
    for (const std::size_t size : {1u, 2u, 7u, 16u, 255u, 256u}) {
        std::vector<Colour> entries;
        // Every fifth entry copies an earlier one: entry 4 copies entry 2 and entry 9 copies entry
        // 4. Since i / 2 is below i, the source already exists.
        for (std::size_t i = 0; i < size; ++i) {
            // Some entries clustered, some repeated, to make ties.
            entries.push_back(i % 5 == 4
                                  ? entries[i / 2]
                                  : (i % 3 ? random() & kRgbMask
                                           : MakeColour(120 + static_cast<int>(i % 9), 60, 200)));
        }
        NearestColour nearest(entries);
        for (int n = 0; n < 20000; ++n) {
            const int r = static_cast<int>(random() % 256), g = static_cast<int>(random() % 256),
                      b = static_cast<int>(random() % 256);
            ASSERT_EQ(nearest.nearest(r, g, b), BruteForceNearest(entries, r, g, b))
                << size << " entries, colour " << r << "," << g << "," << b;
        }
        // The corners and the edges of the cube, where a cell's candidates are fewest.
        for (const int r : {0, 15, 16, 255}) {
            for (const int g : {0, 128, 255}) {
                for (const int b : {0, 17, 255}) {
                    ASSERT_EQ(nearest.nearest(r, g, b), BruteForceNearest(entries, r, g, b));
                }
            }
        }
    }
}

} // namespace
