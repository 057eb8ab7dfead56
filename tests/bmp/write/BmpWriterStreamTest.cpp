// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// A file written as another is read, a band at a time in whichever order its rows come, against
// the same picture written whole from memory; and on any number of threads.
#include "BmpFileRows.h"
#include "BmpWriter.h"
#include "RunLengthEncoder.h"
#include "TempFolder.h"
#include "WriterTestSupport.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Large enough for several bands of a megabyte.
constexpr std::int32_t kWidth = 1013;
// As 24-bit rows, 1013 * 3 = 3039 bytes are padded to 3040, and 700 of them make 2,128,000 bytes.
// The odd width also forces padding at the smaller depths.
constexpr std::int32_t kHeight = 700;

// The picture's colours: 200 of them, in runs and changing pixels.
std::uint8_t IndexAt(std::int32_t x, std::int32_t yFromTop) {
    // Each third row changes at every pixel: row 0 goes 0, 7, 14. The others hold runs of 13 equal
    // pixels, so a run-length encoder meets both kinds. The remainder keeps the value below 200,
    // within a byte.
    return static_cast<std::uint8_t>(yFromTop % 3 == 0 ? (x * 7 + yFromTop) % 200
                                                       : (x / 13 + yFromTop / 5) % 200);
}

// Filled to 256 entries although IndexAt uses only the first 200, so an RLE8 source file has a
// full table with unused entries at its end.
std::vector<std::uint32_t> Table() {
    std::vector<std::uint32_t> table;
    for (std::uint32_t i = 0; i < 256; ++i) {
        table.push_back(Distinct(i));
    }
    return table;
}

// The picture as a file: 24-bit or RLE8, its rows stored from the bottom or from the top.
Bytes SourceFile(bool runLength, bool topDown) {
    // Rows are produced in the order they are stored, since run-length data can only be appended.
    // Plain rows are collected first and padded together at the end.
    BmpLayout layout;
    layout.width = kWidth;
    // A negative height marks a file whose first stored row is the top one.
    layout.height = topDown ? -kHeight : kHeight;
    const std::vector<std::uint32_t> table = Table();
    RunLengthEncoder encoder(RunLength::Rle8);
    std::vector<Bytes> rows;
    for (std::int32_t stored = 0; stored < kHeight; ++stored) {
        // Stored row 0 of a bottom-up file is picture row 699, so both directions show the same
        // picture.
        const std::int32_t y = topDown ? stored : kHeight - 1 - stored;
        Bytes row;
        for (std::int32_t x = 0; x < kWidth; ++x) {
            if (runLength) {
                row.push_back(IndexAt(x, y));
            } else {
                const std::uint32_t c = table[IndexAt(x, y)];
                // A 24-bit pixel is stored blue, green, red, which is the low byte of the colour
                // first.
                row.insert(row.end(),
                           {static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(c >> 8),
                            static_cast<std::uint8_t>(c >> 16)});
            }
        }
        if (runLength) {
            Bytes encoded(RunLengthEncoder::largestRowSize(RunLength::Rle8, kWidth));
            // The row is encoded into the buffer at its largest possible size, and the length
            // returned then cuts it to the bytes used. The last stored row ends with the
            // end-of-bitmap mark in place of the end-of-line one, whichever picture row it is.
            encoded.resize(*encoder.encodeRow(
                row, stored == kHeight - 1 ? RowEnd::Bitmap : RowEnd::Line, encoded));
            layout.pixels.insert(layout.pixels.end(), encoded.begin(), encoded.end());
        } else {
            rows.push_back(row);
        }
    }
    if (runLength) {
        // Only the run-length file has a palette; the 24-bit one holds its colours in the pixels.
        layout.bitCount = 8;
        layout.compression = kCompressionRle8;
        layout.palette = table;
    } else {
        layout.pixels = PaddedRows(rows);
    }
    return BuildBmp(layout);
}

// A picture in memory read as a stream is: its bands only in one order.
class InOneOrder final : public RowSource {
public:
    // Keeps a reference to the wrapped rows, which must outlive this object.
    InOneOrder(RowSource& rows, RowAccess access) : m_rows(rows), m_access(access) {}
    std::int32_t width() const override { return m_rows.width(); }
    std::int32_t height() const override { return m_rows.height(); }
    FourthByte fourthByte() const override { return m_rows.fourthByte(); }
    RowAccess access() const override { return m_access; }
    // Passes any request on without checking its order. The restriction exists only in what
    // access() reports, and it is up to the caller to keep to it.
    std::optional<PixelRows> band(std::int32_t first, std::int32_t count) override {
        return m_rows.band(first, count);
    }

private:
    RowSource& m_rows;
    RowAccess m_access;
};

// The access is what the reader should report for such a file. It also sets the order in which the
// picture in memory is read for comparison.
struct StreamCase {
    std::string name;
    bool runLength;
    bool topDown;
    RowAccess access;
};

class StreamedFile : public testing::TestWithParam<StreamCase> {};

// The same picture goes through the writer twice for each format and direction: from memory
// through InOneOrder, then band by band from the file. The bytes must agree even where the file's
// rows arrive in the opposite order to the one they are written in.
TEST_P(StreamedFile, GivesTheBytesOfThePictureWrittenWhole) {
    const StreamCase& c = GetParam();
    const TempFolder folder;
    const auto path = folder.write("source.bmp", SourceFile(c.runLength, c.topDown));
    const BmpImage whole = BmpImage::loadFromFile(path);
    ASSERT_TRUE(whole.hasImage());
    RowsInMemory memory(whole.bits(), whole.width(), whole.height(), FourthByte::Padding);
    // Errors are diffused in the order the rows are read: the same order for a reduced picture.
    InOneOrder ordered(memory, c.access);
    for (const BmpFormat format : kBmpFormats) {
        for (const bool topDown : {false, true}) {
            SCOPED_TRACE(std::string(BmpFormatName(format)) + (topDown ? " top-down" : ""));
            const BmpTarget target{.format = format,
                                   .xPelsPerMeter = 2835,
                                   .yPelsPerMeter = 3780,
                                   .topDown = topDown,
                                   .quantize = true};
            const Bytes expected = WriteBmp(target, ordered);
            ASSERT_FALSE(expected.empty());
            // The file is opened again for each target, so each write starts from a reader that
            // has given no rows yet.
            BmpFile reader(path, BmpFile::Reading::Bands);
            ASSERT_TRUE(reader.isLoaded());
            BmpFileRows rows(reader);
            ASSERT_EQ(rows.access(), c.access);
            BmpWriter writer(target, rows);
            ASSERT_FALSE(writer.refusal());
            // Run-length output is stored from the bottom whatever the target asks for, so a
            // source read from the top is out of order for it.
            const bool storedFromTop = topDown && !IsRunLength(format);
            // In order unless the stream's rows come the other way from the file's.
            EXPECT_EQ(writer.inFileOrder(), c.access == RowAccess::Any ||
                                                (c.access == RowAccess::FromTop) == storedFromTop);
            // Asked before a single chunk is taken, so the size has to be known in advance, for
            // run-length output as well.
            EXPECT_EQ(writer.size(), expected.size());
            EXPECT_EQ(WrittenBytes(writer), expected);
            // Without a reduction no error is carried from row to row, so the order of reading
            // cannot change the bytes and the unwrapped rows must give the same file.
            if (!writer.quantized()) {
                EXPECT_EQ(WriteBmp(target, memory), expected);
            }
        }
    }
}

// Plain rows have a fixed length and can be found at any position, so both 24-bit files allow any
// order. Run-length rows vary in length and have to be decoded from the start of the data, which
// ties the order to the one in the file.
INSTANTIATE_TEST_SUITE_P(Table, StreamedFile,
                         testing::Values(StreamCase{.name = "Bits24FromTheBottom",
                                                    .runLength = false,
                                                    .topDown = false,
                                                    .access = RowAccess::Any},
                                         StreamCase{.name = "Bits24FromTheTop",
                                                    .runLength = false,
                                                    .topDown = true,
                                                    .access = RowAccess::Any},
                                         StreamCase{.name = "Rle8FromTheBottom",
                                                    .runLength = true,
                                                    .topDown = false,
                                                    .access = RowAccess::FromBottom},
                                         StreamCase{.name = "Rle8FromTheTop",
                                                    .runLength = true,
                                                    .topDown = true,
                                                    .access = RowAccess::FromTop}),
                         [](const auto& info) { return info.param.name; });

// The chunks are appended with no regard to position, so equality with the placed file shows that
// they come in file order without gaps.
TEST(BmpWriter, StreamedChunksInOrderAreTheWholeFile) {
    // To a descriptor or a pipe: chunks one after another, each valid until the call after next.
    const WriterPicture picture = PictureOfColours(200, false, kWidth, kHeight);
    for (const BmpFormat format : {BmpFormat::Bits24, BmpFormat::Bits16, BmpFormat::Bits8Rle}) {
        RowsInMemory rows = picture.rows();
        const Bytes placed = WriteBmp({.format = format}, rows);
        BmpWriter writer({.format = format}, rows);
        Bytes streamed;
        int chunks = 0;
        // The span points at the writer's memory and the copy at the test's own. If the writer
        // reused a buffer one call too early, the two would differ. Both are empty on the first
        // call, which compares as equal.
        std::span<const std::uint8_t> before;
        Bytes beforeCopy;
        EXPECT_TRUE(writer.writeTo([&](std::span<const std::uint8_t> chunk) {
            // The chunk before is still whole while this one is given.
            EXPECT_TRUE(std::equal(before.begin(), before.end(), beforeCopy.begin()));
            streamed.insert(streamed.end(), chunk.begin(), chunk.end());
            before = chunk;
            beforeCopy.assign(chunk.begin(), chunk.end());
            ++chunks;
            return true;
        }));
        // With only two or three chunks a buffer would hardly be used again, and the check inside
        // the callback would prove little.
        EXPECT_GT(chunks, 3);
        EXPECT_EQ(streamed, placed);
    }
}

// The file written on one thread is the reference for those on three and four. One picture has far
// more colours than a palette holds and one has 200, so the palette formats run both with and
// without error diffusion.
TEST(BmpWriter, TheBytesAreTheSameOnAnyNumberOfThreads) {
    const WriterPicture many = PictureOfColours(5000, true, kWidth, kHeight);
    const WriterPicture few = PictureOfColours(200, false, kWidth, kHeight);
    for (const BmpFormat format : {BmpFormat::Bits8Rle, BmpFormat::Bits4Rle, BmpFormat::Bits8,
                                   BmpFormat::Bits1, BmpFormat::Bits24, BmpFormat::Bits16}) {
        for (const WriterPicture* picture : {&many, &few}) {
            SCOPED_TRACE(std::string(BmpFormatName(format)) + (picture == &many ? " many" : ""));
            RowsInMemory rows = picture->rows();
            // Reduction has to be allowed, or the palette formats would refuse the picture of many
            // colours and there would be no bytes to compare.
            const BmpTarget target{.format = format, .quantize = true};
            const Bytes one = WriteBmp(target, rows, 1);
            ASSERT_FALSE(one.empty());
            EXPECT_EQ(WriteBmp(target, rows, 3), one);
            EXPECT_EQ(WriteBmp(target, rows, 4), one);
        }
    }
}

} // namespace
