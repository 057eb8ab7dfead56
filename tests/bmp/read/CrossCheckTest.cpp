// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Larger files made by ImageMagick (and by this suite for what it cannot write), decoded here and
// by Pillow: both decoders must see the same picture.
#include "BmpFixtures.h"
#include "TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace fs = std::filesystem;

namespace {

// At this width a 24-bpp row holds 1551 bytes and takes 1552 in a file, and an 8-bpp row of 517
// takes 520. The expected descriptions below spell out 517x389, so a change of size must reach
// them too.
constexpr std::int32_t kWidth = 517; // odd, so that 24-bpp and 8-bpp rows need padding
constexpr std::int32_t kHeight = 389;

// Bands of a few colours with some detail, so that a palette holds it and RLE8 has runs.
std::uint32_t PatternPixel(std::int32_t x, std::int32_t y) {
    // The band runs from 0 to 8, so red stays within 0 to 224 and green within 55 to 255, and
    // neither spills into its neighbour when shifted. Blue can pass 255 and is masked: at 516, 388
    // the band is 8 and blue is 8 * 40 + 7 * 13 = 411, kept as 155.
    const std::uint32_t band = static_cast<std::uint32_t>((x / 23 + y / 17) % 9);
    const std::uint32_t r = band * 28, g = 255 - band * 25, b = ((x / 61) * 40 + y / 50 * 13) & 255;
    return (r << 16) | (g << 8) | b;
}

bool RunCommand(const std::string& command) {
    // The command goes through the shell, so callers put paths in single quotes; any exit status
    // but 0 counts as failure.
    return std::system(command.c_str()) == 0;
}

bool ToolsPresent() {
    // Both tools must be there, since && stops at the first that fails. The tests skip themselves
    // when this is false.
    return RunCommand("test -x /usr/bin/convert && /usr/bin/python3 -c 'import PIL' 2>/dev/null");
}

// A pixel's colour does not depend on the width, so the 516-pixel picture is the 517-pixel one
// without its last column.
void WritePpm(const fs::path& path, std::int32_t width = kWidth) {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << width << ' ' << kHeight << "\n255\n";
    for (std::int32_t y = 0; y < kHeight; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            const std::uint32_t rgb = PatternPixel(x, y);
            // Each cast keeps the low byte, which gives the order red, green, blue that P6 wants.
            out.put(static_cast<char>(rgb >> 16))
                .put(static_cast<char>(rgb >> 8))
                .put(static_cast<char>(rgb));
        }
    }
}

// Pillow's reading of a file: RGB bytes, top row first.
Bytes PillowPixels(const fs::path& bmp, const fs::path& out) {
    // The script stands between double quotes in the shell command, so its own strings must use
    // single ones.
    const std::string script =
        "import sys; from PIL import Image; "
        "open(sys.argv[2], 'wb').write(Image.open(sys.argv[1]).convert('RGB').tobytes())";
    if (!RunCommand("/usr/bin/python3 -c \"" + script + "\" '" + bmp.string() + "' '" +
                    out.string() + "'")) {
        // The output file is shared by successive cases and may still hold the previous one's
        // pixels. Returning nothing here makes the caller's comparison fail instead of reading
        // those.
        return {};
    }
    return ReadFile(out);
}

Bytes OurPixels(const BmpImage& image) {
    Bytes out;
    // The bits above the low 24 are dropped, so a fourth byte has to be checked separately.
    for (const std::uint32_t rgb : AllPixels(image)) {
        out.push_back(static_cast<std::uint8_t>(rgb >> 16));
        out.push_back(static_cast<std::uint8_t>(rgb >> 8));
        out.push_back(static_cast<std::uint8_t>(rgb));
    }
    return out;
}

// Only the common length is compared, and an empty array gives 0 as if the pictures were equal.
// Callers must compare the sizes first.
int LargestDifference(const Bytes& a, const Bytes& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        largest = std::max(largest, std::abs(int{a[i]} - int{b[i]}));
    }
    return largest;
}

// A 16-bpp file with five bits per channel, its rows stored from the top or from the bottom.
Bytes Pattern555(bool topDown) {
    std::vector<Bytes> rows;
    for (std::int32_t stored = 0; stored < kHeight; ++stored) {
        // Bottom-up, the first stored row is picture row 388; top-down it is row 0. This must
        // agree with the sign of the height set below, or the picture comes out upside down.
        const std::int32_t y = topDown ? stored : kHeight - 1 - stored;
        Bytes row;
        for (std::int32_t x = 0; x < kWidth; ++x) {
            const std::uint32_t rgb = PatternPixel(x, y);
            // The top five bits of each channel are kept. At 23, 0 the colour is 28, 230, 0, which
            // becomes 3, 28, 0 and so 0x0F80.
            const auto v = static_cast<std::uint16_t>(((rgb >> 19) & 31) << 10 |
                                                      ((rgb >> 11) & 31) << 5 | ((rgb >> 3) & 31));
            // BMP stores its numbers low byte first: 0x0F80 goes out as 0x80, 0x0F.
            row.push_back(static_cast<std::uint8_t>(v));
            row.push_back(static_cast<std::uint8_t>(v >> 8));
        }
        rows.push_back(row);
    }
    BmpLayout layout;
    layout.width = kWidth;
    // A negative height marks a BMP whose first stored row is the top one.
    layout.height = topDown ? -kHeight : kHeight;
    layout.bitCount = 16;
    layout.pixels = PaddedRows(rows);
    return BuildBmp(layout);
}

// The rows are gathered in picture order, which the negative height below declares.
Bytes PatternTopDown24() {
    std::vector<std::vector<std::uint32_t>> rows(kHeight);
    for (std::int32_t y = 0; y < kHeight; ++y) {
        for (std::int32_t x = 0; x < kWidth; ++x) {
            rows[y].push_back(PatternPixel(x, y));
        }
    }
    BmpLayout layout;
    layout.width = kWidth;
    layout.height = -kHeight;
    layout.pixels = Rows24(rows);
    return BuildBmp(layout);
}

TEST(CrossCheck, DecodingAgreesWithPillow) {
    if (!ToolsPresent()) {
        GTEST_SKIP() << "needs ImageMagick (/usr/bin/convert) and python3-pil";
    }
    const TempFolder folder;
    const fs::path ppm = folder / "pattern.ppm";
    WritePpm(ppm);
    // ImageMagick's RLE8 rows carry their padding pixels up to a multiple of 4: at 517 those
    // must not skew the rows; at 516 there are none.
    const fs::path ppm516 = folder / "pattern516.ppm";
    WritePpm(ppm516, 516);

    struct Case {
        const char* name;
        fs::path source;             // the picture ImageMagick converts
        // It ends in a format prefix such as BMP3:, which must touch the path that is appended to
        // it.
        std::string magickArguments; // empty: the file is made here (or by Pillow)
        Bytes ownFile;
        std::string info;
        // Pillow widens 5- and 6-bit values by truncation; the nearest value may be 1 more.
        int tolerance;
    };
    const std::string size = "[517x389 | ";
    // Reducing the colours costs no tolerance, because both decoders read the resulting BMP and
    // neither is compared with the source picture. Nine colours need more than 1 bit and fit in 4.
    // The ARGB case has an alpha that grows from left to right, to show that it leaves the colours
    // alone.
    const std::vector<Case> cases = {
        {"24bpp.bmp",
         ppm,
         "-type TrueColor BMP3:",
         {},
         size + "24bpp | Not compressed | Not flipped | Not Indexed]",
         0},
        {"24bpp-v5.bmp",
         ppm,
         "-type TrueColor BMP:",
         {},
         size + "24bpp | Not compressed | Not flipped | Not Indexed]",
         0},
        {"8bpp.bmp",
         ppm,
         "+dither -colors 64 -type Palette -compress None BMP3:",
         {},
         size + "8bpp | Not compressed | Not flipped | Indexed]",
         0},
        {"8bpp-v5.bmp",
         ppm,
         "+dither -colors 64 -type Palette -compress None BMP:",
         {},
         size + "8bpp | Not compressed | Not flipped | Indexed]",
         0},
        {"rle8.bmp",
         ppm516,
         "+dither -colors 64 -type Palette -compress RLE BMP3:",
         {},
         "[516x389 | 8bpp | Compressed | Not flipped | Indexed]",
         0},
        {"rle8-517.bmp",
         ppm,
         "+dither -colors 64 -type Palette -compress RLE BMP3:",
         {},
         size + "8bpp | Compressed | Not flipped | Indexed]",
         0},
        {"4bpp.bmp",
         ppm,
         "+dither -colors 9 -type Palette -compress None BMP3:",
         {},
         size + "4bpp | Not compressed | Not flipped | Indexed]",
         0},
        {"565.bmp",
         ppm,
         "-define bmp:subtype=RGB565 BMP:",
         {},
         size + "16bpp | Not compressed | Not flipped | Not Indexed]",
         1},
        {"argb8888.bmp",
         ppm,
         "-alpha on -channel A -fx 'i/w' +channel -define bmp:subtype=ARGB8888 BMP:",
         {},
         size + "32bpp | Not compressed | Not flipped | Not Indexed]",
         0},
        {"24bpp-topdown.bmp",
         {},
         "",
         PatternTopDown24(),
         size + "24bpp | Not compressed | Flipped | Not Indexed]",
         0},
        {"16bpp.bmp",
         {},
         "",
         Pattern555(false),
         size + "16bpp | Not compressed | Not flipped | Not Indexed]",
         1},
        {"16bpp-topdown.bmp",
         {},
         "",
         Pattern555(true),
         size + "16bpp | Not compressed | Flipped | Not Indexed]",
         1},
    };
    for (const Case& c : cases) {
        const fs::path bmp = folder / c.name;
        if (c.magickArguments.empty()) {
            folder.write(c.name, c.ownFile);
        } else {
            // A failed assertion leaves the whole test, so later cases do not run; the case name
            // tells where it stopped.
            ASSERT_TRUE(RunCommand("/usr/bin/convert '" + c.source.string() + "' " +
                                   c.magickArguments + "'" + bmp.string() + "'"))
                << c.name;
        }
        const BmpImage image = BmpImage::loadFromFile(bmp);
        ASSERT_TRUE(image.hasImage()) << c.name;
        EXPECT_EQ(image.description(), c.info) << c.name;
        const Bytes theirs = PillowPixels(bmp, folder / "pillow.rgb");
        const Bytes ours = OurPixels(image);
        // This has to come before the difference, which ignores surplus bytes. At 517 x 389 both
        // sides hold 603339.
        ASSERT_EQ(ours.size(), theirs.size()) << c.name;
        // For example, the 5-bit value 3 widens to 24.68: truncation gives 24 and the nearest
        // value is 25, hence a tolerance of 1 in the 16-bpp cases.
        EXPECT_LE(LargestDifference(ours, theirs), c.tolerance) << c.name;
    }
}

// A 32-bpp file from Pillow, whose fourth bytes carry alpha: the colour must survive, alpha not.
TEST(CrossCheck, ThirtyTwoBitFileFromPillow) {
    if (!ToolsPresent()) {
        GTEST_SKIP() << "needs ImageMagick (/usr/bin/convert) and python3-pil";
    }
    const TempFolder folder;
    const fs::path ppm = folder / "pattern.ppm";
    WritePpm(ppm);
    const fs::path bmp = folder / "32bpp.bmp";
    // The gradient is stretched to the picture's size, so alpha changes down the rows while the
    // colours stay those of the pattern.
    const std::string script =
        "import sys; from PIL import Image; im = Image.open(sys.argv[1]).convert('RGBA'); "
        "im.putalpha(Image.linear_gradient('L').resize(im.size)); im.save(sys.argv[2])";
    ASSERT_TRUE(RunCommand("/usr/bin/python3 -c \"" + script + "\" '" + ppm.string() + "' '" +
                           bmp.string() + "'"));
    const BmpImage image = BmpImage::loadFromFile(bmp);
    ASSERT_TRUE(image.hasImage());
    EXPECT_EQ(image.description(),
              "[517x389 | 32bpp | Not compressed | Not flipped | Not Indexed]");
    // The pixel comparison below looks at three channels only, so the fourth byte needs this
    // check.
    EXPECT_TRUE(FourthBytesAreZero(image));
    EXPECT_EQ(OurPixels(image), PillowPixels(bmp, folder / "pillow.rgb"));
}

// Pillow's own 1- and 8-bit files.
TEST(CrossCheck, PalettedFilesFromPillow) {
    if (!ToolsPresent()) {
        GTEST_SKIP() << "needs ImageMagick (/usr/bin/convert) and python3-pil";
    }
    const TempFolder folder;
    const fs::path ppm = folder / "pattern.ppm";
    WritePpm(ppm);
    // The Pillow mode to convert to, which also names the file, and the description expected of
    // the result.
    const std::pair<const char*, std::string> cases[] = {
        {"1", "[517x389 | 1bpp | Not compressed | Not flipped | Indexed]"},
        {"P", "[517x389 | 8bpp | Not compressed | Not flipped | Indexed]"},
    };
    for (const auto& [mode, info] : cases) {
        const fs::path bmp = folder / (std::string(mode) + ".bmp");
        // Whatever colours the conversion loses are lost before saving, so the two readings of the
        // saved file must still match exactly.
        const std::string script = "import sys; from PIL import Image; "
                                   "Image.open(sys.argv[1]).convert(sys.argv[3]).save(sys.argv[2])";
        ASSERT_TRUE(RunCommand("/usr/bin/python3 -c \"" + script + "\" '" + ppm.string() + "' '" +
                               bmp.string() + "' " + mode));
        const BmpImage image = BmpImage::loadFromFile(bmp);
        ASSERT_TRUE(image.hasImage()) << mode;
        EXPECT_EQ(image.description(), info) << mode;
        EXPECT_EQ(OurPixels(image), PillowPixels(bmp, folder / "pillow.rgb")) << mode;
    }
}

} // namespace
