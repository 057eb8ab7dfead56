// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Building, copying and loading the working image.
#include "BmpFixtures.h"
#include "LittleEndian.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <numeric>

namespace fs = std::filesystem;

namespace {

// Checks how a BmpImage gets its block of headers and pixels: from raw pixels, from a file, or by
// a move from another image. Runs of counting bytes serve as pixels, so a byte's value tells its
// place, and the finished block is compared whole with a worked header followed by those bytes.
// Refused input is checked from both sides: a refused size leaves the picture already held as it
// was, while a refused file gives an empty image and a reason.
Bytes Sequence(std::size_t n, std::uint8_t first = 1) {
    Bytes bytes(n);
    std::iota(bytes.begin(), bytes.end(), first);
    return bytes;
}

// These 54 bytes must stand ahead of the 24 pixel bytes when a 3 x 2 picture is created from
// pixels.
const Bytes kWorkedHeader = {0x42, 0x4D, 0x4E, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x36,
                             0x00, 0x00, 0x00, 0x28, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00,
                             0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x20, 0x00, 0x00, 0x00, 0x00,
                             0x00, 0x18, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                             0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

TEST(BmpImage, EmptyRecordHoldsNothing) {
    const BmpImage image;
    EXPECT_FALSE(image.hasImage());
    EXPECT_EQ(image.width(), 0);
    EXPECT_EQ(image.height(), 0);
    EXPECT_EQ(image.bufferSize(), 0);
    EXPECT_EQ(image.description(), "");
}

TEST(BmpImage, CreateFromPixelsBuildsTheWholeBlock) {
    const Bytes pixels = Sequence(24);
    BmpImage image = LoadBytes(Picture3x2()); // gives it a description to keep
    const std::string info = image.description();
    image.createFromPixels(4, 3, 2, pixels.data());
    Bytes expected = kWorkedHeader;
    expected.insert(expected.end(), pixels.begin(), pixels.end());
    EXPECT_EQ(BlockBytes(image), expected);
    EXPECT_EQ(image.bufferSize(), 78);
    // New pixels do not touch the description, which still tells of the file loaded first.
    EXPECT_EQ(image.description(), info);
}

TEST(BmpImage, CreateFromPixelsReplacesAPicture) {
    BmpImage image;
    // Starts at 9, so the new pixel's bytes 9 to 12 cannot be mistaken for the 1 to 4 that open
    // the larger picture.
    const Bytes small = Sequence(4, 9);
    image.createFromPixels(4, 3, 2, Sequence(24).data());
    image.createFromPixels(4, 1, 1, small.data());
    EXPECT_EQ(image.width(), 1);
    EXPECT_EQ(image.height(), 1);
    // 54 header bytes and one pixel of 4: the block shrinks with the picture.
    EXPECT_EQ(image.bufferSize(), 58);
    EXPECT_EQ(Bytes(image.bits(), image.bits() + 4), small);
}

TEST(BmpImage, CreateFromPixelsIgnoresSizesItCannotHold) {
    BmpImage image;
    const Bytes pixels = Sequence(24);
    image.createFromPixels(4, 3, 2, pixels.data());
    const Bytes before = BlockBytes(image);
    // The source has only 24 bytes, so a size must be refused before any pixel is read.
    image.createFromPixels(4, 0, 2, pixels.data());
    image.createFromPixels(4, 3, -1, pixels.data());
    // 40000 x 40000 still fits a signed 32-bit number, but its 4 bytes a pixel make 6,400,000,000,
    // which does not.
    image.createFromPixels(4, 40000, 40000, pixels.data());
    EXPECT_EQ(BlockBytes(image), before);
}

TEST(BmpImage, PixelAddressesSpanTheBlock) {
    BmpImage image;
    // The temporary bytes are gone after this statement, so the image has to hold its own copy for
    // the reads below.
    image.createFromPixels(4, 3, 2, Sequence(24).data());
    EXPECT_EQ(image.pixelAddress(0, 0), image.buffer() + 54);
    // The last pixel starts at 54 + (1 x 3 + 2) x 4 = 74 and ends at 78, the end of the block.
    EXPECT_EQ(image.pixelAddress(2, 1) + 4, image.buffer() + image.bufferSize());
    EXPECT_EQ(image.infoHeader(), image.buffer() + 14);
    EXPECT_EQ(*image.pixelAddress(1, 1), 17); // byte 16 of the rows: stored row 1, column 1
}

TEST(BmpImage, MoveHandsTheBlockOver) {
    BmpImage source = LoadBytes(Picture3x2());
    // Noted before the move: finding the same address in the target shows that the block was
    // handed over and not copied.
    const std::uint8_t* block = source.buffer();
    BmpImage target(std::move(source));
    EXPECT_EQ(target.buffer(), block);
    EXPECT_EQ(target.width(), 3);
    EXPECT_FALSE(source.hasImage()); // NOLINT(bugprone-use-after-move): the emptied source
    EXPECT_EQ(source.width(), 0);
    EXPECT_EQ(source.description(), "");
}

TEST(BmpImage, LoadFromFileConvertsAnAcceptedFile) {
    const TempFolder folder;
    BmpLayout layout = Picture3x2Layout(true);
    layout.xPelsPerMeter = 4000;
    layout.yPelsPerMeter = 5000;
    const BmpImage image = BmpImage::loadFromFile(folder.write("in.bmp", BuildBmp(layout)));
    // The checks below read at fixed offsets into the buffer, which an empty image would not have.
    ASSERT_TRUE(image.hasImage());
    EXPECT_EQ(LoadU16(image.buffer() + 28), 32);
    // A positive height means rows stored from the bottom up, whatever order the file had.
    EXPECT_EQ(LoadI32(image.buffer() + 22), 2);
    EXPECT_EQ(LoadI32(image.buffer() + 38), 4000);
    EXPECT_EQ(LoadI32(image.buffer() + 42), 5000);
    // The description is of the file as it was, 24 bits and flipped, and not of the 32-bit block
    // made from it.
    EXPECT_EQ(image.description(), "[3x2 | 24bpp | Not compressed | Flipped | Not Indexed]");
}

TEST(BmpImage, LoadFromFileOfAMissingOrRefusedFileIsEmptyAndSaysWhy) {
    const TempFolder folder;
    BmpLayout twelveBit = Picture3x2Layout();
    twelveBit.bitCount = 12;
    // The first path is only named and never written; the second file is written while the table
    // is being built.
    const std::pair<fs::path, std::string> cases[] = {
        {folder / "missing.bmp", "no such file"},
        {folder.write("12bpp.bmp", BuildBmp(twelveBit)),
         "unsupported bit count 12 with compression 0"},
    };
    for (const auto& [path, reason] : cases) {
        std::string refusal;
        const BmpImage image = BmpImage::loadFromFile(path, refusal);
        EXPECT_FALSE(image.hasImage());
        EXPECT_EQ(refusal, reason);
        EXPECT_EQ(image.width(), 0);
        EXPECT_EQ(image.height(), 0);
        EXPECT_EQ(image.description(), "");
        // Starts with some text, so the empty string expected below proves that a refusal clears
        // it.
        std::string description = "unchanged";
        EXPECT_FALSE(BmpImage::describeFile(path, description, refusal));
        EXPECT_EQ(refusal, reason);
        EXPECT_EQ(description, "");
    }
}

} // namespace
