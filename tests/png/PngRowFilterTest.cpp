// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "PngRowFilter.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

int Paeth(int a, int b, int c) {
    const int pa = std::abs(b - c);
    const int pb = std::abs(a - c);
    const int pc = std::abs(a + b - 2 * c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// The row back from its filtered bytes, as a decoder makes it.
std::vector<std::uint8_t> Unfiltered(const std::vector<std::uint8_t>& filtered,
                                     const std::vector<std::uint8_t>& above, int step) {
    std::vector<std::uint8_t> row(above.size());
    for (std::size_t i = 0; i < row.size(); ++i) {
        const int a = i >= static_cast<std::size_t>(step) ? row[i - step] : 0;
        const int b = above[i];
        const int c = i >= static_cast<std::size_t>(step) ? above[i - step] : 0;
        const int predicted = filtered[0] == 1   ? a
                              : filtered[0] == 2 ? b
                              : filtered[0] == 3 ? (a + b) / 2
                              : filtered[0] == 4 ? Paeth(a, b, c)
                                                 : 0;
        row[i] = static_cast<std::uint8_t>(filtered[i + 1] + predicted);
    }
    return row;
}

struct RowCase {
    const char* name;
    int step;
    // Byte i of the row from the bytes before it in the row, the row above and a random byte.
    std::function<int(const std::vector<std::uint8_t>& row, const std::vector<std::uint8_t>& above,
                      std::size_t i, int step, int random)>
        byte;
    PngFilter expected;
    std::size_t fewestBytes = 0; // where a shorter row would not show the filter's choice
};

// Each filter on a row it predicts exactly (every filtered byte one value, or two), drawn rows
// and rows of many values: each takes the filter expected, and its bytes decode back to it.
TEST(PngRowFilter, EachRowTakesTheFilterThatPredictsIt) {
    const auto at = [](const std::vector<std::uint8_t>& bytes, std::size_t i, int back) {
        return i >= static_cast<std::size_t>(back) ? bytes[i - back] : 0;
    };
    const RowCase cases[] = {
        {"zeros", 3, [](auto&, auto&, std::size_t, int, int) { return 0; }, PngFilter::None},
        // Drawn, of few values: libpng's choice, where counting would leave it unfiltered.
        {"one value, the row above random", 1,
         [](auto&, auto&, std::size_t, int, int) { return 77; }, PngFilter::Sub},
        // Of many values: by counting, where libpng's choice would be Up or None.
        {"steps of 100 or 101", 3,
         [&](auto& row, auto&, std::size_t i, int step, int random) {
             return at(row, i, step) + 100 + (random & 1);
         },
         PngFilter::Sub, 3000},
        {"a ramp", 3,
         [&](auto& row, auto&, std::size_t i, int step, int) { return at(row, i, step) + 7; },
         PngFilter::Sub},
        {"the row above", 4, [](auto&, auto& above, std::size_t i, int, int) { return above[i]; },
         PngFilter::Up},
        {"the row above, brighter", 3,
         [](auto&, auto& above, std::size_t i, int, int) { return above[i] + 1; }, PngFilter::Up},
        {"the mean of left and above", 3,
         [&](auto& row, auto& above, std::size_t i, int step, int) {
             return (at(row, i, step) + above[i]) / 2 + 5;
         },
         PngFilter::Average},
        {"Paeth's prediction", 4,
         [&](auto& row, auto& above, std::size_t i, int step, int) {
             return Paeth(at(row, i, step), above[i], at(above, i, step)) + 9;
         },
         PngFilter::Paeth, 3000}, // in a short row Paeth may predict from above throughout
    };
    std::mt19937 random(5);
    for (const RowCase& c : cases) {
        for (const std::size_t bytes : {std::size_t{12}, std::size_t{3000}, std::size_t{100000}}) {
            if (bytes < c.fewestBytes) {
                continue;
            }
            std::vector<std::uint8_t> above(bytes), row(bytes);
            for (std::uint8_t& byte : above) {
                byte = static_cast<std::uint8_t>(random());
            }
            for (std::size_t i = 0; i < bytes; ++i) {
                row[i] = static_cast<std::uint8_t>(
                    c.byte(row, above, i, c.step, static_cast<int>(random() & 255)));
            }
            std::vector<std::uint8_t> filtered(bytes + 1);
            EXPECT_EQ(FilterRow(row.data(), above.data(), bytes, c.step, filtered.data()),
                      c.expected)
                << c.name << ", " << bytes;
            EXPECT_EQ(filtered[0], static_cast<std::uint8_t>(c.expected)) << c.name;
            EXPECT_EQ(Unfiltered(filtered, above, c.step), row) << c.name << ", " << bytes;
        }
    }
}

// Whichever filter a row takes, on any step, its bytes decode back to the row.
TEST(PngRowFilter, EveryRowDecodesWhicheverFilterItTakes) {
    std::mt19937 random(9);
    for (const int step : {1, 2, 3, 4, 6, 8}) {
        std::vector<std::uint8_t> above(5001), row(5001), filtered(5002);
        for (int trial = 0; trial < 20; ++trial) {
            for (std::size_t i = 0; i < row.size(); ++i) {
                // Some rows noise, some smooth, some like the row above with noise in it.
                const int noise = static_cast<int>(random() & 255);
                row[i] = static_cast<std::uint8_t>(trial % 3 == 0   ? noise
                                                   : trial % 3 == 1 ? i / 40 + (noise & 3)
                                                                    : above[i] + (noise & 1));
            }
            FilterRow(row.data(), above.data(), row.size(), step, filtered.data());
            EXPECT_EQ(Unfiltered(filtered, above, step), row) << step << ", " << trial;
            above = row;
        }
    }
}

} // namespace
