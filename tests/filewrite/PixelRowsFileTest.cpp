// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// A part of a picture written straight from its rows is the very file that cutting it out and
// saving it gives, whether it fits one buffer or takes several.
#include "PixelRowsFile.h"

#include "BmpFixtures.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Every part of picture, written from its rows, against the part cut out and saved.
void WriteParts(const TempFolder& folder, const BmpImage& picture) {
    const struct {
        const char* name;
        std::int32_t x, y, width, height; // y from the top, as a crop takes it
    } parts[] = {
        {"one pixel", 7, 3, 1, 1},
        {"the whole picture, several buffers", 0, 0, 1500, 900},
        {"a corner", 1200, 700, 300, 200},
        {"a tall strip of single-row buffers", 10, 0, 1, 900},
        {"a buffer and a row over", 100, 50, 1000, 263},
    };
    for (const auto& part : parts) {
        BmpImage cut;
        picture.cropTo(cut, part.x, part.y, part.width, part.height);
        ASSERT_TRUE(cut.hasImage()) << part.name;
        ASSERT_TRUE(cut.writeToFile(folder / "cut.bmp")) << part.name;
        const std::int32_t bottomRow = picture.height() - part.y - part.height;
        WriteFailure failure;
        ASSERT_TRUE(WritePixelRowsToFile(
            folder / "rows.bmp", part.width, part.height, picture.pixelAddress(part.x, bottomRow),
            4 * static_cast<std::size_t>(picture.width()), picture.hasAlpha(), failure))
            << part.name << ": " << failure.describe();
        EXPECT_TRUE(ReadFile(folder / "rows.bmp") == ReadFile(folder / "cut.bmp")) << part.name;
    }
}

TEST(PixelRowsFile, APartWrittenFromTheRowsIsTheFileItsCutOutCopySaves) {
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
