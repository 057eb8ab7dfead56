// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Reading a picture from its file: never blocked by what stands at the name, a run-length
// stream read a chunk at a time, and refusals that say what went wrong.
#include "BmpFile.h"
#include "BmpFixtures.h"
#include "Sanitizers.h"
#include "TempFolder.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool SameBytes(const ImageBlock& a, const ImageBlock& b) {
    return a && b && a.size() == b.size() && std::equal(a.data(), a.data() + a.size(), b.data());
}

// A run-length stream of several megabytes, of runs, literals, deltas and ends of line in a
// random mix, so that its steps straddle every kind of boundary between chunks of the file.
Bytes MixedRunLengthStream(int bits, std::int32_t width, std::int32_t height) {
    std::mt19937 random(bits * 1000 + width);
    Bytes stream;
    for (std::int32_t row = 0; row < height; ++row) {
        for (std::int32_t x = 0; x < width;) {
            const int kind = static_cast<int>(random() % 8);
            if (kind < 3) { // a run
                const int count = 1 + static_cast<int>(random() % 255);
                stream.insert(stream.end(), {static_cast<std::uint8_t>(count),
                                             static_cast<std::uint8_t>(random())});
                x += count;
            } else if (kind < 7) { // a literal, padded to whole words
                const int count = 3 + static_cast<int>(random() % 253);
                stream.insert(stream.end(), {0, static_cast<std::uint8_t>(count)});
                const int bytes = bits == 8 ? count : (count + 1) / 2;
                for (int i = 0; i < bytes; ++i) {
                    stream.push_back(static_cast<std::uint8_t>(random()));
                }
                if (bytes % 2 != 0) {
                    stream.push_back(0);
                }
                x += count;
            } else { // a delta along the row
                const int dx = static_cast<int>(random() % 20);
                stream.insert(stream.end(), {0, 2, static_cast<std::uint8_t>(dx), 0});
                x += dx;
            }
        }
        stream.insert(stream.end(), {0, 0});
    }
    stream.insert(stream.end(), {0, 1});
    return stream;
}

// How many rows reader's run-length stream gives, bandRows at a time, before one differs from
// the rows of whole (a converted image, rows bottom first).
std::int32_t RowsAsInBands(const BmpFile& reader, std::int32_t bandRows, const ImageBlock& whole,
                           std::int32_t width) {
    auto rows = reader.startRunLengthRows(bandRows);
    if (!rows) {
        return -1;
    }
    std::int32_t done = 0;
    const std::size_t rowBytes = 4 * static_cast<std::size_t>(width);
    for (std::uint8_t* band = nullptr;;) {
        const std::int32_t count = rows->next(band);
        if (count == 0 || (done + count) * rowBytes > whole.size() - 54 ||
            !std::equal(band, band + count * rowBytes, whole.data() + 54 + done * rowBytes)) {
            return done;
        }
        done += count;
    }
}

// A picture of detail, as a quantised photograph or noise is stored: mostly runs of one or two
// pixels and literal runs of every length, odd ones included, each row filled exactly. Its
// indices, bottom row first, go to rows, for the same picture stored without compression.
Bytes DetailedRunLengthStream(int bits, std::int32_t width, std::int32_t height,
                              std::vector<std::vector<std::uint8_t>>& rows) {
    std::mt19937 random(bits * 7 + width);
    const auto index = [&] { return static_cast<std::uint8_t>(random() % 4); };
    Bytes stream;
    for (std::int32_t row = 0; row < height; ++row) {
        std::vector<std::uint8_t>& indices = rows.emplace_back();
        while (static_cast<std::int32_t>(indices.size()) < width) {
            const std::int32_t left = width - static_cast<std::int32_t>(indices.size());
            if (random() % 4 != 0 || left < 3) { // a run, of two indices by turns at 4 bits
                const int count = std::min<int>(left, 1 + static_cast<int>(random() % 2));
                const std::uint8_t a = index(), b = bits == 8 ? a : index();
                stream.insert(stream.end(),
                              {static_cast<std::uint8_t>(count),
                               static_cast<std::uint8_t>(bits == 8 ? a : a << 4 | b)});
                for (int i = 0; i < count; ++i) {
                    indices.push_back(i % 2 == 0 ? a : b);
                }
                continue;
            }
            const int count = std::min<int>(left, 3 + static_cast<int>(random() % 253));
            stream.insert(stream.end(), {0, static_cast<std::uint8_t>(count)});
            Bytes packed;
            for (int i = 0; i < count; ++i) {
                indices.push_back(index());
                if (bits == 8) {
                    packed.push_back(indices.back());
                } else if (i % 2 == 0) {
                    packed.push_back(static_cast<std::uint8_t>(indices.back() << 4));
                } else {
                    packed.back() |= indices.back();
                }
            }
            packed.resize(packed.size() + packed.size() % 2);
            stream.insert(stream.end(), packed.begin(), packed.end());
        }
        stream.insert(stream.end(), {0, 0});
    }
    stream.insert(stream.end(), {0, 1});
    return stream;
}

// A detailed stream decodes, in memory, from the file whole and from the file a band at a time,
// to the pixels of the same picture stored without compression.
TEST(BmpFileReading, DetailedRunLengthStreamsDecodeAsUncompressed) {
    const TempFolder folder;
    for (const int bits : {8, 4}) {
        const std::int32_t width = 1001, height = 4000;
        std::vector<std::vector<std::uint8_t>> rows;
        const Bytes stream = DetailedRunLengthStream(bits, width, height, rows);
        ASSERT_GT(stream.size(), 2u << 20); // chunks of a megabyte
        const ImageBlock expected =
            BmpFile(ToBlock(BuildBmp(PackedLayout(bits, width, height, rows))))
                .createConvertedImage();
        ASSERT_TRUE(expected);
        const Bytes file = BuildBmp(bits == 8 ? Rle8Layout(width, height, stream)
                                              : Rle4Layout(width, height, stream));
        EXPECT_TRUE(SameBytes(BmpFile(ToBlock(file)).createConvertedImage(), expected))
            << bits << " bits in memory";
        const BmpFile reader(folder.write("detailed.bmp", file), BmpFile::Reading::Bands);
        ASSERT_TRUE(reader.isLoaded()) << reader.refusal();
        EXPECT_TRUE(SameBytes(reader.createConvertedImage(), expected)) << bits << " bits whole";
        EXPECT_EQ(RowsAsInBands(reader, 61, expected, width), height) << bits << " bits in bands";
    }
}

// Read from the file a megabyte at a time, whole or a band at a time, a stream decodes to the
// very pixels it decodes to when it is all in memory.
TEST(BmpFileReading, RunLengthStreamsReadInChunksDecodeAsInMemory) {
    const TempFolder folder;
    for (const int bits : {8, 4}) {
        const std::int32_t width = 1500, height = 6000;
        const Bytes stream = MixedRunLengthStream(bits, width, height);
        ASSERT_GT(stream.size(), 2u << 20); // chunks of a megabyte
        const Bytes file = BuildBmp(bits == 8 ? Rle8Layout(width, height, stream)
                                              : Rle4Layout(width, height, stream));
        const fs::path in = folder.write("mixed.bmp", file);
        const ImageBlock inMemory = BmpFile(ToBlock(file)).createConvertedImage();
        ASSERT_TRUE(inMemory);
        const BmpFile reader(in, BmpFile::Reading::Bands);
        ASSERT_TRUE(reader.isLoaded()) << reader.refusal();
        EXPECT_TRUE(SameBytes(reader.createConvertedImage(), inMemory)) << bits << " bits whole";
        EXPECT_EQ(RowsAsInBands(reader, 97, inMemory, width), height) << bits << " bits in bands";
    }
}

// A run-length file cut short after it was opened gives no picture, and says the file changed.
TEST(BmpFileReading, ARunLengthFileCutShortUnderTheReadSaysItChanged) {
    const TempFolder folder;
    const Bytes stream = MixedRunLengthStream(8, 1500, 6000);
    const fs::path in = folder.write("cut.bmp", BuildBmp(Rle8Layout(1500, 6000, stream)));
    const BmpFile reader(in, BmpFile::Reading::Bands);
    ASSERT_TRUE(reader.isLoaded());
    fs::resize_file(in, (1 << 20) + 1000);
    std::string why;
    EXPECT_FALSE(reader.createConvertedImage(&why));
    EXPECT_EQ(why, "cannot be read whole: the file changed while it was read");
    auto rows = reader.startRunLengthRows(100);
    ASSERT_TRUE(rows);
    std::int32_t done = 0;
    for (std::uint8_t* band = nullptr; rows->next(band) == 100;) {
        done += 100;
    }
    EXPECT_LT(done, 6000);
}

// Another process swaps a FIFO and a picture under one name as fast as it can: every read of
// that name ends at once, with the picture or with a refusal.
TEST(BmpFileReading, NothingSwappedInUnderTheNameBlocksTheOpen) {
    const TempFolder folder;
    const Bytes picture = Picture3x2();
    const pid_t reader = ::fork();
    if (reader == 0) {
        ::alarm(20); // a blocked open ends the child, and fails the test
        std::atomic<bool> done{false};
        std::jthread swapper([&] {
            const fs::path name = folder / "swapped.bmp", fifo = folder / "fifo",
                           file = folder / "file";
            while (!done) {
                ::mkfifo(fifo.c_str(), 0600);
                ::rename(fifo.c_str(), name.c_str());
                if (std::FILE* out = std::fopen(file.c_str(), "wb")) {
                    std::fwrite(picture.data(), 1, picture.size(), out);
                    std::fclose(out);
                }
                ::rename(file.c_str(), name.c_str());
            }
        });
        int pictures = 0, refusals = 0;
        // Until both have been seen, however the swapper and the reader are scheduled.
        for (int i = 0; i < 3000 || ((pictures == 0 || refusals == 0) && i < 60000); ++i) {
            for (const auto reading : {BmpFile::Reading::Whole, BmpFile::Reading::HeadersOnly,
                                       BmpFile::Reading::Bands}) {
                const BmpFile file(folder / "swapped.bmp", reading);
                ++(file.isLoaded() ? pictures : refusals);
            }
        }
        done = true;
        ::_exit(pictures > 0 && refusals > 0 ? 0 : 1);
    }
    int status = 0;
    ::waitpid(reader, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "never saw one of the two";
}

// A picture that does not fit the memory there is says how large it is.
TEST(BmpFileReading, NoMemoryForThePictureSaysHowMuchItNeeds) {
#ifdef TAVRIO_UNDER_ASAN
    GTEST_SKIP() << "a limit on address space stops the sanitizer itself";
#endif
    const TempFolder folder;
    // 16000 x 16000 pixels in a file of a few bytes a row: a gigabyte once converted.
    const Bytes stream = {0, 1};
    const fs::path in = folder.write("huge.bmp", BuildBmp(Rle8Layout(16000, 16000, stream)));
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit limit{512u << 20, 512u << 20};
        ::setrlimit(RLIMIT_AS, &limit);
        std::string refusal;
        BmpImage::loadFromFile(in, refusal);
        (void)!::write(report[1], refusal.data(), refusal.size());
        ::_exit(0);
    }
    ::close(report[1]);
    char text[256] = {};
    const ssize_t n = ::read(report[0], text, sizeof text - 1);
    ::close(report[0]);
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(std::string(text, n > 0 ? static_cast<std::size_t>(n) : 0),
              "not enough memory to hold 16000 x 16000 pixels");
}

} // namespace
