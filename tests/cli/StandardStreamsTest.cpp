// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// tavrio-cli's standard output and standard input when they fail or hold what they should not.
#include "BmpFixtures.h"
#include "CliFixture.h"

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

} // namespace
