// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The forms beyond 8 bits and RLE8: 1-, 2- and 4-bit indices, RLE4, rows of run-length files
// encoded with their padding, bit fields, and the OS/2 headers.
#include "BmpFixtures.h"
#include "LittleEndian.h"
#include "TempFolder.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Builds small files in memory from layouts, loads them and compares the pixels, the description
// or the refusal with what the form calls for. Pictures with a palette are compared as indices
// into kPalette4, so the tables can be read against the bits of the file; bit fields are compared
// as colours. Run-length tests turn the rows round first, because their streams begin with the
// bottom row. The last test goes through files on disk and compares the full reading with the one
// from the headers.
constexpr std::uint32_t kBlack = 9; // a pixel of colour 0x000000, not in kPalette4

// Pixels named by their kPalette4 entry (black as kBlack), top row first.
std::vector<std::uint32_t> Indices(const BmpImage& image) {
    // Goes from colours back to indices, so the entries of kPalette4 must differ from one another.
    // Any colour that is neither an entry nor black becomes 99, which no table expects, so a wrong
    // colour cannot pass as an index.
    std::vector<std::uint32_t> out;
    for (const std::uint32_t rgb : AllPixels(image)) {
        const auto it = std::find(kPalette4.begin(), kPalette4.end(), rgb);
        out.push_back(it != kPalette4.end() ? static_cast<std::uint32_t>(it - kPalette4.begin())
                                            : (rgb == 0 ? kBlack : 99u));
    }
    return out;
}

struct IndexCase {
    const char* name;
    BmpLayout layout;
    std::vector<std::uint32_t> topFirst;
};

// Puts a shorter palette in place of the layout's own, to test indices that lie past its end.
BmpLayout WithPalette(BmpLayout layout, std::vector<std::uint32_t> palette) {
    layout.palette = std::move(palette);
    return layout;
}

// The layouts list rows as they lie in the file, while the expected indices start at the top, so
// with a positive height the two run in opposite row order. In the first case the top row is the
// second one given: 10110010 and then the first bit of the next byte, nine pixels in all. In 2
// bits 0b00011011 reads 0, 1, 2, 3, and in 4 bits 0x32 reads 3, 2. A negative height keeps the
// order given.
TEST(BmpFileFormats, PackedIndicesReadFromTheMostSignificantBit) {
    const std::vector<IndexCase> cases = {
        {"1 bit, 9 wide: a last byte with one pixel",
         PackedRowsLayout(1, 9, 2, {{0b01001101, 0b00000000}, {0b10110010, 0b10000000}}),
         {1, 0, 1, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 1, 0, 1, 0}},
        {"1 bit, 8 wide, top-down",
         PackedRowsLayout(1, 8, -2, {{0b11110000}, {0b00000001}}),
         {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"1 bit with a one-colour palette: index 1 is black",
         WithPalette(PackedRowsLayout(1, 3, 1, {{0b10100000}}), {kPalette4[2]}),
         {kBlack, 2, kBlack}},
        {"2 bits, 5 wide", PackedRowsLayout(2, 5, 1, {{0b00011011, 0b01000000}}), {0, 1, 2, 3, 1}},
        {"2 bits, 4 wide, bottom-up",
         PackedRowsLayout(2, 4, 2, {{0b11100100}, {0b00011011}}),
         {0, 1, 2, 3, 3, 2, 1, 0}},
        {"4 bits, 3 wide",
         PackedRowsLayout(4, 3, 2, {{0x32, 0x10}, {0x12, 0x30}}),
         {1, 2, 3, 3, 2, 1}},
        {"4 bits, top-down", PackedRowsLayout(4, 2, -2, {{0x01}, {0x23}}), {0, 1, 2, 3}},
        {"4 bits with a short palette: indices past it are black",
         WithPalette(PackedRowsLayout(4, 4, 1, {{0x01, 0x2F}}), {kPalette4[0], kPalette4[1]}),
         {0, 1, kBlack, kBlack}},
    };
    for (const IndexCase& c : cases) {
        const BmpImage image = LoadBytes(BuildBmp(c.layout));
        ASSERT_TRUE(image.hasImage()) << c.name;
        EXPECT_EQ(Indices(image), c.topFirst) << c.name;
        EXPECT_TRUE(FourthBytesAreZero(image)) << c.name;
    }
}

// Expected pixels are listed bottom row first, in the order in which the stream describes them.
struct StreamCase {
    const char* name;
    std::int32_t width, height;
    Bytes stream;
    std::vector<std::uint32_t> bottomFirst;
};

std::vector<std::uint32_t> BottomFirst(const BmpImage& image) {
    const std::vector<std::uint32_t> top = Indices(image);
    std::vector<std::uint32_t> out;
    for (std::int32_t y = image.height() - 1; y >= 0; --y) {
        // Reverses the order of the rows but not the pixels within them: a 2 x 2 picture of 0 1
        // over 2 3 becomes 2 3 0 1.
        out.insert(out.end(), top.begin() + y * image.width(),
                   top.begin() + (y + 1) * image.width());
    }
    return out;
}

// The absolute run of 5 reads the nibbles 1, 2, 3, 0, 1 and leaves the sixth, F, unused. Its 3
// bytes are odd, so 0xEE is skipped, and the run 01 22 then gives the last 2. A run of 3 takes 2
// bytes and has nothing to skip; dropping a byte there would lose the next step. In the last case
// the run 02 22 stands after the end of bitmap and must not be drawn. Pixels that no step reaches
// are index 0, also where the stream simply stops.
TEST(BmpFileFormats, Rle4StreamsDecodeToTheirPixels) {
    const std::vector<StreamCase> cases = {
        {"a run alternates the high and the low nibble", 4, 1, {0x04, 0x12}, {1, 2, 1, 2}},
        {"an odd run ends on the high nibble", 4, 1, {0x03, 0x12}, {1, 2, 1, 0}},
        {"an absolute run of 5 reads 3 bytes and drops one",
         6,
         1,
         {0x00, 0x05, 0x12, 0x30, 0x1F, 0xEE, 0x01, 0x22},
         {1, 2, 3, 0, 1, 2}},
        {"an absolute run of 3 reads 2 bytes and drops none",
         4,
         1,
         {0x00, 0x03, 0x12, 0x30, 0x01, 0x22},
         {1, 2, 3, 2}},
        {"end of line pads the row with colour 0",
         3,
         2,
         {0x02, 0x12, 0x00, 0x00, 0x01, 0x30},
         {1, 2, 0, 3, 0, 0}},
        {"delta over one row and one column",
         4,
         2,
         {0x00, 0x02, 0x01, 0x01, 0x01, 0x30, 0x00, 0x01},
         {0, 0, 0, 0, 0, 3, 0, 0}},
        {"the stream ends inside an absolute run", 4, 1, {0x00, 0x04, 0x12}, {1, 2, 0, 0}},
        {"end of bitmap fills the rest", 3, 1, {0x01, 0x33, 0x00, 0x01, 0x02, 0x22}, {3, 0, 0}},
    };
    for (const StreamCase& c : cases) {
        const BmpImage image = LoadBytes(BuildBmp(Rle4Layout(c.width, c.height, c.stream)));
        ASSERT_TRUE(image.hasImage()) << c.name;
        EXPECT_EQ(BottomFirst(image), c.bottomFirst) << c.name;
    }
}

// Encoders that write each row with its padding pixels (up to a multiple of 4) and then an end of
// line: every row must start where it should, whatever the width.
TEST(BmpFileFormats, RowsEncodedWithTheirPaddingAreNotSkewed) {
    for (const std::uint16_t bits : {8, 4}) {
        // None of the widths is a multiple of 4, so each row has padding pixels that run over its
        // end.
        for (const std::int32_t width : {3, 5, 6, 7}) {
            constexpr std::int32_t height = 3;
            // Rounds up to a multiple of 4: 3 becomes 4, and 5, 6 and 7 become 8.
            const std::int32_t padded = (width + 3) / 4 * 4;
            Bytes stream;
            std::vector<std::uint32_t> expected;
            for (std::int32_t row = 0; row < height; ++row) {
                // An absolute run of the padded length (even in bytes for both sizes), its
                // padding pixels in colour 3.
                stream.insert(stream.end(), {0x00, static_cast<std::uint8_t>(padded)});
                // One byte is pushed per turn, holding one pixel at 8 bits or two at 4 bits, hence
                // the step of 1 or 2.
                for (std::int32_t x = 0; x < padded; x += 8 / bits) {
                    // Adding the row shifts the pattern by one from row to row, so a row that
                    // starts at the wrong place does not match by chance. Index 3 appears only in
                    // the padding; finding it in the picture means that padding was drawn and not
                    // overwritten.
                    const auto index = [&](std::int32_t at) {
                        return at < width ? static_cast<std::uint8_t>((at + row) % 3) : 3;
                    };
                    stream.push_back(bits == 8 ? index(x) : (index(x) << 4 | index(x + 1)));
                }
                // With a width of 5, a row's 8 pixels run 3 into the next row. This end of line
                // has to return to that row's start, not skip it, and the next run then covers
                // those 3. After the last row the extra pixels fall outside the picture.
                stream.insert(stream.end(), {0x00, 0x00});
                for (std::int32_t x = 0; x < width; ++x) {
                    expected.push_back(static_cast<std::uint32_t>((x + row) % 3));
                }
            }
            stream.insert(stream.end(), {0x00, 0x01});
            const BmpLayout layout =
                bits == 8 ? Rle8Layout(width, height, stream) : Rle4Layout(width, height, stream);
            const BmpImage image = LoadBytes(BuildBmp(layout));
            ASSERT_TRUE(image.hasImage());
            EXPECT_EQ(BottomFirst(image), expected) << "RLE" << bits << " width " << width;
        }
    }
}

struct FieldsCase {
    const char* name;
    BmpLayout layout;
    std::vector<std::uint32_t> colours; // 0x00RRGGBB
};

// Changes just the header size, so the masks are stored within the header instead of after a
// 40-byte one.
BmpLayout InV5Header(BmpLayout layout) {
    layout.infoSize = 124;
    return layout;
}

// A field of n bits is scaled by 255 / (2^n - 1) and rounded. In 5-6-5, 0x8410 has red 16 of 31,
// which gives 131.6 and so 0x84, and green 32 of 63, which gives 129.5 and so 0x82. In 2-3-1, 0x25
// has red 2 of 3, green 2 of 7 and blue 1 of 1: 0xAA, 0x49 and 0xFF. Shifting alone would leave
// full fields below 255. The mask of all 32 bits needs a product wider than 32 bits.
TEST(BmpFileFormats, BitFieldsGiveTheNearestEightBitValues) {
    const std::vector<FieldsCase> cases = {
        {"5-6-5",
         BitFieldsLayout(16, {0xF800, 0x07E0, 0x001F}, {0xFFFF, 0x8410, 0x0000, 0xF800, 0x07E0}),
         {0xFFFFFF, 0x848284, 0x000000, 0xFF0000, 0x00FF00}},
        {"2-3-1, not darkened by shifting",
         BitFieldsLayout(16, {0x30, 0x0E, 0x01}, {0x3F, 0x25, 0x10}),
         {0xFFFFFF, 0xAA49FF, 0x550000}},
        {"10-10-10 at 32 bits",
         BitFieldsLayout(32, {0x3FF00000, 0x000FFC00, 0x000003FF},
                         {(512u << 20) | (1023u << 10), 0xC0000000, 0x3FFFFFFF}),
         {0x80FF00, 0x000000, 0xFFFFFF}},
        {"32 bits, the masks in reversed order",
         BitFieldsLayout(32, {0x000000FF, 0x0000FF00, 0x00FF0000}, {0x00112233, 0xFF000000}),
         {0x332211, 0x000000}},
        {"24 bits",
         BitFieldsLayout(24, {0xFF0000, 0x00FF00, 0x0000FF}, {0x123456, 0xABCDEF}),
         {0x123456, 0xABCDEF}},
        {"a mask of 0 gives 0",
         BitFieldsLayout(16, {0xF800, 0x0000, 0x001F}, {0xFFFF}),
         {0xFF00FF}},
        {"one mask of all 32 bits",
         BitFieldsLayout(32, {0xFFFFFFFF, 0, 0}, {0x80000000, 0xFFFFFFFF}),
         {0x800000, 0xFF0000}},
        {"masks inside a 124-byte header",
         InV5Header(BitFieldsLayout(32, {0x00FF0000, 0x0000FF00, 0x000000FF}, {0x00123456})),
         {0x123456}},
    };
    for (const FieldsCase& c : cases) {
        const Bytes file = BuildBmp(c.layout);
        const BmpImage image = LoadBytes(file);
        // Reads the file a second time for the message, since LoadBytes hands back just the image
        // and not the reason for a refusal.
        ASSERT_TRUE(image.hasImage()) << c.name << ": " << BmpFile(ToBlock(file)).refusal();
        EXPECT_EQ(AllPixels(image), c.colours) << c.name;
        EXPECT_TRUE(FourthBytesAreZero(image)) << c.name;
        // Bit fields have a compression value of their own in the header, but their pixels are
        // stored plainly, and the description must say so.
        EXPECT_NE(image.description().find("Not compressed"), std::string::npos) << c.name;
    }
}

TEST(BmpFileFormats, Os2HeadersAreReadAsTheirFieldsLieOut) {
    BmpLayout core = PackedLayout(8, 3, 2, {{0, 1, 2}, {3, 2, 1}});
    core.infoSize = 12;
    BmpLayout coreShortPalette = core;
    // Leaves entries 0 and 1, so the pixels with index 2 or 3 are expected as black.
    coreShortPalette.palette.resize(2);
    BmpLayout short16 = Picture3x2Layout();
    short16.infoSize = 16;
    BmpLayout four64 = PackedLayout(4, 3, 2, {{0, 1, 2}, {3, 2, 1}});
    four64.infoSize = 64;
    // The 12-byte header's height is unsigned: 0x8001 is a tall picture, not a flipped one.
    BmpLayout tall = Picture3x2Layout();
    tall.infoSize = 12;
    tall.width = 1;
    // The low 16 bits of -32767 are 0x8001, which is 32769 when read as unsigned. A reader that
    // took the sign would report a flipped picture 32767 rows high.
    tall.height = -32767; // stored as 0x8001
    // A row of one 24-bit pixel takes 3 bytes and is padded to 4.
    tall.pixels = Bytes(4 * 32769, 0x40);
    struct Case {
        const char* name;
        BmpLayout layout;
        std::string info;
        std::vector<std::uint32_t> topFirst; // empty: not compared
    };
    const std::vector<Case> cases = {
        {"12 bytes, 3-byte palette entries",
         core,
         "[3x2 | 8bpp | Not compressed | Not flipped | Indexed]",
         {3, 2, 1, 0, 1, 2}},
        {"12 bytes, a palette of two",
         coreShortPalette,
         "[3x2 | 8bpp | Not compressed | Not flipped | Indexed]",
         {kBlack, kBlack, 1, 0, 1, kBlack}},
        {"16 bytes", short16, "[3x2 | 24bpp | Not compressed | Not flipped | Not Indexed]", {}},
        {"64 bytes, 4 bits",
         four64,
         "[3x2 | 4bpp | Not compressed | Not flipped | Indexed]",
         {3, 2, 1, 0, 1, 2}},
        {"12 bytes, unsigned height",
         tall,
         "[1x32769 | 24bpp | Not compressed | Not flipped | Not Indexed]",
         {}},
    };
    for (const Case& c : cases) {
        const Bytes file = BuildBmp(c.layout);
        const BmpImage image = LoadBytes(file);
        ASSERT_TRUE(image.hasImage()) << c.name << ": " << BmpFile(ToBlock(file)).refusal();
        EXPECT_EQ(image.description(), c.info) << c.name;
        if (!c.topFirst.empty()) {
            EXPECT_EQ(Indices(image), c.topFirst) << c.name;
        }
    }
    BmpLayout same = Picture3x2Layout();
    same.infoSize = 16;
    // The 16-byte case above has no indices to compare, as its pixels are 24-bit colours. Its
    // pixels are checked here against the same picture in the fixture's own form.
    EXPECT_EQ(AllPixels(LoadBytes(BuildBmp(same))), AllPixels(LoadBytes(Picture3x2())));
}

// The bit count and the compression must be those of the file, not of the loaded image, which
// holds 4 bytes per pixel whatever the file had. A height of -2 is given as 2 rows and "Flipped".
TEST(BmpFileFormats, DescriptionNamesTheFilesBitCountAndCompression) {
    const std::vector<std::pair<Bytes, std::string>> cases = {
        {BuildBmp(PackedLayout(1, 9, -2, {{0}, {1}})),
         "[9x2 | 1bpp | Not compressed | Flipped | Indexed]"},
        {BuildBmp(PackedLayout(2, 3, 1, {{0, 1, 2}})),
         "[3x1 | 2bpp | Not compressed | Not flipped | Indexed]"},
        {BuildBmp(Rle4Layout(5, 2, {0x00, 0x01})),
         "[5x2 | 4bpp | Compressed | Not flipped | Indexed]"},
        {BuildBmp(BitFieldsLayout(16, {0xF800, 0x07E0, 0x001F}, {0})),
         "[1x1 | 16bpp | Not compressed | Not flipped | Not Indexed]"},
        {BuildBmp(BitFieldsLayout(32, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, {0})),
         "[1x1 | 32bpp | Not compressed | Not flipped | Not Indexed]"},
    };
    for (const auto& [file, info] : cases) {
        EXPECT_EQ(LoadBytes(file).description(), info);
    }
}

// Every small file of every form, cut at every length: a refusal or a complete picture, never a
// crash or a read past the cut; and the description from the headers alone always agrees with
// the whole reading.
TEST(BmpFileFormats, EveryFileCutAtEveryLengthIsRefusedOrWhole) {
    const TempFolder folder;
    const fs::path cut = folder / "cut.bmp";
    for (const auto& [name, whole] : SeedFixtures()) {
        // Runs up to and including the full size, so the last turn handles the uncut file and the
        // first an empty one.
        for (std::size_t length = 0; length <= whole.size(); ++length) {
            const Bytes file(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
            // The same name is written at each length, so the file must be replaced as a whole for
            // a cut to be what it says.
            folder.write("cut.bmp", file);
            std::string refusal;
            const BmpImage image = BmpImage::loadFromFile(cut, refusal);
            std::string description;
            std::string headerRefusal;
            const bool described = BmpImage::describeFile(cut, description, headerRefusal);
            EXPECT_EQ(described, image.hasImage()) << name << " cut at " << length;
            // The reasons must be equal too, not just the outcome. For a picture that loads, this
            // means that neither call may leave a text behind.
            EXPECT_EQ(headerRefusal, refusal) << name << " cut at " << length;
            if (image.hasImage()) {
                EXPECT_EQ(description, image.description()) << name << " cut at " << length;
                // Whatever the file's form, the loaded block has 14 + 40 bytes of headers and 4
                // bytes per pixel, with no row padding: a 3 x 2 picture takes 54 + 24 = 78.
                EXPECT_EQ(image.bufferSize(), 54 + 4 * image.width() * image.height());
            } else {
                EXPECT_FALSE(refusal.empty()) << name << " cut at " << length;
            }
        }
        // Without this, a reader that refused everything with a reason would pass the loop above.
        EXPECT_TRUE(LoadBytes(whole).hasImage()) << name;
    }
}

} // namespace
