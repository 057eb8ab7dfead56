// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Run-length streams decoded on several threads, each part of rows from where the first pass
// says it begins: the same pixels and the same verdict as on one thread, whatever crosses a
// part's start.
#include "BmpFile.h"
#include "BmpFixtures.h"
#include "TempFolder.h"

#include <cstring>
#include <gtest/gtest.h>
#include <random>

namespace fs = std::filesystem;

namespace {

// The palette entries of an image's pixels, in the stream's order of rows; 99 for a colour not
// in kPalette4.
std::vector<std::uint32_t> StreamOrder(const std::uint8_t* rows, std::int32_t width,
                                       std::int32_t height, bool fromTheTop) {
    std::vector<std::uint32_t> out;
    for (std::int32_t i = 0; i < height; ++i) {
        const std::int32_t row = fromTheTop ? height - 1 - i : i;
        for (std::int32_t x = 0; x < width; ++x) {
            std::uint32_t colour;
            std::memcpy(&colour, rows + 4 * (std::int64_t{row} * width + x), 4);
            const auto it = std::find(kPalette4.begin(), kPalette4.end(), colour);
            out.push_back(
                it == kPalette4.end() ? 99u : static_cast<std::uint32_t>(it - kPalette4.begin()));
        }
    }
    return out;
}

// The rows a band at a time, bandRows or fewer asked for by turns, in the stream's order.
std::vector<std::uint32_t> RowsInBands(const BmpFile& reader, std::int32_t bandRows) {
    std::vector<std::uint32_t> out;
    auto rows = reader.startRunLengthRows(bandRows);
    if (!rows) {
        return out;
    }
    std::uint8_t* band = nullptr;
    for (std::int32_t asked = 1;; asked = asked % bandRows + 1) {
        const std::int32_t count = rows->next(band, asked);
        if (count == 0) {
            return out;
        }
        const std::vector<std::uint32_t> some = StreamOrder(band, reader.width(), count, false);
        out.insert(out.end(), some.begin(), some.end());
    }
}

struct EdgeCase {
    const char* name;
    int bits;
    std::int32_t width;
    std::int32_t height; // negative: stored from the top
    Bytes stream;
    std::vector<std::uint32_t> streamOrder; // palette entries, the stream's first row first
};

// Pictures of a few rows, decoded whole in parts of one and two rows, so that each row's start
// is a part's, and a band at a time, from memory and from the file.
TEST(RunLengthThreads, WhatCrossesAPartsStartDecodesAsOnOneThread) {
    const std::vector<EdgeCase> cases = {
        {"a run flowing over a part's first row",
         8,
         4,
         3,
         {0x06, 0x02, 0x00, 0x01},
         {2, 2, 2, 2, 2, 2, 0, 0, 0, 0, 0, 0}},
        {"a run past its row's end, whose padding pixels the next row writes over",
         8,
         4,
         3,
         {0x06, 0x01, 0x00, 0x00, 0x02, 0x03, 0x00, 0x01},
         {1, 1, 1, 1, 3, 3, 0, 0, 0, 0, 0, 0}},
        {"a literal run past its row's end, then an end of line",
         8,
         4,
         3,
         {0x00, 0x06, 0x01, 0x02, 0x03, 0x01, 0x02, 0x03, 0x00, 0x00, 0x01, 0x03, 0x00, 0x01},
         {1, 2, 3, 1, 3, 0, 0, 0, 0, 0, 0, 0}},
        {"a delta jumping over two parts' starts",
         8,
         4,
         4,
         {0x02, 0x01, 0x00, 0x02, 0x01, 0x02, 0x01, 0x03, 0x00, 0x01},
         {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0}},
        {"ends of line right at parts' first pixels",
         8,
         4,
         3,
         {0x04, 0x01, 0x00, 0x00, 0x04, 0x02, 0x00, 0x00, 0x00, 0x01},
         {1, 1, 1, 1, 2, 2, 2, 2, 0, 0, 0, 0}},
        {"empty rows by ends of line alone",
         8,
         2,
         4,
         {0x00, 0x00, 0x00, 0x00, 0x02, 0x03, 0x00, 0x01},
         {0, 0, 0, 0, 3, 3, 0, 0}},
        {"a line running over several rows ends on the next row",
         8,
         2,
         5,
         {0x05, 0x01, 0x00, 0x00, 0x01, 0x02, 0x00, 0x01},
         {1, 1, 1, 1, 1, 0, 2, 0, 0, 0}},
        {"an end of bitmap in the first part",
         8,
         4,
         3,
         {0x02, 0x01, 0x00, 0x01, 0x04, 0x02},
         {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"a stream cut inside a literal run at a part's start",
         8,
         4,
         3,
         {0x04, 0x01, 0x00, 0x00, 0x00, 0x06, 0x03, 0x02},
         {1, 1, 1, 1, 3, 2, 0, 0, 0, 0, 0, 0}},
        {"an absolute run past the image's end, whose last band has room for more",
         8,
         4,
         2,
         {0x00, 0x00, 0x00, 0x13, 1, 2, 3, 1, 2,    3,    1,    2,    3,    1,   2,
          3,    1,    2,    3,    1, 2, 3, 1, 0x00, 0x02, 0x01, 0x00, 0x00, 0x01},
         {0, 0, 0, 0, 1, 2, 3, 1}},
        {"a long run cut at the image's end",
         8,
         4,
         2,
         {0x00, 0x02, 0x00, 0x01, 0xFF, 0x02},
         {0, 0, 0, 0, 2, 2, 2, 2}},
        {"stored from the top, a run over a part's start",
         8,
         4,
         -3,
         {0x06, 0x02, 0x00, 0x00, 0x01, 0x03, 0x00, 0x01},
         {2, 2, 2, 2, 3, 0, 0, 0, 0, 0, 0, 0}},
        {"4 bits: a run of two colours past its row's end, then a literal over it",
         4,
         3,
         3,
         {0x05, 0x12, 0x00, 0x00, 0x00, 0x03, 0x32, 0x10, 0x00, 0x00, 0x00, 0x01},
         {1, 2, 1, 3, 2, 1, 0, 0, 0}},
        {"4 bits: a delta over a part's start, an odd literal with its pad byte",
         4,
         4,
         3,
         {0x00, 0x02, 0x02, 0x01, 0x00, 0x05, 0x12, 0x31, 0x20, 0x00, 0x02, 0x33},
         {0, 0, 0, 0, 0, 0, 1, 2, 3, 1, 2, 3}},
    };
    const TempFolder folder;
    for (const EdgeCase& c : cases) {
        const Bytes file = BuildBmp(c.bits == 8 ? Rle8Layout(c.width, c.height, c.stream)
                                                : Rle4Layout(c.width, c.height, c.stream));
        const fs::path path = folder.write("edge.bmp", file);
        const std::int32_t height = c.height < 0 ? -c.height : c.height;
        for (const bool fromFile : {false, true}) {
            SCOPED_TRACE(::testing::Message() << c.name << (fromFile ? ", from the file" : ""));
            const auto open = [&] {
                return fromFile ? BmpFile(path, BmpFile::Reading::Bands) : BmpFile(ToBlock(file));
            };
            for (const auto& [threads, partRows] :
                 std::vector<std::pair<unsigned, std::int32_t>>{{1, 0}, {3, 1}, {3, 2}}) {
                SCOPED_TRACE(::testing::Message()
                             << threads << " threads, parts of " << partRows << " rows");
                BmpFile reader = open();
                ASSERT_TRUE(reader.isLoaded()) << reader.refusal();
                reader.setRunLengthThreads(threads, partRows);
                const ImageBlock whole = reader.createConvertedImage();
                ASSERT_TRUE(whole);
                EXPECT_EQ(
                    StreamOrder(whole.data() + kHeadersSize, c.width, height, reader.isTopDown()),
                    c.streamOrder);
            }
            const BmpFile reader = open();
            EXPECT_EQ(RowsInBands(reader, 2), c.streamOrder);
        }
    }
}

// A stream of every kind of step at random, several megabytes long, read from the file: on
// four threads, the very pixels of one thread, and a band at a time, each band asked for in
// parts of varying size, the same rows; cut short under the read, the same refusal.
TEST(RunLengthThreads, ALongStreamDecodesOnThreadsAsOnOne) {
    const TempFolder folder;
    for (const int bits : {8, 4}) {
        SCOPED_TRACE(::testing::Message() << bits << " bits");
        // Rows of runs and literal runs, some of them past the row's end (the padding pixels
        // of some writers), some rows ended early, some deltas, until the stream is long.
        const std::int32_t width = 997;
        std::int32_t height = 0;
        std::mt19937 random(bits);
        Bytes stream;
        while (stream.size() < (3u << 20)) {
            for (std::int32_t x = 0; x < width;) {
                const int kind = static_cast<int>(random() % 16);
                if (kind < 7) {
                    const int count = 1 + static_cast<int>(random() % 255);
                    stream.insert(stream.end(), {static_cast<std::uint8_t>(count),
                                                 static_cast<std::uint8_t>(random())});
                    x += count;
                } else if (kind < 14) {
                    const int count = 3 + static_cast<int>(random() % 253);
                    stream.insert(stream.end(), {0, static_cast<std::uint8_t>(count)});
                    const int bytes = (bits == 8 ? count : (count + 1) / 2);
                    for (int i = 0; i < bytes + bytes % 2; ++i) {
                        stream.push_back(static_cast<std::uint8_t>(random()));
                    }
                    x += count;
                } else if (kind == 14) {
                    const int dx = static_cast<int>(random() % 40), dy = random() % 8 == 0;
                    stream.insert(stream.end(), {0, 2, static_cast<std::uint8_t>(dx),
                                                 static_cast<std::uint8_t>(dy)});
                    x += dx;
                    height += dy;
                } else {
                    break;
                }
            }
            stream.insert(stream.end(), {0, 0});
            ++height;
        }
        const fs::path path =
            folder.write("long.bmp", BuildBmp(bits == 8 ? Rle8Layout(width, height, stream)
                                                        : Rle4Layout(width, height, stream)));
        BmpFile one(path, BmpFile::Reading::Bands);
        ASSERT_TRUE(one.isLoaded()) << one.refusal();
        one.setRunLengthThreads(1);
        const ImageBlock expected = one.createConvertedImage();
        ASSERT_TRUE(expected);
        EXPECT_EQ(RowsInBands(one, 50),
                  StreamOrder(expected.data() + kHeadersSize, width, height, false));
        for (const std::int32_t partRows : {0, 7}) {
            BmpFile threaded(path, BmpFile::Reading::Bands);
            threaded.setRunLengthThreads(4, partRows);
            const ImageBlock whole = threaded.createConvertedImage();
            ASSERT_TRUE(whole);
            EXPECT_EQ(std::memcmp(whole.data(), expected.data(), expected.size()), 0);
        }
        fs::resize_file(path, (1 << 20) + 1000);
        for (const unsigned threads : {1u, 4u}) {
            one.setRunLengthThreads(threads);
            std::string why;
            EXPECT_FALSE(one.createConvertedImage(&why)) << threads;
            EXPECT_EQ(why, "cannot be read whole: the file changed while it was read") << threads;
        }
    }
}

} // namespace
