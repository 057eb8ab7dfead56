// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "PngColourCases.h"
#include "PngPictures.h"

#include <QImage>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// QImage reads file back to the pixels of picture.
void ExpectQtReads(const std::vector<std::uint8_t>& file, const PngPicture& picture) {
    QImage image;
    ASSERT_TRUE(image.loadFromData(file.data(), static_cast<int>(file.size()), "PNG"))
        << picture.name;
    image = image.convertToFormat(QImage::Format_RGBA8888);
    ASSERT_EQ(image.width(), picture.layout.width) << picture.name;
    ASSERT_EQ(image.height(), picture.layout.height) << picture.name;
    const std::vector<std::uint8_t> expected = picture.expectedRgba();
    const std::size_t rowBytes = 4 * static_cast<std::size_t>(image.width());
    for (int y = 0; y < image.height(); ++y) {
        ASSERT_EQ(std::memcmp(image.constScanLine(y), expected.data() + y * rowBytes, rowBytes), 0)
            << picture.name << ", row " << y;
    }
}

// Qt reads each picture of the table that its libpng takes back to the pixels written.
TEST(PngQt, EachPictureReadsBackExactlyInQImage) {
    int checked = 0;
    for (const PngPicture& picture : PngPictures()) {
        if ((picture.peers & kQt) == 0) {
            continue;
        }
        const std::vector<std::uint8_t> file = WritePng(picture, {.partBytes = 20000}, 64);
        ASSERT_FALSE(file.empty()) << picture.name;
        ExpectQtReads(file, picture);
        ++checked;
    }
    EXPECT_GT(checked, 10);
}

// Qt reads the PNG of each picture of the colour type table back to the picture's pixels.
TEST(PngQt, EachColourTypeReadsBackExactlyInQImage) {
    for (const PngColourCase& c : PngColourCases()) {
        ExpectQtReads(PngOfPicture(c), ExpectedPicture(c));
    }
}

} // namespace
