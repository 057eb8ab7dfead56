// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The split: tile names, tile contents, replacing, stopping and threads.
#include "SplitIntoTiles.h"

#include "AtomicFileWrite.h"
#include "BmpFile.h"
#include "BmpFixtures.h"
#include "LittleEndian.h"
#include "Sanitizers.h"
#include "TempFolder.h"
#include "WideText.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <malloc.h>
#include <mutex>
#include <pthread.h>
#include <set>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Rows and columns count from 1 in the names, without padding. The prefix is put in front as it
// is, so it must bring its own slash, and an empty one gives a bare file name.
TEST(SplitIntoTiles, NamesFollowTheRowThenTheColumn) {
    EXPECT_EQ(TilePath("/pics/", 1, 1), "/pics/[splitted]Y1X1.bmp");
    EXPECT_EQ(TilePath("/pics/", 2, 10), "/pics/[splitted]Y2X10.bmp");
    EXPECT_EQ(TilePath("", 3, 4), "[splitted]Y3X4.bmp");
}

// A directory is listed in no fixed order; the set sorts the names, so two folders can be compared
// directly.
std::set<std::string> FilesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

struct SplitCase {
    const char* name;
    std::int32_t width, height, side;
    // The size expected of each tile, the picture's size divided by side and rounded down: 10 x 7
    // by 3 gives 3 x 2.
    std::int32_t tileWidth, tileHeight;
    // Where tile (row, column), both from 0, is cut from.
    std::function<std::pair<std::int32_t, std::int32_t>(std::int32_t, std::int32_t)> origin;
};

TEST(SplitIntoTiles, TilesAreTheRightPictures) {
    const std::vector<SplitCase> cases = {
        {"640 x 480 by 2", 640, 480, 2, 320, 240,
         [](int r, int c) {
             return std::pair{320 * c, 240 * r};
         }},
        {"10 x 7 by 3", 10, 7, 3, 3, 2,
         [](int r, int c) {
             return std::pair{3 * c, 2 * r};
         }},
        {"3 x 3 by 3: one pixel each", 3, 3, 3, 1, 1,
         [](int r, int c) {
             return std::pair{c, r};
         }},
        {"100 x 2 by 2", 100, 2, 2, 50, 1,
         [](int r, int c) {
             return std::pair{50 * c, r};
         }},
    };
    for (const SplitCase& c : cases) {
        const TempFolder folder;
        const std::string prefix = folder.path().string() + "/";
        const SplitResult result =
            SplitIntoTiles(CoordinateImage(c.width, c.height), c.side, prefix);
        EXPECT_EQ(result.total, c.side * c.side) << c.name;
        EXPECT_EQ(result.written, result.total) << c.name;
        EXPECT_EQ(result.failed, 0) << c.name;
        EXPECT_EQ(FilesIn(folder.path()).size(), static_cast<std::size_t>(c.side * c.side))
            << c.name;
        for (std::int32_t row = 0; row < c.side; ++row) {
            for (std::int32_t column = 0; column < c.side; ++column) {
                const fs::path file = TilePath(prefix, row + 1, column + 1);
                ASSERT_TRUE(fs::exists(file)) << c.name << " " << file;
                // 54 bytes of headers (14 + 40), then 4 bytes a pixel. Rows of 32-bit pixels are
                // already multiples of 4 bytes, so no padding is counted: a 3 x 2 tile is 54 + 24
                // = 78 bytes.
                EXPECT_EQ(fs::file_size(file), 54u + 4u * c.tileWidth * c.tileHeight) << file;
                const BmpImage tile = BmpImage::loadFromFile(file);
                ASSERT_TRUE(tile.hasImage()) << file;
                EXPECT_EQ(tile.description().substr(0, 1), "[");
                // Offsets in the BMP headers: 28 holds the bits a pixel, 38 and 42 the horizontal
                // and vertical resolution, which a tile leaves at 0.
                EXPECT_EQ(LoadU16(ReadFile(file).data() + 28), 32) << file;
                EXPECT_EQ(LoadI32(ReadFile(file).data() + 38), 0) << file;
                EXPECT_EQ(LoadI32(ReadFile(file).data() + 42), 0) << file;
                ASSERT_EQ(tile.width(), c.tileWidth) << file;
                ASSERT_EQ(tile.height(), c.tileHeight) << file;
                // origin counts rows and columns from 0, while the file names count from 1. The
                // source picture's colours tell their coordinates, so a tile cut from the wrong
                // place or with its rows reversed fails at the first wrong pixel.
                const auto [x0, y0] = c.origin(row, column);
                for (std::int32_t y = 0; y < c.tileHeight; ++y) {
                    for (std::int32_t x = 0; x < c.tileWidth; ++x) {
                        ASSERT_EQ(PixelAt(tile, x, y), CoordinateColour(x0 + x, y0 + y))
                            << c.name << " " << file << " at " << x << "," << y;
                    }
                }
            }
        }
    }
}

TEST(SplitIntoTiles, SideIsAtMostThePicturesWidthAndHeight) {
    struct Case {
        std::int32_t width, height, largest;
    };
    // The limit is the smallest of the width, the height and 1000: 3000 x 2000 gives 1000 although
    // both sides are larger, and 640 x 7 gives 7.
    for (const Case& c : {Case{3000, 2000, 1000}, Case{300, 300, 300}, Case{640, 7, 7},
                          Case{5, 480, 5}, Case{1, 300, 1}, Case{300, 1, 1}}) {
        EXPECT_EQ(LargestSide(c.width, c.height), c.largest) << c.width << " x " << c.height;
    }
}

TEST(SplitIntoTiles, SideThePictureDoesNotTakeWritesNothing) {
    struct Case {
        std::int32_t width, height, side;
    };
    // Most cases lie just past a limit: 301 for a picture of 300, 2 for one that is 1 wide, 1001
    // past the cap of 1000. The last two are below the smallest side that splits, which is 2.
    for (const Case& c : {Case{3, 3, 5}, Case{100, 2, 4}, Case{300, 300, 301}, Case{1, 300, 2},
                          Case{4000, 4000, 1001}, Case{10, 10, 1}, Case{10, 10, 0}}) {
        const TempFolder folder;
        const SplitResult result = SplitIntoTiles(CoordinateImage(c.width, c.height), c.side,
                                                  folder.path().string() + "/");
        EXPECT_EQ(result.written + result.failed, 0)
            << c.width << " x " << c.height << " by " << c.side;
        EXPECT_TRUE(FilesIn(folder.path()).empty());
    }
}

TEST(SplitIntoTiles, ProgressTextNeverCountsAFailureAsWritten) {
    EXPECT_EQ(SplitProgressText({9, 9, 0, false}), "9 of 9 tiles written");
    EXPECT_EQ(SplitProgressText({9, 0, 9, false}), "0 of 9 tiles written, 9 failed");
    EXPECT_EQ(SplitProgressText({16, 5, 2, false}), "5 of 16 tiles written, 2 failed");
}

// Folders in any script, and one whose name is not UTF-8 at all, as the bytes they are.
TEST(SplitIntoTiles, WritesIntoFoldersOfAnyName) {
    for (const std::string name :
         {"Bilder-\xC3\xA4", "\xD0\x9A\xD0\xB0\xD1\x80\xD1\x82\xD0\xB8\xD0\xBD\xD0\xBA\xD0\xB8",
          "\xE5\x86\x99\xE7\x9C\x9F \xF0\x9F\x93\xB7", "caf\xE9"}) {
        const TempFolder folder;
        const fs::path target = folder / name;
        // The folder has to exist before the split, which does not create it; in a missing folder
        // every tile fails.
        fs::create_directory(target);
        const SplitResult result = SplitIntoTiles(CoordinateImage(4, 4), 2, target.string() + "/");
        EXPECT_EQ(result.written, 4) << name;
        EXPECT_TRUE(fs::exists(target / "[splitted]Y2X2.bmp")) << name;
    }
}

TEST(SplitIntoTiles, RemaindersAreInNoTile) {
    const TempFolder folder;
    const std::string prefix = folder.path().string() + "/";
    // Tiles are 3 x 2, so three of them cover columns 0 to 8 and rows 0 to 5. Column 9 and row 6
    // are left over.
    SplitIntoTiles(CoordinateImage(10, 7), 3, prefix);
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        const BmpImage tile = BmpImage::loadFromFile(entry.path());
        for (const std::uint32_t pixel : AllPixels(tile)) {
            // Each pixel's colour is turned back into its place in the source, so the check does
            // not depend on which tile holds it.
            const auto [x, y] = CoordinateOfColour(pixel);
            EXPECT_NE(x, 9); // the 10th column
            EXPECT_NE(y, 6); // the 7th row
        }
    }
}

TEST(SplitIntoTiles, SecondSplitReplacesTheFiles) {
    const TempFolder folder;
    const std::string prefix = folder.path().string() + "/";
    const fs::path first = TilePath(prefix, 1, 1);
    // A file of 7 bytes that is no BMP stands where the first tile goes, so the first split must
    // replace foreign content and the second its own.
    folder.write(first.filename(), Bytes(7, 0x11));
    SplitIntoTiles(CoordinateImage(4, 4), 2, prefix);
    const Bytes once = ReadFile(first);
    EXPECT_EQ(once.size(), 54u + 16u);
    SplitIntoTiles(CoordinateImage(4, 4), 2, prefix);
    EXPECT_EQ(ReadFile(first), once);
    // Four names after two splits: nothing was numbered to avoid a clash, and no temporary file
    // stayed behind.
    EXPECT_EQ(FilesIn(folder.path()).size(), 4u);
}

TEST(SplitIntoTiles, UnwritableFolderCountsEveryTile) {
    const TempFolder folder;
    const SplitResult result =
        SplitIntoTiles(CoordinateImage(4, 4), 2, (folder / "missing").wstring() + L"/");
    EXPECT_EQ(result.failed, 4);
    EXPECT_EQ(result.written, 0);
    EXPECT_TRUE(FilesIn(folder.path()).empty());
}

TEST(SplitIntoTiles, StoppingKeepsTheTilesAlreadyWritten) {
    const TempFolder folder;
    const std::string prefix = folder.path().string() + "/";
    std::vector<std::int64_t> reports;
    const SplitResult result =
        SplitIntoTiles(CoordinateImage(6, 6), 3, prefix, [&](const SplitResult& resultSoFar) {
            reports.push_back(resultSoFar.written);
            EXPECT_EQ(resultSoFar.total, 9);
            return resultSoFar.written < 4;
        });
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(result.written, 4);
    EXPECT_EQ(reports, (std::vector<std::int64_t>{1, 2, 3, 4}));
    EXPECT_EQ(FilesIn(folder.path()),
              (std::set<std::string>{"[splitted]Y1X1.bmp", "[splitted]Y1X2.bmp",
                                     "[splitted]Y1X3.bmp", "[splitted]Y2X1.bmp"}));
}

TEST(SplitIntoTiles, ThreadsWriteTheSameFiles) {
    const BmpImage image = CoordinateImage(40, 30);
    const TempFolder one, many;
    const SplitResult alone = SplitIntoTiles(image, 7, one.path().string() + "/");
    // 40 x 30 by 7 gives 49 tiles of 5 x 4 with 5 columns and 2 rows left over. The order in which
    // four threads write is not compared, only the names and the bytes.
    const SplitResult together = SplitIntoTiles(image, 7, many.path().string() + "/", {}, 4);
    EXPECT_EQ(together.written, alone.written);
    EXPECT_EQ(together.written, 49);
    ASSERT_EQ(FilesIn(many.path()), FilesIn(one.path()));
    for (const std::string& name : FilesIn(one.path())) {
        EXPECT_EQ(ReadFile(many / name), ReadFile(one / name)) << name;
    }
}

TEST(SplitIntoTiles, ThreadsStopTogether) {
    const TempFolder folder;
    const SplitResult result = SplitIntoTiles(
        CoordinateImage(64, 64), 16, folder.path().string() + "/",
        [](const SplitResult& resultSoFar) { return resultSoFar.written < 10; }, 4);
    EXPECT_TRUE(result.stopped);
    EXPECT_LT(result.written, 256);
    EXPECT_EQ(static_cast<std::int64_t>(FilesIn(folder.path()).size()), result.written);
}

#ifndef TAVRIO_UNDER_ASAN
// The process's address space now, in bytes.
std::size_t AddressSpaceInUse() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The line reads like "VmSize:   1234 kB". The label is 7 characters long, stoul skips the
        // blanks after it and ends at the unit, and the factor turns kB into bytes.
        if (line.rfind("VmSize:", 0) == 0) {
            return std::stoul(line.substr(7)) * 1024;
        }
    }
    return 0;
}
#endif

TEST(SplitIntoTiles, NoMemoryForATileCountsAsAFailedTileInEveryThread) {
#ifdef TAVRIO_UNDER_ASAN
    GTEST_SKIP() << "an address-space limit cannot work beside the sanitizer's reservations";
#else
    // In a child whose address space leaves room for a thread's stack but not for the megabyte
    // through which a tile is written: every tile fails, and the split ends normally instead of
    // taking the process down.
    const TempFolder folder;
    // Made before the fork and the limit, so its memory is already part of the address space in
    // use and does not eat into the room left for the split.
    const BmpImage image = CoordinateImage(4096, 4096);
    pthread_attr_t defaults;
    std::size_t stack = 0, guard = 0;
    // The stack and guard sizes a new thread gets by default are asked for rather than assumed,
    // because they depend on the system and the limit below must leave room for them.
    ASSERT_EQ(pthread_getattr_default_np(&defaults), 0);
    pthread_attr_getstacksize(&defaults, &stack);
    pthread_attr_getguardsize(&defaults, &guard);
    pthread_attr_destroy(&defaults);
    // The limit holds for a whole process, so it is set in a child; the test process keeps its
    // memory and can report even a child that crashed.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Large blocks always from fresh mappings, never from space freed earlier in this
        // process, so that the limit holds for them.
        mallopt(M_MMAP_THRESHOLD, 128 * 1024);
        // Above what is in use now, the child may map one stack with its guard and 512 KiB. That
        // is half of the megabyte a tile's write needs, so this allocation fails although a thread
        // can start.
        const rlimit limit{AddressSpaceInUse() + stack + guard + (512 << 10), RLIM_INFINITY};
        setrlimit(RLIMIT_AS, &limit);
        const SplitResult result = SplitIntoTiles(image, 2, folder.path().string() + "/", {}, 2);
        // The child's verdict travels in its exit code. _exit runs no destructors or exit
        // handlers, so the child's copies of folder and of the test framework's state are not
        // wound up while the parent still uses its own.
        _exit(result.failed == 4 && result.written == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // An exception that escapes a thread ends the process by a signal, not by an exit code, so
    // this check tells a crash from wrong counts.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(FilesIn(folder.path()).empty());
#endif
}

// From the file a band at a time, the very files the split of the opened image writes: for
// every form that reads in bands, with remainders, by one thread and by several.
TEST(SplitFileIntoTiles, WritesTheSameFilesAsTheSplitOfTheImage) {
    const TempFolder source;
    std::vector<std::pair<std::string, Bytes>> files = SeedFixtures();
    files.emplace_back("coordinates-203x157.bmp", CoordinateFile(203, 157));
    // A run-length stream of many rows: runs, a literal and an end of line on each.
    Bytes stream;
    for (int row = 0; row < 157; ++row) {
        // One row: a run of 100, a literal of 3 with a zero byte that pads it to an even length, a
        // run of 50 to 99, and the end-of-line mark 0, 0. That covers 153 to 202 of the 203
        // pixels, so each row ends before the picture's edge.
        stream.insert(stream.end(), {100, static_cast<std::uint8_t>(row % 4), 0, 3, 1, 2, 3, 0,
                                     static_cast<std::uint8_t>(50 + row % 50), 2, 0, 0});
    }
    // The end-of-bitmap mark.
    stream.insert(stream.end(), {0, 1});
    files.emplace_back("rle8-203x157.bmp", BuildBmp(Rle8Layout(203, 157, stream)));
    // The same stream under a negative height, which in a BMP means that the rows are stored from
    // the top down.
    files.emplace_back("rle8-topdown-203x157.bmp", BuildBmp(Rle8Layout(203, -157, stream)));
    int compared = 0;
    for (const auto& [name, bytes] : files) {
        const fs::path in = source.write(name, bytes);
        // One reader serves all the splits of its file, with each side and thread count, so a
        // split must not depend on where the last one left off.
        const BmpFile reader(in, BmpFile::Reading::Bands);
        ASSERT_TRUE(reader.isLoaded()) << name;
        const BmpImage image = BmpImage::loadFromFile(in);
        const std::int32_t largest = LargestSide(image.width(), image.height());
        for (const std::int32_t side : {2, 3, 7}) {
            // A side the picture does not take writes nothing, and two empty folders would count
            // as a comparison.
            if (side > largest) {
                continue;
            }
            for (const unsigned threads : {1u, 4u}) {
                const TempFolder fromImage, fromFile;
                // The reference is always the split of the opened image without a thread count, so
                // that only the split from the file varies with threads.
                const SplitResult expected =
                    SplitIntoTiles(image, side, fromImage.path().string() + "/");
                const SplitResult result =
                    SplitFileIntoTiles(reader, side, fromFile.path().string() + "/", {}, threads);
                EXPECT_EQ(result.written, expected.written) << name << " by " << side;
                EXPECT_EQ(result.failed, 0) << name;
                ASSERT_EQ(FilesIn(fromFile.path()), FilesIn(fromImage.path())) << name;
                for (const std::string& tile : FilesIn(fromImage.path())) {
                    EXPECT_EQ(ReadFile(fromFile / tile), ReadFile(fromImage / tile))
                        << name << " by " << side << ": " << tile;
                }
                ++compared;
            }
        }
    }
    // Guards against a loop that skips nearly everything. The three 203 x 157 files give 3 sides x
    // 2 thread counts = 6 comparisons each, 18 in all, so some of the seed fixtures must have been
    // split too.
    EXPECT_GT(compared, 20);
}

TEST(SplitIntoTiles, EmptyImageWritesNothing) {
    const TempFolder folder;
    const SplitResult result = SplitIntoTiles(BmpImage(), 2, folder.path().string() + "/");
    EXPECT_EQ(result.written + result.failed, 0);
    EXPECT_TRUE(FilesIn(folder.path()).empty());
}

// Each tile written is synced, from the picture and from the file alike, on threads or not, and
// the folder once after them all.
TEST(SplitIntoTiles, EveryTileIsSyncedThenItsFolder) {
    const TempFolder source;
    const fs::path in = source.write("coordinates.bmp", CoordinateFile(60, 40));
    const BmpFile reader(in, BmpFile::Reading::Bands);
    const BmpImage image = BmpImage::loadFromFile(in);
    std::vector<std::string> syncs;
    std::mutex lock;
    // Set only after the source file was written and read, so that the list holds the splits'
    // syncs alone. The lock is needed because tiles are synced on several threads at once.
    SetSyncObserver([&](const char* what) {
        const std::lock_guard guard(lock);
        syncs.emplace_back(what);
    });
    for (const unsigned threads : {1u, 3u}) {
        for (const bool fromFile : {false, true}) {
            const TempFolder folder;
            syncs.clear();
            const std::string prefix = folder.path().string() + "/";
            const SplitResult result = fromFile ? SplitFileIntoTiles(reader, 5, prefix, {}, threads)
                                                : SplitIntoTiles(image, 5, prefix, {}, threads);
            ASSERT_EQ(result.written, 25);
            // 60 x 40 by 5 is 25 tiles. Their entries are all the same word, so the order among
            // threads does not matter, but a folder synced early or twice would break the
            // comparison.
            std::vector<std::string> expected(25, "data");
            expected.emplace_back("folder");
            EXPECT_EQ(syncs, expected) << threads << " threads, from the file: " << fromFile;
        }
    }
    SetSyncObserver(nullptr);
}

} // namespace
