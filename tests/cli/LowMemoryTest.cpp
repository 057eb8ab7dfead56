// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// tavrio-cli under an address-space limit: whatever cannot be had is named, with exit status 1,
// or done without, never an abort.
#include "BmpFixtures.h"
#include "CliFixture.h"
#include "Sanitizers.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// A file in folder of the layout's headers whose pixel data is all there, as a sparse file of
// zeros.
void WriteSparse(const TempFolder& folder, const std::string& name, const BmpLayout& layout,
                 std::uintmax_t pixelBytes) {
    const Bytes headers = BuildBmp(layout);
    fs::resize_file(folder.write(name, headers), headers.size() + pixelBytes);
}

TEST_F(Cli, WhatCannotBeHadIsNamed) {
#ifdef TAVRIO_UNDER_ASAN // the sanitizer's shadow memory alone is more than the limits
    GTEST_SKIP() << "address-space limits do not hold under the sanitizer";
#endif
    // A row of 200,000,000 pixels: its band alone is 800 MB.
    BmpLayout wide;
    wide.width = 200'000'000;
    wide.bitCount = 1;
    wide.palette = {0x000000, 0xFFFFFF};
    WriteSparse(m_folder, "wide.bmp", wide, 25'000'000);
    // 20000 x 20000: split in four, a band of tiles is 800 MB.
    BmpLayout huge;
    huge.width = huge.height = 20000;
    WriteSparse(m_folder, "huge.bmp", huge, std::uintmax_t{60000} * 20000);
    // Headers of a 23000 x 23000 picture, and little after them, on standard input.
    BmpLayout claim;
    claim.width = claim.height = 23000;
    claim.bitCount = 32;
    claim.pixels = Bytes(1000, 0x55);
    write("claim.bmp", BuildBmp(claim));
    fs::create_directory(m_folder / "tiles");
    // More jobs than there is room for the stacks of their threads.
    fs::create_directories(m_folder / "many" / "out");
    std::vector<std::string> batch = {"convert", "-j", "200", "-o", "many/out"};
    for (int i = 0; i < 200; ++i) {
        batch.push_back(write("many/p" + std::to_string(i) + ".bmp", Picture3x2()));
    }
    const std::string limit = "prlimit --as=" + std::to_string(1 << 30) + " ";
    const struct {
        std::string line;
        std::string err;
        int status = 1;
    } cases[] = {
        {.line = limit + Command({"convert", "wide.bmp", "out.bmp"}),
         .err = "tavrio-cli: out.bmp: could not be written: not enough memory for a band of 1 "
                "row of 200000000 pixels\n"},
        {.line = limit + Command({"convert", "--invert-red", "wide.bmp", "-"}) + " >/dev/null",
         .err = "tavrio-cli: standard output: could not be written: not enough memory for a band "
                "of 1 row of 200000000 pixels\n"},
        {.line = "prlimit --as=" + std::to_string(512 << 20) + " " +
                 Command({"split", "huge.bmp", "2", "tiles"}),
         .err = "tavrio-cli: not enough memory for a band of 10000 rows of 20000 pixels (4 of 4 "
                "tiles could not be written to tiles)\n"},
        {.line = "cat claim.bmp | " + limit + Command({"convert", "-", "out.bmp"}),
         .err = "tavrio-cli: standard input: not enough memory for the 2116000054 bytes that its "
                "headers declare\n"},
        {.line = limit + Command(batch), .err = "", .status = 0},
    };
    for (const auto& c : cases) {
        const ProcessResult run = Shell(c.line);
        EXPECT_EQ(run.status, c.status) << c.line;
        EXPECT_EQ(run.err, c.err) << c.line;
        EXPECT_FALSE(fs::exists(m_folder / "out.bmp")) << c.line;
    }
    const auto written = fs::directory_iterator(m_folder / "many" / "out");
    EXPECT_EQ(std::distance(fs::begin(written), fs::end(written)), 200);
}

} // namespace
