// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The crop the fuzz target cuts its loaded pictures with.
#include "BmpFixtures.h"
#include "CropGeometry.h"

#include <gtest/gtest.h>

namespace {

// The expected pixels of the rectangle (x, y, w, h) of a coordinate image, top row first.
std::vector<std::uint32_t> CoordinateRect(std::int32_t x, std::int32_t y, std::int32_t w,
                                          std::int32_t h) {
    // Both ends are half-open, so a width or height of 0 would give no pixels.
    std::vector<std::uint32_t> out;
    for (std::int32_t r = y; r < y + h; ++r) {
        for (std::int32_t c = x; c < x + w; ++c) {
            out.push_back(CoordinateColour(c, r));
        }
    }
    return out;
}

// A rectangle as asked for, then the one that must be taken from a 4 x 4 picture.
struct CropCase {
    const char* name;
    std::int32_t x, y, width, height;
    std::int32_t takenX, takenY, takenWidth, takenHeight;
};

// The start is moved into 0 to 3, a size below 1 becomes 1, and the size is then cut at the edge:
// x 1 with width 10 leaves 4 - 1 = 3. A negative start does not shorten the width, so x -3 with
// width 2 takes columns 0 and 1.
const std::vector<CropCase> kCropsOf4x4 = {
    {"inside", 1, 0, 2, 1, 1, 0, 2, 1},
    {"bottom row", 0, 3, 4, 1, 0, 3, 4, 1},
    {"negative x keeps the width", -3, 0, 2, 2, 0, 0, 2, 2},
    {"x past the edge takes the last column", 9, 0, 3, 4, 3, 0, 1, 4},
    {"width 0 becomes 1", 0, 0, 0, 2, 0, 0, 1, 2},
    {"negative width becomes 1", 0, 0, -5, 2, 0, 0, 1, 2},
    {"width cut at the edge", 1, 0, 10, 1, 1, 0, 3, 1},
    {"y past the edge takes the last row", 0, 4, 2, 2, 0, 3, 2, 1},
    {"negative y and height", 0, -1, 2, -1, 0, 0, 2, 1},
    {"whole picture", 0, 0, 4, 4, 0, 0, 4, 4},
};

TEST(FuzzCrop, ClampCropKeepsTheRectangleInside) {
    for (const CropCase& c : kCropsOf4x4) {
        const CropRect r = ClampCrop(4, 4, c.x, c.y, c.width, c.height);
        EXPECT_EQ(r.x, c.takenX) << c.name;
        EXPECT_EQ(r.y, c.takenY) << c.name;
        EXPECT_EQ(r.width, c.takenWidth) << c.name;
        EXPECT_EQ(r.height, c.takenHeight) << c.name;
        // This row counts from the bottom: picture row 3 with height 1 gives 0, row 0 with height
        // 1 gives 3.
        EXPECT_EQ(r.bottomRow, 4 - c.takenY - c.takenHeight) << c.name;
    }
}

TEST(FuzzCrop, CopiesTheClampedRectangle) {
    const BmpImage source = CoordinateImage(4, 4);
    // Taken before the crops, to show at the end that they left the source unchanged.
    const Bytes before = BlockBytes(source);
    for (const CropCase& c : kCropsOf4x4) {
        const BmpImage target = CropOf(source, c.x, c.y, c.width, c.height);
        ASSERT_TRUE(target.hasImage()) << c.name;
        EXPECT_EQ(target.width(), c.takenWidth) << c.name;
        EXPECT_EQ(target.height(), c.takenHeight) << c.name;
        // The headers take 54 bytes and each pixel 4, so rows need no padding: a 2 x 1 crop has 62
        // bytes.
        EXPECT_EQ(target.bufferSize(), 54 + 4 * c.takenWidth * c.takenHeight) << c.name;
        EXPECT_EQ(AllPixels(target),
                  CoordinateRect(c.takenX, c.takenY, c.takenWidth, c.takenHeight))
            << c.name;
    }
    EXPECT_EQ(BlockBytes(source), before);
}

TEST(FuzzCrop, OfAnEmptySourceIsEmpty) {
    // The minimum size of 1 must not conjure a pixel out of a source that has none.
    EXPECT_FALSE(CropOf(BmpImage(), 0, 0, 1, 1).hasImage());
}

} // namespace
