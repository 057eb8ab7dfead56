// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "BmpFixtures.h"
#include "CliFixture.h"
#include "PngPictures.h"
#include "Sanitizers.h"

#include <regex>

namespace fs = std::filesystem;

namespace {

using PngConvert = Cli;

Bytes PhotoFile(std::int32_t width, std::int32_t height) {
    const std::vector<std::uint8_t> pixels = PhotoPixels(width, height);
    return PictureOf(width, height, [&](std::int32_t x, std::int32_t y) {
        const std::uint8_t* p = &pixels[4 * (static_cast<std::size_t>(width) * y + x)];
        return std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0];
    });
}

std::string PillowCheck(const std::string& png, const std::string& bmp) {
    return "/usr/bin/python3 " + Quoted(TAVRIO_PILLOW_CHECKS) + " png " + png + " " + bmp;
}

// Each level writes the picture's pixels, best no larger than default and default no larger
// than fast; a level it does not know is a usage error.
TEST_F(PngConvert, EachCompressionWritesThePixelsAndAnUnknownOneIsAUsageError) {
    write("in.bmp", PhotoFile(600, 400));
    std::vector<std::uintmax_t> sizes;
    for (const std::string level : {"fast", "default", "best"}) {
        ASSERT_EQ(Tavrio({"convert", "--png-compression", level, "in.bmp", level + ".png"}).status,
                  0);
        const ProcessResult pillow = Shell(PillowCheck(level + ".png", "in.bmp"));
        EXPECT_EQ(pillow.status, 0) << level << ": " << pillow.out << pillow.err;
        sizes.push_back(fs::file_size(m_folder / (level + ".png")));
    }
    EXPECT_LE(sizes[2], sizes[1]);
    EXPECT_LE(sizes[1], sizes[0]);
    // The default is what convert writes without the option.
    ASSERT_EQ(Tavrio({"convert", "in.bmp", "plain.png"}).status, 0);
    EXPECT_EQ(ReadFile(m_folder / "plain.png"), ReadFile(m_folder / "default.png"));

    const ProcessResult unknown =
        Tavrio({"convert", "--png-compression", "huge", "in.bmp", "x.png"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_TRUE(unknown.err.starts_with("tavrio-cli: LEVEL is fast, default or best, not 'huge'\n"))
        << unknown.err;
    EXPECT_FALSE(fs::exists(m_folder / "x.png"));
}

// A picture wider than libpng's default limit converts to a PNG that Pillow reads.
TEST_F(PngConvert, AMillionAndOnePixelsWidePictureConvertsToAPng) {
    write("wide.bmp", PhotoFile(1000001, 1));
    const ProcessResult run = Tavrio({"convert", "wide.bmp", "wide.png"});
    ASSERT_EQ(run.status, 0) << run.err;
    const ProcessResult pillow = Shell(PillowCheck("wide.png", "wide.bmp"));
    EXPECT_EQ(pillow.status, 0) << pillow.out << pillow.err;
}

// Converting to PNG holds neither the picture (64 MiB here) nor the file: it is read in bands
// and compressed as it is written.
TEST_F(PngConvert, APictureConvertsToPngWithoutBeingHeldWhole) {
    write("big.bmp", CoordinateFile(4000, 4000));
    const ProcessResult run =
        Shell("/usr/bin/time -f 'peak %M' " +
              Command({"convert", "--png-compression", "fast", "--flip-y", "big.bmp", "big.png"}));
    ASSERT_EQ(run.status, 0) << run.err;
    std::smatch peak;
    ASSERT_TRUE(std::regex_search(run.err, peak, std::regex("peak (\\d+)"))) << run.err;
#ifndef TAVRIO_UNDER_ASAN // the sanitizer's own reservations and quarantine are what it measures
    EXPECT_LT(std::stol(peak[1]) / 1024, 64);
#endif
}

} // namespace
