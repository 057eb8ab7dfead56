// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Writing an edited picture band by band gives the very file that saving the edited working
// image gives, for every form the reader opens; a file that shrinks under the read fails the
// write and keeps what was there.
#include "EditedBands.h"

#include "BmpFile.h"
#include "BmpFixtures.h"
#include "TempFolder.h"

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct Edits {
    const char* name;
    bool flipX, flipY;
    std::vector<Channel> inverts;
};

const Edits kEdits[] = {
    {"none", false, false, {}},
    {"flip x", true, false, {}},
    {"flip y", false, true, {}},
    {"both flips and two inverts", true, true, {Channel::Red, Channel::Blue}},
    {"green twice", false, false, {Channel::Green, Channel::Green}},
};

// What the window's Save writes after the same edits.
Bytes SavedAfter(const Bytes& file, const Edits& edits, const TempFolder& folder) {
    BmpImage image = LoadBytes(file);
    if (edits.flipX) {
        image.flipX();
    }
    if (edits.flipY) {
        image.flipY();
    }
    for (const Channel channel : edits.inverts) {
        image.invertChannel(channel);
    }
    const fs::path out = folder / "saved.bmp";
    EXPECT_TRUE(image.writeToFile(out));
    return ReadFile(out);
}

TEST(EditedBands, EveryFormAndEditGivesTheBytesSaveGives) {
    const TempFolder folder;
    // A tall picture as well, so that it takes several bands of a megabyte.
    std::vector<std::pair<std::string, Bytes>> files = SeedFixtures();
    files.emplace_back("coordinates-700x900.bmp", CoordinateFile(700, 900));
    int streamed = 0;
    for (const auto& [name, bytes] : files) {
        const fs::path in = folder.write(name, bytes);
        for (const Edits& edits : kEdits) {
            BmpFile reader(in, BmpFile::Reading::Bands);
            ASSERT_TRUE(reader.isLoaded()) << name << ": " << reader.refusal();
            EditSet set;
            set.flipX = edits.flipX;
            set.flipY = edits.flipY;
            for (const Channel channel : edits.inverts) {
                set.addInvert(channel);
            }
            ASSERT_TRUE(CanWriteEditedBands(reader, set)) << name << ": " << edits.name;
            const fs::path out = folder / "streamed.bmp";
            WriteFailure failure;
            ASSERT_TRUE(WriteEditedBands(reader, set, out, failure)) << name << ": " << edits.name;
            EXPECT_EQ(ReadFile(out), SavedAfter(bytes, edits, folder))
                << name << ": " << edits.name;
            if (!CanWriteEditedBands(reader, set, true)) {
                // To a pipe, a run-length stream against its order goes through the image.
                EXPECT_TRUE(reader.isRunLengthEncoded() && set.flipY != reader.isTopDown()) << name;
                continue;
            }
            // And the same bytes to a descriptor, as to a pipe.
            BmpFile again(in, BmpFile::Reading::Bands);
            const fs::path piped = folder / "piped.bmp";
            const int fd = ::open(piped.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            ASSERT_GE(fd, 0);
            EXPECT_TRUE(WriteEditedBandsTo(again, set, fd, failure)) << name << ": " << edits.name;
            ::close(fd);
            EXPECT_EQ(ReadFile(piped), ReadFile(out)) << name << ": " << edits.name;
            ++streamed;
        }
    }
    EXPECT_GT(streamed, 50); // most forms stream
}

// A run-length stream long enough for several bands, with every kind of step across their
// boundaries: runs, literals, ends of line (short rows and rows written with their padding
// pixels), a delta that jumps over a band's end, and an end of bitmap before the last row.
Bytes LongRunLengthStream(int bits, std::int32_t width, std::int32_t height) {
    Bytes stream;
    const auto run = [&](int count, int value) {
        stream.push_back(static_cast<std::uint8_t>(count));
        stream.push_back(static_cast<std::uint8_t>(bits == 8 ? value : (value << 4 | (value ^ 1))));
    };
    for (std::int32_t row = 0; row < height - 40; ++row) {
        switch (row % 7) {
        case 0: // a full row of runs
            for (std::int32_t x = 0; x < width; x += 250) {
                run(std::min<std::int32_t>(250, width - x), (row + x) % 4);
            }
            break;
        case 1: // a literal, then the end of a short line
            stream.insert(stream.end(), {0, 6});
            for (int i = 0; i < (bits == 8 ? 6 : 3); ++i) {
                stream.push_back(static_cast<std::uint8_t>(bits == 8 ? i % 4 : 0x12));
            }
            if (bits == 4) {
                stream.push_back(0); // padded to a word
            }
            stream.insert(stream.end(), {0, 0});
            break;
        case 2: // past the row by its padding pixels, then the end of line
            run(255, 1);
            run(width - 255 + 3, 2);
            stream.insert(stream.end(), {0, 0});
            break;
        default:
            run(width / 2, 3);
            stream.insert(stream.end(), {0, 0});
            break;
        }
        if (row == 300) {
            stream.insert(stream.end(), {0, 2, 17, 200}); // a delta 200 rows up
            row += 200;
        }
    }
    stream.insert(stream.end(), {0, 1});
    return stream;
}

// Stored from the bottom or from the top, flipped or not: the bands that come against the
// file's order go to their mirrored places.
TEST(EditedBands, RunLengthStreamsAcrossManyBandsGiveTheBytesSaveGives) {
    const TempFolder folder;
    for (const int bits : {8, 4}) {
        for (const bool topDown : {false, true}) {
            const std::int32_t width = 1000, height = 1300; // bands of 262 rows
            const Bytes stream = LongRunLengthStream(bits, width, height);
            const std::int32_t stored = topDown ? -height : height;
            const Bytes file = BuildBmp(bits == 8 ? Rle8Layout(width, stored, stream)
                                                  : Rle4Layout(width, stored, stream));
            const fs::path in = folder.write("long.bmp", file);
            for (const Edits& edits : kEdits) {
                BmpFile reader(in, BmpFile::Reading::Bands);
                ASSERT_TRUE(reader.isLoaded()) << reader.refusal();
                EditSet set;
                set.flipX = edits.flipX;
                set.flipY = edits.flipY;
                for (const Channel channel : edits.inverts) {
                    set.addInvert(channel);
                }
                ASSERT_TRUE(CanWriteEditedBands(reader, set));
                const fs::path out = folder / "streamed.bmp";
                WriteFailure failure;
                ASSERT_TRUE(WriteEditedBands(reader, set, out, failure)) << failure.describe();
                EXPECT_EQ(ReadFile(out), SavedAfter(file, edits, folder))
                    << bits << (topDown ? " top down: " : ": ") << edits.name;
            }
        }
    }
}

// A band is written while the next is decoded: the rows a call gives must stay as they are
// through the call after it.
TEST(EditedBands, RunLengthRowsStayWholeUntilTheCallAfterNext) {
    const std::int32_t width = 1000, height = 1300;
    for (const int bits : {8, 4}) {
        const Bytes stream = LongRunLengthStream(bits, width, height);
        const Bytes file = BuildBmp(bits == 8 ? Rle8Layout(width, height, stream)
                                              : Rle4Layout(width, height, stream));
        const BmpImage whole = LoadBytes(file);
        const BmpFile reader(ToBlock(file));
        auto rows = reader.startRunLengthRows(97);
        ASSERT_TRUE(rows);
        const std::size_t rowBytes = 4 * static_cast<std::size_t>(width);
        const auto same = [&](const std::uint8_t* band, std::int32_t first, std::int32_t count) {
            return std::equal(band, band + count * rowBytes, whole.pixelAddress(0, first));
        };
        std::uint8_t* before = nullptr;
        std::int32_t beforeFirst = 0, beforeCount = 0, done = 0;
        for (;;) {
            std::uint8_t* band = nullptr;
            const std::int32_t count = rows->next(band);
            if (before != nullptr) {
                EXPECT_TRUE(same(before, beforeFirst, beforeCount))
                    << bits << " bits: rows from " << beforeFirst << " changed by the next call";
            }
            if (count == 0) {
                break;
            }
            EXPECT_TRUE(same(band, done, count)) << bits << " bits: rows from " << done;
            before = band;
            beforeFirst = done;
            beforeCount = count;
            done += count;
        }
        EXPECT_EQ(done, height);
    }
}

TEST(EditedBands, AFileThatShrinksUnderTheReadFailsTheWriteAndKeepsTheOldFile) {
    const TempFolder folder;
    const fs::path in = folder.write("big.bmp", CoordinateFile(1000, 1000));
    const fs::path out = folder.write("out.bmp", Bytes{'o', 'l', 'd'});
    BmpFile reader(in, BmpFile::Reading::Bands);
    ASSERT_TRUE(reader.canConvertBands());
    fs::resize_file(in, 54 + 3000 * 400); // 400 of its 1000 rows are left
    WriteFailure failure;
    EXPECT_FALSE(WriteEditedBands(reader, EditSet{}, out, failure));
    EXPECT_NE(failure.reason.find("changed while it was read"), std::string::npos)
        << failure.reason;
    EXPECT_EQ(ReadFile(out), (Bytes{'o', 'l', 'd'}));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
}

// A write that fails after every band was read says why it failed, not that the file changed.
TEST(EditedBands, AFailedWriteIsNotBlamedOnTheInput) {
    const TempFolder folder;
    const fs::path in = folder.write("big.bmp", CoordinateFile(1000, 1000)); // several bands
    const fs::path out = folder / "out.bmp";
    // Another writer takes the name while this one syncs its complete data.
    SetSyncObserver([&](const char* what) {
        if (std::string(what) == "data") {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            folder.write("out.bmp", Bytes{'o', 't', 'h', 'e', 'r'});
        }
    });
    BmpFile reader(in, BmpFile::Reading::Bands);
    WriteFailure failure;
    const bool written = WriteEditedBands(reader, EditSet{}, out, failure);
    SetSyncObserver({});
    EXPECT_FALSE(written);
    EXPECT_EQ(failure.describe(), std::make_error_code(std::errc::file_exists).message());
    EXPECT_EQ(ReadFile(out), (Bytes{'o', 't', 'h', 'e', 'r'}));
}

TEST(EditedBands, AWholeLoadFromAFileThatShrankGivesNoImageAndSaysWhy) {
    const TempFolder folder;
    const fs::path in = folder.write("big.bmp", CoordinateFile(2000, 1500));
    const BmpFile reader(in, BmpFile::Reading::Bands);
    ASSERT_TRUE(reader.isLoaded());
    fs::resize_file(in, 54 + 6000 * 700);
    std::string why;
    EXPECT_FALSE(reader.createConvertedImage(&why));
    EXPECT_NE(why.find("changed while it was read"), std::string::npos) << why;
}

// Another thread cuts the file short at some moment of the read: each read gives a refusal that
// says so or the whole picture as it was, never a crash, a hang or a picture with rows missing.
TEST(EditedBands, AFileCutShortByAnotherThreadGivesARefusalOrTheWholePicture) {
    const TempFolder folder;
    const Bytes file = CoordinateFile(2500, 2000); // enough pixels for the threaded conversion
    const fs::path in = folder.write("cut.bmp", file);
    const ImageBlock whole = BmpFile(in, BmpFile::Reading::Bands).createConvertedImage();
    ASSERT_TRUE(whole);
    const Bytes saved = SavedAfter(file, kEdits[0], folder);
    for (int round = 0; round < 16; ++round) {
        folder.write("cut.bmp", file);
        BmpFile reader(in, BmpFile::Reading::Bands);
        ASSERT_TRUE(reader.canConvertBands());
        std::jthread cutter([&in, round] {
            std::this_thread::sleep_for(std::chrono::microseconds(250 * round));
            fs::resize_file(in, 54 + 7500 * 300);
        });
        std::string why;
        if (round % 2 == 0) {
            const ImageBlock image = reader.createConvertedImage(&why);
            if (image) {
                EXPECT_TRUE(image.size() == whole.size() &&
                            std::equal(image.data(), image.data() + image.size(), whole.data()))
                    << "round " << round;
            }
        } else {
            const fs::path out = folder / "out.bmp";
            WriteFailure failure;
            if (WriteEditedBands(reader, EditSet{}, out, failure)) {
                EXPECT_TRUE(ReadFile(out) == saved) << "round " << round;
            } else {
                why = failure.reason;
            }
            fs::remove(out);
        }
        if (!why.empty()) {
            EXPECT_NE(why.find("changed while it was read"), std::string::npos) << why;
        }
    }
}

} // namespace
