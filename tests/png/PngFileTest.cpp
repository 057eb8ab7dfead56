// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "PngFile.h"

#include "BmpFixtures.h"
#include "PngFiles.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct EditCase {
    std::string name;
    EditSet edits;
};

// A picture read from its file a band at a time, with the flips and inverts applied band by
// band, gives the very file that the whole picture edited in memory gives (the window's save):
// the bands go top first whatever order the file stores them in.
TEST(PngFile, ReadInBandsTheFileIsTheOneThePictureInMemoryGives) {
    TempFolder folder;
    const std::vector<EditCase> cases = {
        {.name = "as it is", .edits = {}},
        {.name = "flipped left-right", .edits = {.flipX = true}},
        {.name = "flipped top-bottom", .edits = {.flipY = true}},
        {.name = "red inverted, flipped top-bottom",
         .edits = {.flipY = true, .invertMask = 0xFF0000}},
    };
    // Tall enough for several bands of a megabyte, and with alpha for RGBA.
    for (const auto& [name, bytes] : {std::pair{"24 bpp", CoordinateFile(700, 1000)},
                                      {"alpha", CoordinateAlphaFile(300, 900)}}) {
        const fs::path bmp = folder.write("in.bmp", bytes);
        for (const EditCase& edit : cases) {
            std::string why;
            BmpImage image = BmpImage::loadFromFile(bmp, why);
            ASSERT_TRUE(image.hasImage()) << why;
            if (edit.edits.flipX) {
                image.flipX();
            }
            if (edit.edits.flipY) {
                image.flipY();
            }
            if (edit.edits.invertMask != 0) {
                image.invertChannel(Channel::Red);
            }
            WriteFailure failure;
            ASSERT_TRUE(WritePngFile(image, image.hasAlpha(), folder / "whole.png", failure));
            BmpFile reader(bmp, BmpFile::Reading::Bands);
            ASSERT_TRUE(CanWritePngBands(reader));
            ASSERT_TRUE(WritePngBands(reader, edit.edits, folder / "bands.png", failure))
                << failure.describe();
            EXPECT_EQ(ReadFile(folder / "bands.png"), ReadFile(folder / "whole.png"))
                << name << ", " << edit.name;
        }
    }
}

// A file that changes under the read fails the write, in words, and leaves the old PNG whole.
TEST(PngFile, AFileCutShortWhileItIsReadLeavesTheOldPng) {
    TempFolder folder;
    const fs::path bmp = folder.write("in.bmp", CoordinateFile(700, 1000));
    const Bytes old = {1, 2, 3};
    const fs::path png = folder.write("out.png", old);
    BmpFile reader(bmp, BmpFile::Reading::Bands);
    ASSERT_TRUE(reader.isLoaded());
    fs::resize_file(bmp, fs::file_size(bmp) / 2);
    WriteFailure failure;
    EXPECT_FALSE(WritePngBands(reader, {}, png, failure));
    EXPECT_EQ(failure.describe(),
              "the picture could not be read whole: the file changed while it was read");
    EXPECT_EQ(ReadFile(png), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
}

// To a descriptor the bytes are the same as to a file; a full device is told as such.
TEST(PngFile, ToADescriptorTheBytesOfTheFileAndAFullDeviceSaysSo) {
    TempFolder folder;
    const BmpImage image = CoordinateImage(500, 300);
    WriteFailure failure;
    ASSERT_TRUE(WritePngFile(image, false, folder / "file.png", failure));
    const int fd = ::open((folder / "piped.png").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(WritePngTo(image, false, fd, failure));
    ::close(fd);
    EXPECT_EQ(ReadFile(folder / "piped.png"), ReadFile(folder / "file.png"));

    const int full = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    EXPECT_FALSE(WritePngTo(image, false, full, failure));
    ::close(full);
    EXPECT_EQ(failure.describe(), "No space left on device");
}

} // namespace
