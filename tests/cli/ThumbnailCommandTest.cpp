// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// tavrio-cli thumbnail, its files read back by Pillow.
#include "BmpFixtures.h"
#include "CliFixture.h"
#include "FileUri.h"
#include "Sanitizers.h"
#include "Version.h"

#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// What Pillow reads of a PNG: "WxH MODE", its corner pixels, then its text chunks, a line each.
constexpr const char* kPillowRead =
    "import sys\n"
    "from PIL import Image\n"
    "im = Image.open(sys.argv[1])\n"
    "im.load()\n"
    "text = im.text\n"
    "if im.mode not in ('RGB', 'RGBA'):\n" // grey and palettes are the PNG writer's choice
    "    im = im.convert('RGBA' if 'transparency' in im.info or 'A' in im.mode else 'RGB')\n"
    "print('%dx%d %s' % (im.size[0], im.size[1], im.mode))\n"
    "print(im.getpixel((0, 0)), im.getpixel((im.size[0] - 1, im.size[1] - 1)))\n"
    "for key in sorted(text):\n"
    "    print('%s=%s' % (key, text[key]))\n";

// Adds to the Cli fixture a way to check a thumbnail from outside: pillowRead has Python list what
// a PNG holds, and keys builds the text lines that listing should end with. The two must agree to
// the byte, since the tests join a picture's expected first two lines to keys and compare the
// whole.
class Thumbnail : public Cli {
protected:
    // Returns everything the script prints: the size and mode line, the corners line, then the
    // text chunks. A failed read is an EXPECT because gtest's ASSERT macros need a function
    // returning void; the caller still gets the output, whatever there is of it.
    std::string pillowRead(const std::string& png) const {
        m_folder.write(".read.py", Bytes(kPillowRead, kPillowRead + std::strlen(kPillowRead)));
        const ProcessResult read = Shell("/usr/bin/python3 .read.py " + Quoted(png));
        EXPECT_EQ(read.status, 0) << read.err;
        return read.out;
    }

    // The keys a thumbnail of the file in the folder carries, as Pillow lists them.
    std::string keys(const std::string& name, std::int32_t width, std::int32_t height) const {
        // The size and time come from the file on disk, so the source must be written before this
        // is called and not changed between the thumbnail run and this call.
        struct stat status {};
        EXPECT_EQ(::stat((m_folder / name).c_str(), &status), 0);
        // The order is that of Python's sorted() in the script: Software, then the Thumb:: keys by
        // their next letters, I, M, S, U, with Height before Width. A new key has to go in at its
        // sorted place. Height and Width are the source picture's, not the thumbnail's.
        return "Software=Tavrio " + std::string(kTavrioVersion) +
               "\nThumb::Image::Height=" + std::to_string(height) +
               "\nThumb::Image::Width=" + std::to_string(width) +
               "\nThumb::MTime=" + std::to_string(status.st_mtim.tv_sec) +
               "\nThumb::Size=" + std::to_string(status.st_size) +
               "\nThumb::URI=" + FileUri(m_folder / name) + "\n";
    }
};

// The longer side is brought down to the size asked for, 256 without an option, and the other
// follows in proportion: 600x400 gives 256 by 170.67, written as 171. 1000x10 at 128 gives 1.28,
// so 1, and 20x2000 at 512 gives 5.12, so 5. The 40x30 picture already fits and keeps its size. In
// the alpha case each of the 2x2 pixels stands for a 256x256 block, and the red under zero alpha
// must come out as plain zeros.
TEST_F(Thumbnail, SizesAndPixelsAsPillowReadsThem) {
    // The inner lambda copies colour, as flat's own parameter is gone by the time the picture is
    // filled.
    const auto flat = [](std::uint32_t colour) {
        return [colour](std::int32_t, std::int32_t) { return colour; };
    };
    const struct {
        std::string name;
        Bytes file;
        std::vector<std::string> options;
        std::string expected; // size, mode and corners
        // The source's dimensions, for the keys.
        std::int32_t width, height;
    } cases[] = {
        {.name = "large.bmp",
         .file = PictureOf(600, 400, flat(0x336699)),
         .options = {},
         .expected = "256x171 RGB\n(51, 102, 153) (51, 102, 153)\n",
         .width = 600,
         .height = 400},
        {.name = "small.bmp",
         .file = PictureOf(
             40, 30, [](std::int32_t x, std::int32_t) { return x == 0 ? 0xFF0000u : 0x00FF00u; }),
         .options = {},
         .expected = "40x30 RGB\n(255, 0, 0) (0, 255, 0)\n",
         .width = 40,
         .height = 30},
        {.name = "wide.bmp",
         .file = PictureOf(1000, 10, flat(0x102030)),
         .options = {"-s", "128"},
         .expected = "128x1 RGB\n(16, 32, 48) (16, 32, 48)\n",
         .width = 1000,
         .height = 10},
        {.name = "tall.bmp",
         .file = PictureOf(
             20, 2000,
             [](std::int32_t, std::int32_t y) { return y < 1000 ? 0xFFFFFFu : 0x000000u; }),
         .options = {"--size=512"},
         .expected = "5x512 RGB\n(255, 255, 255) (0, 0, 0)\n",
         .width = 20,
         .height = 2000},
        {.name = "one.bmp",
         .file = PictureOf(1, 1, flat(0xABCDEF)),
         .options = {"-s", "1"},
         .expected = "1x1 RGB\n(171, 205, 239) (171, 205, 239)\n",
         .width = 1,
         .height = 1},
        {.name = "alpha.bmp",
         .file = AlphaPicture(
             512, 512,
             [](std::int32_t x, std::int32_t) { return x < 256 ? 0x00FF0000u : 0x800000FFu; }),
         .options = {"-s", "2"},
         .expected = "2x2 RGBA\n(0, 0, 0, 0) (0, 0, 255, 128)\n",
         .width = 512,
         .height = 512},
    };
    for (const auto& c : cases) {
        write(c.name, c.file);
        std::vector<std::string> arguments = {"thumbnail"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        arguments.insert(arguments.end(), {c.name, "out.png"});
        const ProcessResult run = Tavrio(arguments);
        // Every case writes the same out.png, so a failed run has to end the test here, or the
        // next check would read the thumbnail of the case before.
        ASSERT_EQ(run.status, 0) << c.name << ": " << run.err;
        EXPECT_EQ(run.err, "");
        // Compared whole, so a missing, extra or misplaced text chunk fails as a wrong pixel does.
        EXPECT_EQ(pillowRead("out.png"), c.expected + keys(c.name, c.width, c.height)) << c.name;
    }
}

// As a file manager runs it, from the desktop's thumbnailer entry, on a name it escapes.
TEST_F(Thumbnail, RunsAsTheThumbnailerEntrySaysOnAnyName) {
    fs::create_directories(m_folder / "My Pictures" / "Bilder-ä");
    const std::string name = "My Pictures/Bilder-ä/café.bmp";
    write(name, PictureOf(300, 300, [](std::int32_t, std::int32_t) { return 0x808080u; }));
    const std::string out = (m_folder / ".thumb-XXXX.png").string();
    const ProcessResult run = Tavrio({"thumbnail", "-s", "128", (m_folder / name).string(), out});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string read = pillowRead(out);
    // The first search holds the key against the FileUri helper. The second, below, spells the
    // escapes out, so that a mistake shared by the helper and the command would still show.
    EXPECT_NE(read.find("Thumb::URI=" + FileUri(m_folder / name) + "\n"), std::string::npos)
        << read;
    // A space becomes %20 and each UTF-8 byte beyond ASCII its own escape, ä being C3 A4 and é C3
    // A9, while the slash stays as it is.
    EXPECT_NE(read.find("My%20Pictures/Bilder-%C3%A4/caf%C3%A9.bmp"), std::string::npos) << read;
    EXPECT_EQ(read.substr(0, read.find('\n')), "128x128 RGB");
}

// Standard input and output as convert takes them; standard input has no URI to carry.
TEST_F(Thumbnail, StreamsWithoutKeysForStandardInput) {
    write("in.bmp", PictureOf(64, 32, [](std::int32_t, std::int32_t) { return 0x0000FFu; }));
    // The shell reports the status of a pipeline's last command, so run.status is the thumbnail
    // command's and not cat's.
    const ProcessResult run =
        Shell("cat in.bmp | " + Command({"thumbnail", "-s", "16", "-", "-"}) + " > out.png");
    ASSERT_EQ(run.status, 0) << run.err;
    // The whole output is these two lines, so not even the Software key is written here.
    EXPECT_EQ(pillowRead("out.png"), "16x8 RGB\n(0, 0, 255) (0, 0, 255)\n");
}

// Status 1 is for a file that cannot be read or written, 2 for a command line that is wrong, and
// only the latter is followed by the hint.
TEST_F(Thumbnail, RefusesAsConvertDoes) {
    write("in.bmp", Picture3x2());
    write("junk.bmp", {'G', 'I', 'F', '8', '9', 'a', 1, 2, 3});
    const std::string hint = "Try 'tavrio-cli thumbnail --help' for more information.\n";
    const struct {
        std::vector<std::string> arguments;
        int status;
        // Looked for anywhere in the error output, so a case may give only the part that matters
        // to it, such as the value refused.
        std::string err;
    } cases[] = {
        {{"thumbnail", "junk.bmp", "out.png"}, 1, "tavrio-cli: junk.bmp: not a BMP file"},
        {{"thumbnail", "missing.bmp", "out.png"}, 1, "tavrio-cli: missing.bmp: no such file\n"},
        {{"thumbnail", "in.bmp", "sub/out.png"},
         1,
         "tavrio-cli: sub/out.png: could not be written"},
        {{"thumbnail", "in.bmp", "out.jpg"},
         2,
         "tavrio-cli: out.jpg: .jpg cannot be written; a thumbnail is written as PNG\n" + hint},
        {{"thumbnail", "in.bmp", "out.BMP"},
         2,
         "tavrio-cli: out.BMP: .bmp cannot be written; a thumbnail is written as PNG\n" + hint},
        {{"thumbnail", "-s", "0", "in.bmp", "out.png"},
         2,
         "tavrio-cli: SIZE must be a number from 1 to 4096, not '0'\n" + hint},
        {{"thumbnail", "-s", "4097", "in.bmp", "out.png"}, 2, "not '4097'\n" + hint},
        {{"thumbnail", "--size", "big", "in.bmp", "out.png"}, 2, "not 'big'\n" + hint},
        {{"thumbnail", "in.bmp"}, 2, "tavrio-cli: thumbnail needs IN and OUT\n" + hint},
        {{"thumbnail", "in.bmp", "a.png", "b.png"},
         2,
         "tavrio-cli: thumbnail takes one IN and one OUT\n" + hint},
    };
    for (const auto& c : cases) {
        const ProcessResult run = Tavrio(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments.back();
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
        // No case here succeeds, so out.png must not exist after any of them; one left behind
        // would also fail the cases after it.
        EXPECT_FALSE(fs::exists(m_folder / "out.png")) << run.err;
    }
    const ProcessResult help = Tavrio({"thumbnail", "--help"});
    EXPECT_EQ(help.status, 0);
    // rfind from position 0 can match only at the very start, so this asks whether the help begins
    // with the usage line.
    EXPECT_EQ(help.out.rfind("usage: tavrio-cli thumbnail [-s SIZE] IN OUT\n", 0), 0u) << help.out;
}

// An 8000 x 8000 picture a band at a time: its thumbnail is made within 64 MiB of address space,
// where the picture alone would take 256.
TEST_F(Thumbnail, AHugePictureIsNeverHeldWhole) {
#ifdef TAVRIO_UNDER_ASAN
    GTEST_SKIP() << "address-space limits do not hold under the sanitizer";
#endif
    BmpLayout huge;
    huge.width = huge.height = 8000;
    const Bytes headers = BuildBmp(huge);
    // Growing the file fills it with zeros, which makes the pixels black without building them in
    // this process. A row is 8000 x 3 = 24000 bytes, already a multiple of 4 and so without
    // padding, and 8000 rows make 192,000,000 bytes.
    fs::resize_file(write("huge.bmp", headers), headers.size() + std::uintmax_t{24000} * 8000);
    // The limit, 67108864 bytes, covers the command's whole address space, program and libraries
    // included, so mapping the entire file would break it just as reading it would.
    const ProcessResult run = Shell("prlimit --as=" + std::to_string(64 << 20) + " " +
                                    Command({"thumbnail", "huge.bmp", "out.png"}));
    EXPECT_EQ(run.status, 0) << run.err;
    // The first line with its newline is exactly 12 characters; the corners and keys after it are
    // not looked at.
    EXPECT_EQ(pillowRead("out.png").substr(0, 12), "256x256 RGB\n");
}

} // namespace
