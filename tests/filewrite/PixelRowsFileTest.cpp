// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// A part of a picture written straight from its rows reads back as that part, alpha and all, and
// is the very file that saving it gives, whether it fits one buffer or takes several.
#include "PixelRowsFile.h"

#include "BmpFixtures.h"
#include "LittleEndian.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// The pixels of a part of picture as 0xAARRGGBB, top row first.
std::vector<std::uint32_t> PartPixels(const BmpImage& picture, std::int32_t x, std::int32_t y,
                                      std::int32_t width, std::int32_t height) {
    std::vector<std::uint32_t> pixels;
    for (std::int32_t row = picture.height() - 1 - y; row > picture.height() - 1 - y - height;
         --row) {
        for (std::int32_t column = x; column < x + width; ++column) {
            pixels.push_back(LoadU32(picture.pixelAddress(column, row)));
        }
    }
    return pixels;
}

// Every part of picture, written from its rows, read back and saved again.
void WriteParts(const TempFolder& folder, const BmpImage& picture) {
    const struct {
        const char* name;
        std::int32_t x, y, width, height; // y from the top
    } parts[] = {
        {"one pixel", 7, 3, 1, 1},
        {"the whole picture, several buffers", 0, 0, 1500, 900},
        {"a corner", 1200, 700, 300, 200},
        {"a tall strip of single-row buffers", 10, 0, 1, 900},
        {"a buffer and a row over", 100, 50, 1000, 263},
    };
    for (const auto& part : parts) {
        const std::int32_t bottomRow = picture.height() - part.y - part.height;
        WriteFailure failure;
        ASSERT_TRUE(WritePixelRowsToFile(
            folder / "rows.bmp", part.width, part.height, picture.pixelAddress(part.x, bottomRow),
            4 * static_cast<std::size_t>(picture.width()), picture.hasAlpha(), failure))
            << part.name << ": " << failure.describe();
        const BmpImage read = BmpImage::loadFromFile(folder / "rows.bmp");
        ASSERT_TRUE(read.hasImage()) << part.name;
        EXPECT_EQ(read.hasAlpha(), picture.hasAlpha()) << part.name;
        EXPECT_EQ(PartPixels(read, 0, 0, part.width, part.height),
                  PartPixels(picture, part.x, part.y, part.width, part.height))
            << part.name;
        ASSERT_TRUE(read.writeToFile(folder / "saved.bmp")) << part.name;
        EXPECT_TRUE(ReadFile(folder / "rows.bmp") == ReadFile(folder / "saved.bmp")) << part.name;
    }
}

TEST(PixelRowsFile, APartWrittenFromTheRowsIsThatPartAsSavingWritesIt) {
    const TempFolder folder;
    for (const bool alpha : {false, true}) {
        const BmpImage picture =
            alpha ? LoadBytes(CoordinateAlphaFile(1500, 900)) : CoordinateImage(1500, 900);
        ASSERT_EQ(picture.hasAlpha(), alpha);
        WriteParts(folder, picture);
    }
}

TEST(PixelRowsFile, NoPixelsIsARefusalAndWritesNothing) {
    const TempFolder folder;
    const std::uint8_t pixel[4] = {};
    WriteFailure failure;
    EXPECT_FALSE(WritePixelRowsToFile(folder / "none.bmp", 0, 1, pixel, 4, false, failure));
    EXPECT_FALSE(failure.describe().empty());
    EXPECT_FALSE(fs::exists(folder / "none.bmp"));
}

} // namespace
