// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "BoxDownscale.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Pixels as 0xAARRGGBB, rows from the top.
using Rows = std::vector<std::vector<std::uint32_t>>;

// Lays a row out as four bytes a pixel, lowest byte first, by shifting, so the order does not
// depend on the machine's own: 0x80102030 becomes 30 20 10 80, which is blue, green, red, alpha.
std::vector<std::uint8_t> RowBytes(const std::vector<std::uint32_t>& row) {
    std::vector<std::uint8_t> bytes;
    for (const std::uint32_t pixel : row) {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<std::uint8_t>(pixel >> shift));
        }
    }
    return bytes;
}

// The result of scaling rows to width x height, rows from the top, added bottom first when
// bottomUp.
Rows Scaled(const Rows& rows, std::int32_t width, std::int32_t height, bool withAlpha,
            bool bottomUp = false) {
    const auto sourceHeight = static_cast<std::int32_t>(rows.size());
    // The first row gives the width, so rows must not be empty and its rows must be equally long.
    BoxDownscale scale(static_cast<std::int32_t>(rows[0].size()), sourceHeight, width, height,
                       withAlpha);
    for (std::int32_t i = 0; i < sourceHeight; ++i) {
        // Only the order of the calls changes with bottomUp; addRow is told the row's place from
        // the top either way. With four rows, i = 0 hands over y = 3.
        const std::int32_t y = bottomUp ? sourceHeight - 1 - i : i;
        scale.addRow(y, RowBytes(rows[static_cast<std::size_t>(y)]).data());
    }
    const std::vector<std::uint8_t>& pixels = scale.finish();
    // The size comes from the scaler and not from the arguments, since it may be smaller than what
    // was asked for.
    Rows result(static_cast<std::size_t>(scale.height()));
    for (std::int32_t y = 0; y < scale.height(); ++y) {
        // finish() gives its rows bottom first with no padding between them, so y is turned over
        // here: with a height of 2, the top row (y = 0) is read from stored row 1.
        const std::uint8_t* row =
            pixels.data() + 4 * std::size_t(scale.width()) * std::size_t(scale.height() - 1 - y);
        for (std::int32_t x = 0; x < scale.width(); ++x) {
            const std::uint8_t* p = row + 4 * x;
            // Undoes RowBytes. Each byte is widened to 32 unsigned bits before the shift, as an
            // alpha of 0x80 or more shifted by 24 would not fit a signed int.
            result[std::size_t(y)].push_back(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 |
                                             std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24);
        }
    }
    return result;
}

// The expected values are worked out by hand. Blues 0, 2, 4 and 6 average to 3, and reds 0x10,
// 0x10, 0x10 and 0x30 to 0x18. Two white pixels of four give 510 / 4 = 127.5, which rounds up to
// 0x80. With alpha, 0x80 and 0x40 average to 0x60 while their common colour stays.
TEST(BoxDownscale, EachPixelIsTheAverageOfTheBoxItCovers) {
    const struct {
        std::string name;
        Rows rows;
        std::int32_t width, height;
        bool withAlpha;
        Rows expected;
    } cases[] = {
        {.name = "quadrants of 2 x 2 into one pixel each",
         .rows = {{0x000000, 0x000002, 0x100000, 0x100000},
                  {0x000004, 0x000006, 0x100000, 0x300000},
                  {0x00FF00, 0x00FF00, 0xFFFFFF, 0x000000},
                  {0x00FF00, 0x00FF00, 0x000000, 0xFFFFFF}},
         .width = 2,
         .height = 2,
         .withAlpha = false,
         .expected = {{0x000003, 0x180000}, {0x00FF00, 0x808080}}},
        {.name = "three columns into two: the first box two wide, the second one",
         .rows = {{0x000010, 0x000020, 0x000099}},
         .width = 2,
         .height = 1,
         .withAlpha = false,
         .expected = {{0x000018, 0x000099}}},
        {.name = "a row into one pixel, rounded to the nearest",
         .rows = {{0x000000, 0x000001, 0x000001}},
         .width = 1,
         .height = 1,
         .withAlpha = false,
         .expected = {{0x000001}}},
        {.name = "transparent pixels lend no colour, and alpha is averaged",
         .rows = {{0x00FF0000, 0xFF0000FF}},
         .width = 1,
         .height = 1,
         .withAlpha = true,
         .expected = {{0x800000FF}}},
        {.name = "wholly transparent boxes are transparent black",
         .rows = {{0x00FF0000, 0x00FF0000, 0x80102030, 0x40102030}},
         .width = 2,
         .height = 1,
         .withAlpha = true,
         .expected = {{0x00000000, 0x60102030}}},
        {.name = "the same size: every pixel kept",
         .rows = {{0x123456, 0x654321}, {0xABCDEF, 0x010203}},
         .width = 2,
         .height = 2,
         .withAlpha = false,
         .expected = {{0x123456, 0x654321}, {0xABCDEF, 0x010203}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Scaled(c.rows, c.width, c.height, c.withAlpha), c.expected) << c.name;
        // A box may get its rows in either order, so the same table must hold when the last row
        // comes first.
        EXPECT_EQ(Scaled(c.rows, c.width, c.height, c.withAlpha, true), c.expected)
            << c.name << ", rows added bottom first";
    }
}

// No row is added: the size must be settled at construction, held to the source's 3 x 2 although
// 30 x 20 is asked for.
TEST(BoxDownscale, NeverEnlarges) {
    BoxDownscale scale(3, 2, 30, 20, false);
    EXPECT_EQ(scale.width(), 3);
    EXPECT_EQ(scale.height(), 2);
}

} // namespace
