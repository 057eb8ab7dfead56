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

// The bytes count up from `first`, so a value tells its position: with the default start, byte i
// holds i + 1. A run longer than the values left below 256 would wrap to 0.
Bytes Sequence(std::size_t n, std::uint8_t first = 1) {
    Bytes bytes(n);
    std::iota(bytes.begin(), bytes.end(), first);
    return bytes;
}

// Little-endian header of a 3 x 2 picture at 32 bits: file size 0x4E = 78, pixels from 0x36 = 54,
// and 0x18 = 24 bytes of pixels (3 x 2 x 4). The resolution fields are zero.
const Bytes kWorkedHeader = {0x42, 0x4D, 0x4E, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x36,
                             0x00, 0x00, 0x00, 0x28, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00,
                             0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x20, 0x00, 0x00, 0x00, 0x00,
                             0x00, 0x18, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                             0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

TEST(BmpImage, EmptyRecordHoldsNothing) {
    const CBmpImage image;
    EXPECT_FALSE(image.HasImage());
    EXPECT_EQ(image.GetWidth(), 0);
    EXPECT_EQ(image.GetHeight(), 0);
    EXPECT_EQ(image.GetBufferSize(), 0);
    EXPECT_EQ(image.GetDescription(), L"");
}

TEST(BmpImage, CreateFromPixelsBuildsTheWholeBlock) {
    const Bytes pixels = Sequence(24);
    CBmpImage image = LoadBytes(Picture3x2()); // gives it a description to keep
    // Copied before the rebuild, so the last check compares against the description as it was, not
    // against whatever the image holds afterwards.
    const std::wstring info = image.GetDescription();
    image.CreateFromPixels(4, 3, 2, pixels.data());
    Bytes expected = kWorkedHeader;
    expected.insert(expected.end(), pixels.begin(), pixels.end());
    EXPECT_EQ(BlockBytes(image), expected);
    EXPECT_EQ(image.GetBufferSize(), 78);
    EXPECT_EQ(image.GetDescription(), info);
}

TEST(BmpImage, CreateFromPixelsReplacesAPicture) {
    CBmpImage image;
    const Bytes small = Sequence(4, 9);
    // The temporary bytes die at the end of this statement, so the image has to copy them during
    // the call.
    image.CreateFromPixels(4, 3, 2, Sequence(24).data());
    image.CreateFromPixels(4, 1, 1, small.data());
    EXPECT_EQ(image.GetWidth(), 1);
    EXPECT_EQ(image.GetHeight(), 1);
    // 54 header bytes and one 4-byte pixel; nothing of the 78-byte block before it may remain in
    // the count.
    EXPECT_EQ(image.GetBufferSize(), 58);
    EXPECT_EQ(Bytes(image.GetBits(), image.GetBits() + 4), small);
}

TEST(BmpImage, CreateFromPixelsIgnoresSizesItCannotHold) {
    CBmpImage image;
    const Bytes pixels = Sequence(24);
    image.CreateFromPixels(4, 3, 2, pixels.data());
    const Bytes before = BlockBytes(image);
    image.CreateFromPixels(4, 0, 2, pixels.data());
    image.CreateFromPixels(4, 3, -1, pixels.data());
    // 40000 x 40000 x 4 is 6,400,000,000 bytes, more than 32 bits can count. The size has to be
    // turned down before any pixel is read, since the source holds only 24 bytes.
    image.CreateFromPixels(4, 40000, 40000, pixels.data());
    EXPECT_EQ(BlockBytes(image), before);
}

// Rows follow the header without gaps, 12 bytes each here, and row 0 is the first one stored. The
// last pixel (2, 1) starts at 54 + 12 + 8 = 74 and ends at 78, the end of the block.
TEST(BmpImage, PixelAddressesSpanTheBlock) {
    CBmpImage image;
    image.CreateFromPixels(4, 3, 2, Sequence(24).data());
    EXPECT_EQ(image.GetPixelAddress(0, 0), image.GetBuffer() + 54);
    EXPECT_EQ(image.GetPixelAddress(2, 1) + 4, image.GetBuffer() + image.GetBufferSize());
    EXPECT_EQ(image.GetBitmapInfo(), image.GetBuffer() + 14);
    EXPECT_EQ(*image.GetPixelAddress(1, 1), 17); // byte 16 of the rows: stored row 1, column 1
}

// The same block address before and after shows that the pixels change owner without being copied.
// The source must drop its size and description too, or it would describe a picture it no longer
// has.
TEST(BmpImage, MoveHandsTheBlockOver) {
    CBmpImage source = LoadBytes(Picture3x2());
    const std::uint8_t* block = source.GetBuffer();
    CBmpImage target(std::move(source));
    EXPECT_EQ(target.GetBuffer(), block);
    EXPECT_EQ(target.GetWidth(), 3);
    EXPECT_FALSE(source.HasImage()); // NOLINT(bugprone-use-after-move): the emptied source
    EXPECT_EQ(source.GetWidth(), 0);
    EXPECT_EQ(source.GetDescription(), L"");
}

TEST(BmpImage, LoadFromFileConvertsAnAcceptedFile) {
    const TempFolder folder;
    BmpLayout layout = Picture3x2Layout(true);
    layout.xPelsPerMeter = 4000;
    layout.yPelsPerMeter = 5000;
    const CBmpImage image = CBmpImage::LoadFromFile(folder.Write("in.bmp", BuildBmp(layout)));
    ASSERT_TRUE(image.HasImage());
    // The block holds the converted picture, 32 bits deep with a positive height, while the
    // description still tells of the file as it was: 24 bits and flipped. The resolution at
    // offsets 38 and 42 has to survive the conversion.
    EXPECT_EQ(LoadU16(image.GetBuffer() + 28), 32);
    EXPECT_EQ(LoadI32(image.GetBuffer() + 22), 2);
    EXPECT_EQ(LoadI32(image.GetBuffer() + 38), 4000);
    EXPECT_EQ(LoadI32(image.GetBuffer() + 42), 5000);
    EXPECT_EQ(image.GetDescription(), L"[3x2 | 24bpp | Not compressed | Flipped | Not Indexed]");
}

TEST(BmpImage, LoadFromFileOfAMissingOrRefusedFileIsEmptyAndSaysWhy) {
    const TempFolder folder;
    BmpLayout twelveBit = Picture3x2Layout();
    twelveBit.bitCount = 12;
    const std::pair<fs::path, std::string> cases[] = {
        {folder / "missing.bmp", "no such file"},
        {folder.Write("12bpp.bmp", BuildBmp(twelveBit)),
         "unsupported bit count 12 with compression 0"},
    };
    for (const auto& [path, reason] : cases) {
        std::string refusal;
        const CBmpImage image = CBmpImage::LoadFromFile(path, refusal);
        EXPECT_FALSE(image.HasImage());
        EXPECT_EQ(refusal, reason);
        EXPECT_EQ(image.GetWidth(), 0);
        EXPECT_EQ(image.GetHeight(), 0);
        EXPECT_EQ(image.GetDescription(), L"");
        // Starts non-empty so that the check below proves a refused file clears the caller's text.
        std::wstring description = L"unchanged";
        EXPECT_FALSE(CBmpImage::DescribeFile(path, description, refusal));
        EXPECT_EQ(refusal, reason);
        EXPECT_EQ(description, L"");
    }
}

} // namespace
