// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Transparency: which files declare it, how it is read, kept through the edits and saved, and
// read back by the tools people use.
#include "BmpFile.h"
#include "BmpFixtures.h"
#include "ImagePyramid.h"
#include "LittleEndian.h"
#include "TempFolder.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Each pixel as 0xAARRGGBB, top row first.
std::vector<std::uint32_t> ArgbPixels(const BmpImage& image) {
    std::vector<std::uint32_t> pixels;
    // Row 0 of the image is the bottom one, so counting down gives the top row first. The whole
    // 4-byte word is taken, which keeps the alpha that a plain colour comparison would miss.
    for (std::int32_t y = image.height() - 1; y >= 0; --y) {
        for (std::int32_t x = 0; x < image.width(); ++x) {
            pixels.push_back(LoadU32(image.pixelAddress(x, y)));
        }
    }
    return pixels;
}

// Sets compression 3 along with the header size, because here the masks are declared by the
// header's length. Without that, a layout with four masks would keep the compression 6 it has for
// a 40-byte header. The layout is a copy, so the caller's stays as it was.
BmpLayout WithHeader(BmpLayout layout, std::uint32_t infoSize) {
    layout.infoSize = infoSize;
    layout.compression = kCompressionBitFields;
    return layout;
}

// Narrow alpha is widened to the full range like a colour: 0xF123 in 4-4-4-4 gives alpha 0xFF and
// 0x11, 0x22, 0x33, and 0x1000 gives alpha 0x11. One bit can give only 0 or 255. In the last case
// the alpha is the low byte, so 0x11223344 has to come out as 0x44112233.
TEST(Alpha, EveryFormThatDeclaresItIsReadWithIt) {
    const std::vector<std::uint32_t> masks8888 = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
    // Partly transparent, opaque and fully transparent. The third keeps its colour 0x778899
    // although it cannot be seen, so the reader must not clear it.
    const std::vector<std::uint32_t> values = {0x80112233, 0xFF445566, 0x00778899};
    const std::vector<std::uint32_t> expected8888 = {0x80112233, 0xFF445566, 0x00778899};
    const struct {
        const char* name;
        BmpLayout layout;
        std::vector<std::uint32_t> argb;
    } cases[] = {
        {"compression 6 after a 40-byte header", BitFieldsLayout(32, masks8888, values),
         expected8888},
        {"a 56-byte header", WithHeader(BitFieldsLayout(32, masks8888, values), 56), expected8888},
        {"a 108-byte header", WithHeader(BitFieldsLayout(32, masks8888, values), 108),
         expected8888},
        {"a 124-byte header", WithHeader(BitFieldsLayout(32, masks8888, values), 124),
         expected8888},
        {"4-4-4-4 at 16 bits",
         BitFieldsLayout(16, {0x0F00, 0x00F0, 0x000F, 0xF000}, {0xF123, 0x8FFF, 0x1000}),
         {0xFF112233, 0x88FFFFFF, 0x11000000}},
        {"1-5-5-5 at 16 bits: 0 or 255, never between",
         WithHeader(BitFieldsLayout(16, {0x7C00, 0x03E0, 0x001F, 0x8000}, {0xFFFF, 0x7FFF}), 124),
         {0xFFFFFFFF, 0x00FFFFFF}},
        {"8 bits of alpha below the colours at 32 bits",
         BitFieldsLayout(32, {0xFF000000, 0x00FF0000, 0x0000FF00, 0x000000FF}, {0x11223344}),
         {0x44112233}},
    };
    for (const auto& c : cases) {
        const BmpImage image = LoadBytes(BuildBmp(c.layout));
        ASSERT_TRUE(image.hasImage()) << c.name;
        EXPECT_TRUE(image.hasAlpha()) << c.name;
        EXPECT_EQ(ArgbPixels(image), c.argb) << c.name;
    }
}

// Alpha that is not declared, or declared with a mask that cannot be one, or never used, leaves
// the fourth bytes 0 and the picture opaque, as before.
TEST(Alpha, WhatDoesNotDeclareAUsableAlphaIsOpaque) {
    const std::vector<std::uint32_t> values = {0x80112233, 0xFF445566};
    BmpLayout reserved = BitFieldsLayout(32, {0x00FF0000, 0x0000FF00, 0x000000FF}, values);
    BmpLayout afterForty = reserved; // compression 3: the word at 66 is not a mask
    // The palette entry follows the three masks, at 14 + 40 + 12 = 66, which is where a fourth
    // mask would stand. It looks like a usable alpha mask and must still be taken for a colour.
    afterForty.palette = {0xFF000000};
    // The bad masks fail in different ways. 0xFF0000FF shares its low byte with blue; 0xF0000000 |
    // 0x1000000 has bits 28 to 31 and bit 24 with a gap between; 0x10000 is bit 16, while a 16-bit
    // pixel ends at bit 15. In the last case the mask itself is fine, but no pixel has an alpha
    // other than 0.
    const struct {
        const char* name;
        Bytes file;
    } cases[] = {
        {"32 bits uncompressed", Picture32WithAlpha()},
        {"compression 3 after a 40-byte header", BuildBmp(afterForty)},
        {"a mask over a colour's bits",
         BuildBmp(BitFieldsLayout(32, {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF0000FF}, values))},
        {"a mask of two runs",
         BuildBmp(BitFieldsLayout(32, {0x00FF0000, 0x0000FF00, 0x000000FF, 0xF0000000 | 0x1000000},
                                  values))},
        {"a mask past the pixel's bits",
         BuildBmp(BitFieldsLayout(16, {0x7C00, 0x03E0, 0x001F, 0x10000}, {0xFFFF}))},
        {"every alpha 0",
         AlphaPicture(3, 2, [](std::int32_t x, std::int32_t y) { return 0x00102030u + x + y; })},
    };
    for (const auto& c : cases) {
        const BmpImage image = LoadBytes(c.file);
        ASSERT_TRUE(image.hasImage()) << c.name;
        EXPECT_FALSE(image.hasAlpha()) << c.name;
        EXPECT_TRUE(FourthBytesAreZero(image)) << c.name;
        // A new folder for each case, so a file saved by an earlier case cannot be compared by
        // mistake.
        const TempFolder folder;
        ASSERT_TRUE(image.writeToFile(folder / "saved.bmp"));
        // Without alpha the file must be the image's own block, byte for byte; the longer header
        // is for pictures that have alpha.
        EXPECT_EQ(ReadFile(folder / "saved.bmp"), BlockBytes(image)) << c.name << ": as before";
    }
}

// The alpha mask a file states (as info --json gives it) is declared by compression 6, or by
// compression 3 with a header long enough to hold it; the word at its place means nothing else.
// A declared mask that cannot be one is stated but not read.
TEST(Alpha, TheMaskStatedIsOneTheHeadersDeclare) {
    const std::vector<std::uint32_t> masks8888 = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
    // The alpha must not be 0: a picture whose alphas are all 0 counts as opaque, and the last
    // check of the loop would then fail for the declared masks.
    const std::vector<std::uint32_t> values = {0x80112233};
    // Built with four masks so that the 124-byte header holds 0xFF000000 in its alpha field, then
    // set to uncompressed, which makes that field meaningless.
    BmpLayout uncompressedV5 = BitFieldsLayout(32, masks8888, values);
    uncompressedV5.compression = kCompressionRgb;
    uncompressedV5.infoSize = 124;
    BmpLayout fieldsAfterForty = BitFieldsLayout(32, {0x00FF0000, 0x0000FF00, 0x000000FF}, values);
    fieldsAfterForty.palette = {0xFF000000}; // the word at 66
    const struct {
        const char* name;
        BmpLayout layout;
        // What the headers state and whether it can be used are kept apart. They differ in the
        // last case, where 0xFF0000FF is stated but overlaps blue.
        std::uint32_t stated;
        bool declares;
    } cases[] = {
        {.name = "compression 6 after a 40-byte header",
         .layout = BitFieldsLayout(32, masks8888, values),
         .stated = 0xFF000000,
         .declares = true},
        {.name = "compression 3 with a 56-byte header",
         .layout = WithHeader(BitFieldsLayout(32, masks8888, values), 56),
         .stated = 0xFF000000,
         .declares = true},
        {.name = "compression 3 after a 40-byte header",
         .layout = fieldsAfterForty,
         .stated = 0,
         .declares = false},
        {.name = "compression 0 with a 124-byte header that fills the field",
         .layout = uncompressedV5,
         .stated = 0,
         .declares = false},
        {.name = "a declared mask over a colour's bits",
         .layout = WithHeader(
             BitFieldsLayout(32, {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF0000FF}, values), 124),
         .stated = 0xFF0000FF,
         .declares = false},
    };
    for (const auto& c : cases) {
        const BmpFile reader(ToBlock(BuildBmp(c.layout)));
        ASSERT_TRUE(reader.isLoaded()) << c.name << ": " << reader.refusal();
        EXPECT_EQ(reader.layout().statedAlphaMask, c.stated) << c.name;
        EXPECT_EQ(reader.declaresAlpha(), c.declares) << c.name;
        // The full reading must agree with what the headers alone led to, so the two ways of
        // asking cannot drift apart.
        EXPECT_EQ(LoadBytes(BuildBmp(c.layout)).hasAlpha(), c.declares) << c.name;
    }
}

// Saved with a 124-byte header that declares the alpha, and read back as it was.
TEST(Alpha, SavedWithAHeaderThatDeclaresIt) {
    const TempFolder folder;
    BmpLayout layout =
        WithHeader(BitFieldsLayout(32, {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000},
                                   {0x80112233, 0xFF445566, 0x00778899}),
                   124);
    // The two resolutions differ so that swapping or dropping one of them shows in the saved
    // fields.
    layout.xPelsPerMeter = 3780;
    layout.yPelsPerMeter = 2835;
    const BmpImage image = LoadBytes(BuildBmp(layout));
    ASSERT_TRUE(image.writeToFile(folder / "saved.bmp"));
    const Bytes saved = ReadFile(folder / "saved.bmp");
    // 14 bytes of file header and 124 of info header make 138, and 3 pixels of 4 bytes add 12. The
    // fields at 2 and 10 below must say the same, 150 for the file and 138 for the start of the
    // pixels.
    ASSERT_EQ(saved.size(), 138u + 12);
    const std::uint8_t* info = saved.data() + 14;
    EXPECT_EQ(LoadU16(saved.data()), kBmpSignature);
    EXPECT_EQ(LoadU32(saved.data() + 2), 150u);
    EXPECT_EQ(LoadU32(saved.data() + 10), 138u);
    // Read one by one at their offsets from the info header, so the test does not depend on a
    // header struct of the program. Those at 12 and 14 are 16 bits wide; the rest are 32.
    const std::vector<std::uint32_t> fields = {
        LoadU32(info),       LoadU32(info + 4),   LoadU32(info + 8),  LoadU16(info + 12),
        LoadU16(info + 14),  LoadU32(info + 16),  LoadU32(info + 20), LoadU32(info + 24),
        LoadU32(info + 28),  LoadU32(info + 32),  LoadU32(info + 36), LoadU32(info + 40),
        LoadU32(info + 44),  LoadU32(info + 48),  LoadU32(info + 52), LoadU32(info + 56),
        LoadU32(info + 108), LoadU32(info + 112), LoadU32(info + 116)};
    EXPECT_EQ(fields, (std::vector<std::uint32_t>{124, 3, 1, 1, 32, 3, 12, 3780, 2835, 0, 0,
                                                  0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000,
                                                  0x73524742, 4, 0, 0}));
    // The 48 bytes between the field at 56 and the one at 108 hold the colour endpoints and
    // gammas, which are left at 0.
    EXPECT_TRUE(std::all_of(info + 60, info + 108, [](std::uint8_t b) { return b == 0; }));
    const BmpImage back = BmpImage::loadFromFile(folder / "saved.bmp");
    EXPECT_TRUE(back.hasAlpha());
    EXPECT_EQ(ArgbPixels(back), ArgbPixels(image));
}

// Flips and turns move alpha with its pixel; inverting a colour leaves it.
TEST(Alpha, EditsKeepIt) {
    BmpImage image = LoadBytes(CoordinateAlphaFile(5, 3));
    ASSERT_TRUE(image.hasAlpha());
    const std::vector<std::uint32_t> before = ArgbPixels(image);
    // Flipping both ways is a turn of 180 degrees, and two quarter turns are another, so together
    // they make a full turn. Any alpha that did not travel with its pixel would end up elsewhere.
    image.flipX();
    image.flipY();
    image.rotateClockwise();
    image.rotateClockwise();
    EXPECT_EQ(ArgbPixels(image), before) << "two flips are half a turn";
    image.invertChannel(Channel::Red);
    const std::vector<std::uint32_t> inverted = ArgbPixels(image);
    for (std::size_t i = 0; i < before.size(); ++i) {
        // Inverting a byte is the same as flipping its eight bits, so only the red byte may
        // change; the alpha, green and blue must be equal to before.
        EXPECT_EQ(inverted[i], before[i] ^ 0x00FF0000) << i;
    }
    EXPECT_TRUE(image.hasAlpha());
}

// Drawn small, the colour of a transparent pixel does not darken its visible neighbours.
TEST(Alpha, HalvingWeighsEachColourByItsAlpha) {
    // One opaque red pixel and three transparent black ones become a single pixel. Its alpha is a
    // quarter of 255, rounded to 0x40. Its red stays 0xFF, because the black pixels weigh nothing;
    // a plain average would have given a dark red of 0x40.
    const Bytes file = AlphaPicture(2, 2, [](std::int32_t x, std::int32_t y) {
        return x == 0 && y == 0 ? 0xFFFF0000u : 0x00000000u;
    });
    const BmpImage image = LoadBytes(file);
    ImagePyramid pyramid(&image);
    const BmpImage& half = pyramid.level(1);
    ASSERT_TRUE(half.hasImage());
    EXPECT_TRUE(half.hasAlpha());
    EXPECT_EQ(ArgbPixels(half), std::vector<std::uint32_t>{0x40FF0000});
}

// Looks for the same fixed paths that PeerReading runs, so a tool installed elsewhere counts as
// absent. The shell gives 0 only if convert can be executed and Python can import Pillow.
bool ToolsPresent() {
    return std::system(
               "test -x /usr/bin/convert && /usr/bin/python3 -c 'import PIL' 2>/dev/null") == 0;
}

// What Pillow and ImageMagick read from a saved picture with alpha: "R G B A" a pixel, top row
// first.
std::string PeerReading(const std::string& tool, const fs::path& file, const fs::path& out) {
    // Both commands must produce the same text. Pillow joins its numbers with single spaces.
    // ImageMagick writes raw bytes, which od prints as padded decimal columns over several lines;
    // tr squeezes these into one line with single spaces, and sed removes the one at each end.
    const std::string command = tool == "pillow"
                                    ? "/usr/bin/python3 -c \"import sys; from PIL import Image; "
                                      "im = Image.open(sys.argv[1]).convert('RGBA'); "
                                      "open(sys.argv[2], 'w').write(' '.join(str(v) for p in "
                                      "im.getdata() for v in p))\" '" +
                                          file.string() + "' '" + out.string() + "'"
                                    : "/usr/bin/convert '" + file.string() +
                                          "' -depth 8 rgba:- | /usr/bin/od -An -v -tu1 "
                                          "| tr -s ' \\n' ' ' | sed 's/^ //; s/ $//' > '" +
                                          out.string() + "'";
    if (std::system(command.c_str()) != 0) {
        // Not a list of numbers, so it cannot equal the expected text, and the comparison in the
        // test fails with the tool's name.
        return "(failed)";
    }
    const Bytes text = ReadFile(out);
    return std::string(text.begin(), text.end());
}

TEST(Alpha, ThePeersReadTheSavedAlphaBack) {
    if (!ToolsPresent()) {
        GTEST_SKIP() << "needs ImageMagick and Pillow";
    }
    const TempFolder folder;
    // The alphas include both ends and their neighbours, where a rounding slip or a swap of 0 and
    // 255 would show. The colour is multiplied by at most 1 + 2 + 1 = 4, giving 0x4080C0, so it
    // never reaches into the alpha byte.
    BmpImage image = LoadBytes(AlphaPicture(3, 2, [](std::int32_t x, std::int32_t y) {
        const std::uint32_t alphas[] = {0, 1, 128, 200, 254, 255};
        return alphas[3 * y + x] << 24 | 0x102030u * (1 + x + y);
    }));
    // An edit before saving makes the tools read the changed pixels, not a copy of the file that
    // was loaded.
    image.flipX();
    ASSERT_TRUE(image.writeToFile(folder / "saved.bmp"));
    std::string expected;
    for (const std::uint32_t argb : ArgbPixels(image)) {
        // The shifts take red, green, blue and then alpha out of 0xAARRGGBB, the order in which
        // both tools print a pixel.
        for (const int shift : {16, 8, 0, 24}) {
            if (!expected.empty()) {
                expected += ' ';
            }
            expected += std::to_string(argb >> shift & 0xFF);
        }
    }
    // The second tool writes over the first one's read.txt, which has been compared by then.
    for (const std::string tool : {"pillow", "imagemagick"}) {
        EXPECT_EQ(PeerReading(tool, folder / "saved.bmp", folder / "read.txt"), expected) << tool;
    }
}

} // namespace
