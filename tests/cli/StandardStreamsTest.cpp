// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// tavrio-cli's standard output and standard input when they fail or hold what they should not.
#include "BmpFixtures.h"
#include "CliFixture.h"
#include "Sanitizers.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Whatever a command prints, a standard output that takes nothing is told, with exit status 1:
// a script never gets an empty file and success. A command that prints nothing stays content.
TEST_F(Cli, AFailedStandardOutputIsToldForEveryCommand) {
    write("a.bmp", Picture3x2());
    write("junk.bmp", Bytes(30, 0x42));
    fs::create_directory(m_folder / "tiles");
    const std::string full = "tavrio-cli: standard output: could not be written: No space left "
                             "on device\n";
    const struct {
        std::vector<std::string> arguments;
        std::string redirect = ">/dev/full";
        int status = 1;
        std::string err = {};
    } cases[] = {
        {.arguments = {"info", "a.bmp"}, .err = full},
        {.arguments = {"info", "--json", "a.bmp"}, .err = full},
        {.arguments = {"info", "junk.bmp", "a.bmp", "missing.bmp"},
         .err = "tavrio-cli: junk.bmp: not a BMP file\n" + full},
        {.arguments = {"convert", "a.bmp", "-"}, .err = full},
        {.arguments = {"convert", "--format=png", "a.bmp", "-"}, .err = full},
        {.arguments = {"--help"}, .err = full},
        {.arguments = {"--version"}, .err = full},
        {.arguments = {"info", "--help"}, .err = full},
        {.arguments = {"convert", "--help"}, .err = full},
        {.arguments = {"split", "--help"}, .err = full},
        {.arguments = {"info", "a.bmp"},
         .redirect = ">&-",
         .err = "tavrio-cli: standard output: could not be written: Bad file descriptor\n"},
        {.arguments = {"split", "a.bmp", "2", "tiles"}, .status = 0},
        {.arguments = {"convert", "a.bmp", "b.bmp"}, .status = 0},
    };
    for (const auto& c : cases) {
        const ProcessResult run = Shell(Command(c.arguments) + " " + c.redirect);
        EXPECT_EQ(run.status, c.status) << c.arguments[0] << " " << c.arguments[1];
        EXPECT_EQ(run.err, c.err) << c.arguments[0] << " " << c.arguments[1];
    }
}

// Standard input that does not start as a BMP file does is refused by its first bytes, with the
// reason a file gets, and no more of it is read: an endless stream ends at once, and so does one
// larger than the address space allowed. Nothing is written.
TEST_F(Cli, StandardInputThatIsNotABmpIsRefusedByItsStart) {
    BmpLayout twelveBit = Picture3x2Layout();
    twelveBit.bitCount = 12;
    write("twelve.bmp", BuildBmp(twelveBit));
    Bytes farOffset = Picture3x2(); // its pixels said to start 3 GB on
    const std::uint32_t offset = 3'000'000'000u;
    for (int i = 0; i < 4; ++i) {
        farOffset[10 + i] = static_cast<std::uint8_t>(offset >> (8 * i));
    }
    write("far.bmp", farOffset);
    const struct {
        std::string stream;
        std::string reason;
        std::string limit = "";
    } cases[] = {
        {.stream = "cat /dev/zero", .reason = "not a BMP file"},
        {.stream = "head -c 1500M /dev/zero",
         .reason = "not a BMP file",
         .limit = "prlimit --as=1073741824 "},
        {.stream = "{ printf '\\211PNG\\r\\n\\032\\n'; cat /dev/zero; }",
         .reason = "not a BMP file: it starts like a PNG image"},
        {.stream = "{ cat twelve.bmp; cat /dev/zero; }",
         .reason = "unsupported bit count 12 with compression 0"},
        {.stream = "{ cat far.bmp; cat /dev/zero; }",
         .reason = "its headers declare pixel data to byte 3000000021, past the 2 GiB that "
                   "standard input is read to"},
    };
    for (const auto& c : cases) {
#ifdef TAVRIO_UNDER_ASAN // the sanitizer's shadow memory alone is more than the limit
        if (!c.limit.empty()) {
            continue;
        }
#endif
        for (const std::vector<std::string>& command :
             {std::vector<std::string>{"info", "-"}, {"convert", "-", "out.bmp"}}) {
            const ProcessResult run = Shell(c.stream + " | " + c.limit + Command(command));
            EXPECT_EQ(run.status, 1) << c.stream << " " << command[0];
            EXPECT_EQ(run.err, "tavrio-cli: standard input: " + c.reason + "\n")
                << c.stream << " " << command[0];
            EXPECT_FALSE(fs::exists(m_folder / "out.bmp"));
        }
    }
}

// A BMP file on standard input is read to where its headers say it ends and no further: what
// follows it (here without end) is never read, and the picture written is the one converting
// the file writes. info says of it what it says of the file.
TEST_F(Cli, StandardInputIsReadToTheEndItsHeadersDeclare) {
    std::vector<std::pair<std::string, Bytes>> files = SeedFixtures();
    files.emplace_back("tiny.bmp", PictureOf(1, 1, [](auto, auto) { return 0x123456; }));
    files.emplace_back("big.bmp", CoordinateFile(700, 500));
    Bytes tail = Picture3x2(); // with bytes after its pixels that its header counts
    tail.insert(tail.end(), 100, 0xAB);
    for (int i = 0; i < 4; ++i) {
        tail[2 + i] = static_cast<std::uint8_t>(tail.size() >> (8 * i));
    }
    files.emplace_back("tail.bmp", tail);
    for (const auto& [name, bytes] : files) {
        write(name, bytes);
        const std::string fromFile = Tavrio({"info", "--json", name}).out;
        const std::string named = "{\"name\": \"" + name + "\"";
        ASSERT_TRUE(fromFile.starts_with(named)) << fromFile;
        const std::string expected = "{\"name\": \"-\"" + fromFile.substr(named.size());
        EXPECT_EQ(Shell("cat " + Quoted(name) + " | " + Command({"info", "--json", "-"})).out,
                  expected);
        if (BmpFile(ToBlock(bytes)).isRunLengthEncoded()) {
            continue; // a stream without its end code would take the bytes after it as its own
        }
        ASSERT_EQ(Tavrio({"convert", name, "file.bmp"}).status, 0) << name;
        const ProcessResult piped = Shell("{ cat " + Quoted(name) + "; cat /dev/zero; } | " +
                                          Command({"convert", "-", "piped.bmp"}));
        EXPECT_EQ(piped.status, 0) << name << piped.err;
        EXPECT_EQ(ReadFile(m_folder / "piped.bmp"), ReadFile(m_folder / "file.bmp")) << name;
    }
}

// Cut anywhere, a file on standard input gets the verdict it gets on disk: the same refusal, or
// the same picture written.
TEST_F(Cli, StandardInputCutAnywhereIsJudgedAsTheFileIs) {
    for (const auto& [name, bytes] : SeedFixtures()) {
        for (const std::size_t length :
             {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{14}, std::size_t{53},
              std::size_t{54}, std::size_t{69}, std::size_t{70}, std::size_t{71}, bytes.size() / 2,
              bytes.size() - 1, bytes.size()}) {
            if (length > bytes.size()) {
                continue;
            }
            write("cut.bmp", Bytes(bytes.begin(), bytes.begin() + static_cast<long>(length)));
            const ProcessResult file = Tavrio({"convert", "cut.bmp", "file.bmp"});
            const ProcessResult piped =
                Shell("cat cut.bmp | " + Command({"convert", "-", "piped.bmp"}));
            const std::string where = name + " cut to " + std::to_string(length);
            EXPECT_EQ(piped.status, file.status) << where;
            std::string said = file.err;
            if (said.starts_with("tavrio-cli: cut.bmp: ")) {
                said.replace(12, 7, "standard input");
            }
            EXPECT_EQ(piped.err, said) << where;
            EXPECT_EQ(fs::exists(m_folder / "piped.bmp"), fs::exists(m_folder / "file.bmp"))
                << where;
            if (file.status == 0) {
                EXPECT_EQ(ReadFile(m_folder / "piped.bmp"), ReadFile(m_folder / "file.bmp"))
                    << where;
            }
            fs::remove(m_folder / "piped.bmp");
            fs::remove(m_folder / "file.bmp");
        }
    }
}

// A picture on standard input is held once, as it came: converting a 64 MB one costs little more
// than it does.
TEST_F(Cli, StandardInputIsHeldOnce) {
    const std::string in = write("big.bmp", CoordinateFile(4000, 4000));
    const long peak = PeakMemoryMiB(m_folder.path(), {"convert", "-", "out.bmp"}, 0, in);
    EXPECT_GE(peak, 0);
#ifndef TAVRIO_UNDER_ASAN // the sanitizer's own reservations and quarantine are what it measures
    EXPECT_LT(peak, static_cast<long>(1.3 * static_cast<double>(fs::file_size(in)) / (1 << 20)));
#endif
    ASSERT_EQ(Tavrio({"convert", "big.bmp", "file.bmp"}).status, 0);
    EXPECT_EQ(ReadFile(m_folder / "out.bmp"), ReadFile(m_folder / "file.bmp"));
}

} // namespace
