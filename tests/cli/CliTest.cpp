// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// tavrio-cli run as a whole process in a temporary folder.
#include "BmpFixtures.h"
#include "CliFixture.h"
#include "FileSizeLimit.h"
#include "ManualPage.h"
#include "Sanitizers.h"
#include "SmallFileSystem.h"
#include "SplitIntoTiles.h"
#include "TempFolder.h"
#include "Version.h"

#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

TEST_F(Cli, InfoDescribesEachFileAndReportsTheRefusedOne) {
    BmpLayout twelveBit = Picture3x2Layout();
    twelveBit.bitCount = 12;
    write("a.bmp", Picture3x2());
    write("twelve.bmp", BuildBmp(twelveBit));
    fs::create_directory(m_folder / "sub");
    write("sub/b.bmp", BuildBmp(Rle8Layout(4, 2, {0x04, 0x01})));
    const ProcessResult run =
        Tavrio({"info", "a.bmp", "twelve.bmp", "sub/b.bmp", "missing.bmp", "sub"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "a.bmp[3x2 | 24bpp | Not compressed | Not flipped | Not Indexed]\n"
                       "b.bmp[4x2 | 8bpp | Compressed | Not flipped | Indexed]\n");
    EXPECT_EQ(run.err, "tavrio-cli: twelve.bmp: unsupported bit count 12 with compression 0\n"
                       "tavrio-cli: missing.bmp: no such file\n"
                       "tavrio-cli: sub: not a regular file\n");
    EXPECT_EQ(Tavrio({"info", "a.bmp"}).status, 0);
}

// info reads the headers and stops: a small file that claims a picture of 1.6 GB is described
// in a small fraction of that (the sanitizer build's own memory included).
TEST_F(Cli, InfoDoesNotConvertThePixels) {
    write("huge.bmp", BuildBmp(Rle8Layout(20000, 20000, {0x00, 0x01})));
    const ProcessResult info = Tavrio({"info", "huge.bmp"});
    EXPECT_EQ(info.status, 0) << info.err;
    EXPECT_EQ(info.out, "huge.bmp[20000x20000 | 8bpp | Compressed | Not flipped | Indexed]\n");
    const long peak = PeakMemoryMiB(m_folder.path(), {"info", "huge.bmp"});
    EXPECT_GE(peak, 0);
    EXPECT_LT(peak, 200);
}

TEST_F(Cli, ConvertWritesWhatTheLibraryWrites) {
    const std::string in = write("in.bmp", Picture3x2(true));
    struct Case {
        std::vector<std::string> edits;
        std::function<void(BmpImage&)> apply;
    };
    const std::vector<Case> cases = {
        {{}, [](BmpImage&) {}},
        {{"--flip-x"}, [](BmpImage& i) { i.flipX(); }},
        {{"--flip-y", "--invert-red"},
         [](BmpImage& i) {
             i.flipY();
             i.invertChannel(Channel::Red);
         }},
        {{"--invert-green", "--invert-blue", "--invert-green"},
         [](BmpImage& i) { i.invertChannel(Channel::Blue); }},
        // Turns do not commute with flips: the order given is the order done.
        {{"--flip-x", "--rotate-cw"},
         [](BmpImage& i) {
             i.flipX();
             i.rotateClockwise();
         }},
        {{"--rotate-cw", "--flip-x", "--invert-red", "--rotate-ccw", "--rotate-ccw"},
         [](BmpImage& i) {
             i.rotateClockwise();
             i.flipX();
             i.invertChannel(Channel::Red);
             i.rotateCounterClockwise();
             i.rotateCounterClockwise();
         }},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {"convert", "in.bmp", "out.bmp"};
        arguments.insert(arguments.end(), c.edits.begin(), c.edits.end());
        const ProcessResult run = Tavrio(arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "");
        BmpImage expected = BmpImage::loadFromFile(in);
        c.apply(expected);
        EXPECT_EQ(ReadFile(m_folder / "out.bmp"), BlockBytes(expected));
    }
}

TEST_F(Cli, ConvertOfARefusedFileWritesNothing) {
    write("junk.bmp", Bytes(30, 0x42));
    const ProcessResult run = Tavrio({"convert", "junk.bmp", "out.bmp"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "tavrio-cli: junk.bmp: not a BMP file\n");
    EXPECT_FALSE(fs::exists(m_folder / "out.bmp"));
}

TEST_F(Cli, FailedWriteNamesTheFileAndTheReasonAndLeavesNothing) {
    write("in.bmp", Picture3x2());
    const ProcessResult run = Tavrio({"convert", "in.bmp", "no/such/out.bmp"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "tavrio-cli: no/such/out.bmp: could not be written: No such file or directory\n");

    fs::create_directory(m_folder / "taken.bmp");
    const ProcessResult intoFolder = Tavrio({"convert", "in.bmp", "taken.bmp"});
    EXPECT_EQ(intoFolder.status, 1);
    EXPECT_EQ(intoFolder.err, "tavrio-cli: taken.bmp: could not be written: Is a directory\n");
    EXPECT_TRUE(fs::is_directory(m_folder / "taken.bmp"));
}

TEST_F(Cli, SplitWritesTheWindowsTiles) {
    const std::string in = write("in.bmp", Picture3x2());
    fs::create_directory(m_folder / "tiles");
    const ProcessResult run = Tavrio({"split", "in.bmp", "2", "tiles"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, ""); // standard error is no terminal here: no progress line

    const TempFolder expected;
    SplitIntoTiles(BmpImage::loadFromFile(in), 2, expected.path().wstring() + L"/");
    std::size_t count = 0;
    for (const auto& entry : fs::directory_iterator(expected.path())) {
        ++count;
        EXPECT_EQ(ReadFile(m_folder / "tiles" / entry.path().filename()), ReadFile(entry.path()))
            << entry.path().filename();
    }
    EXPECT_EQ(count, 4u);
}

TEST_F(Cli, SplitRefusesWhatItCannotDo) {
    write("in.bmp", Picture3x2());
    BmpLayout line = Picture3x2Layout();
    line.width = 1;
    line.height = 5;
    line.pixels = Bytes(4 * 5, 0x7F);
    write("line.bmp", BuildBmp(line));
    fs::create_directory(m_folder / "tiles");
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string err;
    };
    for (const Case& c : std::vector<Case>{
             {{"split", "in.bmp", "1", "tiles"}, 2, "N must be a number from 2 to 1000, not 1"},
             {{"split", "in.bmp", "1001", "tiles"}, 2, "not 1001"},
             {{"split", "in.bmp", "x", "tiles"}, 2, "not x"},
             {{"split", "in.bmp", "2"}, 2, "split needs IN, N and FOLDER"},
             {{"split", "gone.bmp", "2", "tiles"}, 1, "gone.bmp: no such file"},
             {{"split", "in.bmp", "2", "nowhere"}, 1, "tavrio-cli: nowhere: no such folder\n"},
             // No more tiles along a side than the picture has pixels there.
             {{"split", "in.bmp", "3", "tiles"},
              2,
              "N must be from 2 to 2 for in.bmp, which is 3 x 2 pixels; not 3"},
             {{"split", "line.bmp", "2", "tiles"},
              1,
              "line.bmp is 1 x 5 pixels: only a picture at least 2 pixels wide and high can be "
              "split.\n"},
         }) {
        const ProcessResult run = Tavrio(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.err;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    }
    EXPECT_TRUE(fs::is_empty(m_folder / "tiles"));
}

// Names are bytes: any script, or no valid UTF-8 at all, in any locale.
TEST_F(Cli, NamesInAnyLanguageInAnyLocale) {
    const std::vector<std::string> names = {"spaced name \xC3\xA9.bmp",
                                            "\xD1\x84\xD0\xBE\xD1\x82\xD0\xBE.bmp",
                                            "\xE5\xA4\x8F \xF0\x9F\x8C\x85.bmp", "caf\xE9.bmp"};
    fs::create_directory(m_folder / "Bilder-\xC3\xA4");
    for (const std::string environment : {"", "LANG= LC_ALL=C ", "LC_ALL=C.UTF-8 "}) {
        m_environment = environment;
        for (const std::string& name : names) {
            const std::string in = "Bilder-\xC3\xA4/" + name;
            write(in, Picture3x2());
            const ProcessResult info = Tavrio({"info", in});
            EXPECT_EQ(info.status, 0) << environment << name << info.err;
            EXPECT_EQ(info.out,
                      name + "[3x2 | 24bpp | Not compressed | Not flipped | Not Indexed]\n");

            const std::string out = "Bilder-\xC3\xA4/s\xC3\xA4ve " + name;
            EXPECT_EQ(Tavrio({"convert", in, out, "--flip-x"}).status, 0) << environment << name;
            EXPECT_TRUE(BmpImage::loadFromFile(m_folder / out).hasImage()) << name;

            const fs::path tiles = m_folder / ("Kacheln " + name);
            fs::create_directory(tiles);
            const ProcessResult split = Tavrio({"split", in, "2", tiles.string()});
            EXPECT_EQ(split.status, 0) << environment << name << split.err;
            EXPECT_TRUE(fs::exists(tiles / "[splitted]Y2X2.bmp")) << environment << name;
            fs::remove_all(tiles);
        }
    }
}

// A file-size limit is a write error like any other, not a kill.
TEST_F(Cli, FileSizeLimitIsReportedAsAFailedWrite) {
    const std::string in = write("in.bmp", BuildBmp(Rle8Layout(64, 64, {0x00, 0x01})));
    m_environment = "ulimit -f 4 && ";
    const ProcessResult run = Tavrio({"convert", "in.bmp", "out.bmp"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "tavrio-cli: out.bmp: could not be written: File too large\n");
    EXPECT_FALSE(fs::exists(m_folder / "out.bmp"));
}

TEST_F(Cli, EmptySplitFolderIsAUsageError) {
    write("in.bmp", Picture3x2());
    const ProcessResult run = Tavrio({"split", "in.bmp", "2", ""});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("FOLDER must not be empty"), std::string::npos) << run.err;
}

// The reader takes what the picture uses, not the whole file: a 1 x 1 picture at the start of an
// 8 GiB sparse file, and a 2 GiB file refused by its header, cost little memory.
TEST_F(Cli, ReadingCostsThePictureNotTheFile) {
    const auto sparse = [&](const char* name, const Bytes& start, std::uintmax_t size) {
        write(name, start);
        fs::resize_file(m_folder / name, size);
    };
    sparse("tiny-in-huge.bmp", Picture3x2(), std::uintmax_t{8} << 30);
    BmpLayout twelveBit = Picture3x2Layout();
    twelveBit.bitCount = 12;
    sparse("refused.bmp", BuildBmp(twelveBit), std::uintmax_t{2} << 30);
    const long converted =
        PeakMemoryMiB(m_folder.path(), {"convert", "tiny-in-huge.bmp", "out.bmp"});
    EXPECT_GE(converted, 0);
    EXPECT_LT(converted, 200);
    EXPECT_EQ(BmpImage::loadFromFile(m_folder / "out.bmp").width(), 3);
    const ProcessResult refused = Tavrio({"convert", "refused.bmp", "out2.bmp"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err,
              "tavrio-cli: refused.bmp: unsupported bit count 12 with compression 0\n");
}

TEST_F(Cli, UsageHelpAndVersion) {
    EXPECT_EQ(Tavrio({}).status, 2);
    const ProcessResult unknown = Tavrio({"resize", "a.bmp"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.err,
              "tavrio-cli: unknown command 'resize' (info, convert, split or thumbnail)\n"
              "Try 'tavrio-cli --help' for more information.\n");
    EXPECT_EQ(Tavrio({"info"}).status, 2);
    EXPECT_EQ(Tavrio({"convert", "a.bmp"}).status, 2);
    EXPECT_EQ(Tavrio({"convert", "a.bmp", "b.bmp", "--rotate"}).status, 2);
    const ProcessResult help = Tavrio({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("split IN N FOLDER"), std::string::npos);
    const ProcessResult version = Tavrio({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("tavrio-cli ") + kTavrioVersion + "\n");
}

// The manual page and --help name the same commands, options and exit statuses.
TEST_F(Cli, ManualPageSaysWhatHelpSays) {
    const std::string help = Tavrio({"--help"}).out;
    const std::string page = ManualPageText(fs::path(TAVRIO_MAN_DIR) / "tavrio-cli.1");
    ASSERT_FALSE(page.empty());
    EXPECT_EQ(OptionsIn(page), OptionsIn(help));
    EXPECT_EQ(OptionsIn(help),
              (std::set<std::string>{"--flip-x",       "--flip-y",      "--invert-red",
                                     "--invert-green", "--invert-blue", "--rotate-cw",
                                     "--rotate-ccw",   "--help",        "-h",
                                     "--version",      "--json",        "-o",
                                     "--output-dir",   "--suffix",      "-j",
                                     "--jobs",         "--format",      "--png-compression",
                                     "--bmp-format",   "--quantize",    "-s",
                                     "--size",         "--partial"}));
    for (const char* command :
         {"info FILE", "convert IN OUT", "split IN N FOLDER", "thumbnail [-s SIZE] IN OUT"}) {
        EXPECT_NE(help.find(command), std::string::npos) << command;
    }
    for (const char* command : {".BI info \" FILE\"", ".BI convert \" IN OUT\"",
                                ".BI split \" IN N FOLDER\"", ".BI thumbnail \" IN OUT\""}) {
        EXPECT_NE(page.find(command), std::string::npos) << command;
    }
    for (const char* status :
         {"0 done", "1 a file was refused or could not be written", "2 a usage error"}) {
        EXPECT_NE(help.find(status), std::string::npos) << status;
        const std::string number(status, 1);
        const std::string words(status + 2);
        EXPECT_NE(page.find(".B " + number + "\n" + words + "\n"), std::string::npos) << status;
    }
}

// convert and split of an uncompressed picture never hold the converted image (64 MiB here):
// their bands are a megabyte, and a split's one band of tiles is a quarter of the picture.
TEST_F(Cli, ConvertAndSplitStreamWithoutTheWholeImage) {
    write("big.bmp", CoordinateFile(4000, 4000));
    const long converted = PeakMemoryMiB(
        m_folder.path(), {"convert", "big.bmp", "out.bmp", "--flip-y", "--invert-green"});
    fs::create_directory(m_folder / "tiles");
    const long split = PeakMemoryMiB(m_folder.path(), {"split", "big.bmp", "4", "tiles"});
    EXPECT_GE(converted, 0);
    EXPECT_GE(split, 0);
#ifndef TAVRIO_UNDER_ASAN // the sanitizer's own reservations and quarantine are what it measures
    EXPECT_LT(converted, 64);
    EXPECT_LT(split, 64);
#endif
    // And what they wrote is what the window's edits and split give.
    BmpImage image = BmpImage::loadFromFile(m_folder / "big.bmp");
    image.flipY();
    image.invertChannel(Channel::Green);
    ASSERT_TRUE(image.writeToFile(m_folder / "saved.bmp"));
    EXPECT_EQ(ReadFile(m_folder / "out.bmp"), ReadFile(m_folder / "saved.bmp"));
    EXPECT_EQ(BmpImage::loadFromFile(m_folder / "tiles" / "[splitted]Y4X4.bmp").width(), 1000);
}

// A name is one line of the output whatever it holds, and nothing in it reaches the terminal as
// a command.
TEST_F(Cli, NamesAreShownEscaped) {
    const std::string name = "two\nlines \x1b[31mred\\.bmp";
    write(name, Picture3x2());
    const ProcessResult info = Tavrio({"info", name, "gone\x1b]0;title\a.bmp"});
    EXPECT_EQ(info.status, 1);
    EXPECT_EQ(info.out, "two\\nlines \\x1b[31mred\\\\.bmp"
                        "[3x2 | 24bpp | Not compressed | Not flipped | Not Indexed]\n");
    EXPECT_EQ(info.err, "tavrio-cli: gone\\x1b]0;title\\a.bmp: no such file\n");
    const ProcessResult split = Tavrio({"split", name, "2", "no\tfolder"});
    EXPECT_EQ(split.err, "tavrio-cli: no\\tfolder: no such folder\n");
}

// A run-length stream is read a chunk at a time as it is decoded: a file that claims a picture
// of 1.6 GB inside 64 GiB of (sparse) stream costs a few megabytes. Its deltas fill the picture
// at once; the converted file is cut short by a size limit, and the tiles go where none can be
// written, to keep the test small.
TEST_F(Cli, ARunLengthFileIsNeverReadWhole) {
    Bytes stream;
    for (int delta = 0; delta < 80; ++delta) {
        stream.insert(stream.end(), {0, 2, 0, 255});
    }
    const std::string huge = write("huge.bmp", BuildBmp(Rle8Layout(20000, 20000, stream)));
    fs::resize_file(huge, std::uintmax_t{64} << 30);
    const FileSizeLimit limit(std::uintmax_t{32} << 20);
    ASSERT_TRUE(limit.isInForce());
    const long converted = PeakMemoryMiB(m_folder.path(), {"convert", "huge.bmp", "out.bmp"}, 1);
    const long split = PeakMemoryMiB(m_folder.path(), {"split", "huge.bmp", "200", "/proc"}, 1);
    EXPECT_GE(converted, 0);
    EXPECT_GE(split, 0);
#ifndef TAVRIO_UNDER_ASAN
    EXPECT_LT(converted, 64);
    EXPECT_LT(split, 64);
#endif
}

// Written in place (it has a second link) on a disk without room for the file to grow, a file
// is left exactly as it was, and the message says there was no room.
TEST_F(Cli, AnInPlaceConvertWithoutRoomLeavesTheFileAsItWas) {
    const Bytes big = CoordinateFile(500, 300), old(200 << 10, 0x11);
    write("big.bmp", big);
    fs::create_directory(m_folder / "small");
    const std::optional<std::string> report =
        OnSmallFileSystem(m_folder / "small", 1 << 20, [&]() -> std::string {
            const std::string target = write("small/picture.bmp", old);
            fs::create_hard_link(target, m_folder / "small" / "link.bmp");
            const ProcessResult run = Tavrio({"convert", "big.bmp", "small/picture.bmp"});
            std::string text = std::to_string(run.status) + " " + run.err;
            if (ReadFile(target) != old || ReadFile(m_folder / "small" / "link.bmp") != old) {
                text += "changed ";
            }
            for (const auto& entry : fs::directory_iterator(m_folder / "small")) {
                text += entry.path().filename().string() + " ";
            }
            return text;
        });
    if (!report) {
        GTEST_SKIP() << "no small file system can be mounted here";
    }
    EXPECT_EQ(*report,
              "1 tavrio-cli: small/picture.bmp: could not be written: there is not enough room for "
              "the new picture (No space left on device); the file is unchanged\n"
              "link.bmp picture.bmp ");
}

// A tile that cannot be written is counted, and the first one says why.
TEST_F(Cli, ASplitSaysWhyATileCouldNotBeWritten) {
    write("picture.bmp", CoordinateFile(20, 10));
    fs::create_directory(m_folder / "tiles");
    ASSERT_EQ(mkfifo((m_folder / "tiles" / "[splitted]Y1X2.bmp").c_str(), 0600), 0);
    const ProcessResult run = Tavrio({"split", "picture.bmp", "2", "tiles"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "tavrio-cli: tiles/[splitted]Y1X2.bmp: not a regular file (1 of 4 tiles "
                       "could not be written to tiles)\n");
}

} // namespace
