// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Files cut short: refused by default, or read with the rows they hold whole, the missing ones
// transparent, the same on every path the reader has.
#include "BmpFixtures.h"
#include "TempFolder.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

// Builds BMP files, cuts them short and checks what the reader makes of the rest. CutCase
// describes uncompressed pictures, where the bytes kept decide which rows are there; CutStream
// does the same for run-length streams. A case's layout becomes a whole file, a prefix of it
// becomes the cut one, and the whole file's conversion, with the missing rows cleared, is the
// picture expected. Each accepted cut is then read from memory, from a file on disk and in bands
// of rows, and every path must give those same bytes.
struct CutCase {
    const char* name;
    BmpLayout layout;             // the whole file; its pixels are filled in with random bytes
    std::int64_t kept = 0;        // the bytes of pixel data the cut file keeps (-1: cut before)
    std::int64_t fileBytes = 0;   // with kept -1: the bytes of the whole file kept
    std::int32_t rowsPresent = 0; // 0: refused even when missing rows are accepted
    bool ownAlpha = false;        // the rows there keep the file's alpha
};

// GoogleTest finds this by argument-dependent lookup and prints a failing case by its name;
// without it the parameter would be dumped as raw bytes.
void PrintTo(const CutCase& cut, std::ostream* out) {
    *out << cut.name;
}

// A negative height asks for rows stored from the top. Pictures of 8 bits or fewer get the palette
// their indices need.
BmpLayout Layout(std::int32_t width, std::int32_t height, std::uint16_t bits) {
    BmpLayout layout;
    layout.width = width;
    layout.height = height;
    layout.bitCount = bits;
    if (bits <= 8) {
        layout.palette = kPalette4;
    }
    return layout;
}

// The mask 0xFF000000 puts alpha in the last of each pixel's four bytes, which is what WholeFile's
// emptyAlpha and ExpectedBlock's i % 4 == 3 rely on.
BmpLayout AlphaLayout(std::int32_t width, std::int32_t height) {
    BmpLayout layout = Layout(width, height, 32);
    layout.compression = kCompressionBitFields;
    layout.infoSize = 124;
    layout.masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
    return layout;
}

// Every stored row of a layout, random bytes; alpha bytes 0 where emptyAlpha.
Bytes WholeFile(BmpLayout layout, bool emptyAlpha = false) {
    const std::int32_t height = layout.height < 0 ? -layout.height : layout.height;
    // Rows are padded to a multiple of 4 bytes: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32
    // * 4 = 16 bytes, and 13 pixels at 1 bit take 4.
    const std::int64_t stride = (std::int64_t{layout.width} * layout.bitCount + 31) / 32 * 4;
    // The fixed seed gives a layout the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(7);
    layout.pixels.resize(static_cast<std::size_t>(stride * height));
    for (std::size_t i = 0; i < layout.pixels.size(); ++i) {
        layout.pixels[i] = static_cast<std::uint8_t>(random());
        if (layout.bitCount <= 8) {
            // At 8 bits the mask keeps each index within 0 to 3, the entries of the small palette.
            layout.pixels[i] &= layout.bitCount == 8 ? 0x03 : 0x55;
        }
        // Every fourth byte is an alpha byte only in a 32-bit layout, whose rows have no padding
        // to shift the count.
        if (emptyAlpha && i % 4 == 3) {
            layout.pixels[i] = 0;
        }
    }
    return BuildBmp(layout);
}

// The file header holds the pixel data's offset in bytes 10 to 13, lowest byte first. The last
// byte is widened to unsigned before its shift, since shifting it by 24 as an int could reach the
// sign bit.
std::uint32_t PixelOffset(const Bytes& file) {
    return file[10] | file[11] << 8 | file[12] << 16 | static_cast<std::uint32_t>(file[13]) << 24;
}

// Keeps the front of the file. A kept of 0 or more counts from the start of the pixel data, so all
// headers and the palette stay; a negative one makes fileBytes the whole size, which allows a cut
// inside the headers. The size must not exceed the whole file's.
Bytes Cut(const Bytes& whole, const CutCase& cut) {
    const std::size_t size = cut.kept < 0 ? static_cast<std::size_t>(cut.fileBytes)
                                          : PixelOffset(whole) + static_cast<std::size_t>(cut.kept);
    return Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
}

// A row counts as present once its pixels are there, with or without its padding. At 16 bytes a
// row, 16 * 7 + 15 = 127 bytes lack one padding byte and still make 8 rows, while 16 * 3 + 7 = 55
// bytes make 3. At 16 bits and 3 pixels a row needs 6 of its 8 bytes, so 8 * 2 + 5 = 21 bytes hold
// only 2 rows.
const CutCase kCuts[] = {
    // 5 x 8 at 24 bits: rows of 15 bytes, 16 with their padding.
    {.name = "bottom-up, one row", .layout = Layout(5, 8, 24), .kept = 16, .rowsPresent = 1},
    {.name = "bottom-up, mid-row",
     .layout = Layout(5, 8, 24),
     .kept = 16 * 3 + 7,
     .rowsPresent = 3},
    {.name = "bottom-up, all rows but one",
     .layout = Layout(5, 8, 24),
     .kept = 16 * 7,
     .rowsPresent = 7},
    {.name = "bottom-up, the last row's padding only",
     .layout = Layout(5, 8, 24),
     .kept = 16 * 7 + 15,
     .rowsPresent = 8},
    {.name = "top-down, one row", .layout = Layout(5, -8, 24), .kept = 16, .rowsPresent = 1},
    {.name = "top-down, mid-row",
     .layout = Layout(5, -8, 24),
     .kept = 16 * 5 + 1,
     .rowsPresent = 5},
    {.name = "8 bits, a last row without its padding",
     .layout = Layout(5, 6, 8),
     .kept = 8 * 2 + 5,
     .rowsPresent = 3},
    {.name = "1 bit, mid-row", .layout = Layout(13, 9, 1), .kept = 4 * 4 + 1, .rowsPresent = 4},
    {.name = "16 bits, top-down", .layout = Layout(3, -5, 16), .kept = 8 * 2 + 5, .rowsPresent = 2},
    {.name = "32 bits whose alpha is used",
     .layout = AlphaLayout(4, 6),
     .kept = 16 * 4 + 3,
     .rowsPresent = 4,
     .ownAlpha = true},
};

// Files with nothing to show, refused whether missing rows are accepted or not.
const CutCase kRefusedCuts[] = {
    {.name = "headers only", .layout = Layout(5, 8, 24), .kept = 0, .rowsPresent = 0},
    {.name = "less than a row", .layout = Layout(5, 8, 24), .kept = 14, .rowsPresent = 0},
    {.name = "cut inside the palette",
     .layout = Layout(5, 6, 8),
     .kept = -1,
     .fileBytes = 54 + 9,
     .rowsPresent = 0},
};

// The whole file's converted rows, and what the cut file's must be: the rows there as the
// whole file's, opaque unless their own alpha is kept, and the rest transparent.
Bytes ExpectedBlock(const Bytes& whole, const CutCase& cut) {
    // The whole file goes through the reader's default path, so the expected colours come from a
    // conversion that has no rows missing.
    const BmpImage full = LoadBytes(whole);
    Bytes expected = BlockBytes(full);
    const std::int32_t height = full.height();
    const std::int64_t rowBytes = 4 * std::int64_t{full.width()};
    const bool topDown = cut.layout.height < 0;
    for (std::int32_t y = 0; y < height; ++y) {
        // The converted block has the bottom row first. A bottom-up file stores rows in that
        // order, so its rows present open the block; a top-down file starts with the top row, so
        // they close it. With 5 of 8 rows, a top-down file fills y = 3 to 7.
        const bool present = topDown ? y >= height - cut.rowsPresent : y < cut.rowsPresent;
        for (std::int64_t i = 0; i < rowBytes; ++i) {
            std::uint8_t& byte =
                expected[static_cast<std::size_t>(kHeadersSize + y * rowBytes + i)];
            if (!present) {
                // Colour bytes are cleared along with alpha, so a missing row must be zero
                // throughout and not merely transparent.
                byte = 0;
            } else if (i % 4 == 3 && !cut.ownAlpha) {
                // The cut picture has alpha because of its missing rows, so the rows that are
                // there must say they are opaque, whatever the whole file's conversion left in
                // their fourth bytes.
                byte = 0xFF;
            }
        }
    }
    return expected;
}

// The underscore keeps the fixture's name apart from MissingRows, the type whose Transparent value
// the test bodies use.
class MissingRows_ : public testing::TestWithParam<CutCase> {};

TEST_P(MissingRows_, AreRefusedByDefault) {
    const CutCase& cut = GetParam();
    const Bytes file = Cut(WholeFile(cut.layout), cut);
    const BmpFile refused(ToBlock(file));
    // A cut that took nothing but the last row's padding lost no pixels, so it loads without being
    // asked to accept missing rows.
    if (cut.rowsPresent == std::abs(cut.layout.height)) {
        EXPECT_TRUE(refused.isLoaded()) << refused.refusal();
        EXPECT_FALSE(refused.isIncomplete());
        return;
    }
    ASSERT_FALSE(refused.isLoaded());
    // Searching backwards from position 0 matches only at the start, so this checks the refusal's
    // opening words: a cut that kept 55 bytes must begin with "rows missing: 55 of ".
    EXPECT_EQ(refused.refusal().rfind("rows missing: " + std::to_string(cut.kept) + " of ", 0), 0u)
        << refused.refusal();
}

// Runs one cut through each way of reading it and holds them all to the same expected block. The
// case where every row is there ends early, since it must look just like the whole file.
TEST_P(MissingRows_, ShowTheRowsThereOverTransparency) {
    const CutCase& cut = GetParam();
    const Bytes whole = WholeFile(cut.layout);
    const Bytes file = Cut(whole, cut);
    const bool incomplete = cut.rowsPresent < std::abs(cut.layout.height);
    const BmpFile reader(ToBlock(file), MissingRows::Transparent);
    ASSERT_TRUE(reader.isLoaded()) << reader.refusal();
    EXPECT_EQ(reader.isIncomplete(), incomplete);
    EXPECT_EQ(reader.rowsPresent(), cut.rowsPresent);
    EXPECT_EQ(reader.description().ends_with(" | Incomplete]"), incomplete) << reader.description();
    if (!incomplete) {
        EXPECT_EQ(BlockBytes(LoadBytes(file)), BlockBytes(LoadBytes(whole)));
        return;
    }
    // This holds even for the 24-bit cases, whose files have no alpha of their own: the missing
    // rows alone bring it in.
    EXPECT_TRUE(reader.declaresAlpha());
    EXPECT_TRUE(reader.hasVisibleAlpha());
    const Bytes expected = ExpectedBlock(whole, cut);
    const ImageBlock block = reader.createConvertedImage();
    ASSERT_TRUE(block);
    EXPECT_EQ(Bytes(block.data(), block.data() + block.size()), expected);

    // From the file on disk, whole and a few rows at a time from several bands.
    const TempFolder folder;
    const auto path = folder.write("cut.bmp", file);
    std::string refusal;
    const BmpImage image = BmpImage::loadFromFile(path, refusal, MissingRows::Transparent);
    ASSERT_TRUE(image.hasImage()) << refusal;
    EXPECT_TRUE(image.hasAlpha());
    EXPECT_EQ(image.rowsMissing(), std::abs(cut.layout.height) - cut.rowsPresent);
    EXPECT_EQ(BlockBytes(image), expected);
    // The same file read without the option must still be refused, so accepting missing rows has
    // to be asked for at each call.
    EXPECT_FALSE(BmpImage::loadFromFile(path, refusal).hasImage());

    const BmpFile bands(path, BmpFile::Reading::Bands, MissingRows::Transparent);
    ASSERT_TRUE(bands.canConvertBands());
    EXPECT_TRUE(bands.hasVisibleAlpha());
    const std::int32_t height = bands.height();
    const std::size_t rowBytes = 4 * static_cast<std::size_t>(bands.width());
    // Blank headers stand in front of the rows so that the offsets match those of the expected
    // block; the comparison below skips them.
    Bytes rows(kHeadersSize, 0);
    ImageBlock scratch;
    // Steps of 3 leave a shorter last band, as 3, 3 and 2 rows for a height of 8, and let a band
    // hold both present and missing rows.
    for (std::int32_t first = 0; first < height; first += 3) {
        const std::int32_t count = std::min(3, height - first);
        // Filled with 0xAB so that a row convertRows leaves untouched, a missing one above all,
        // cannot pass for a zeroed one.
        Bytes band(rowBytes * static_cast<std::size_t>(count), 0xAB);
        ASSERT_TRUE(bands.convertRows(first, count, band.data(), scratch));
        rows.insert(rows.end(), band.begin(), band.end());
    }
    EXPECT_TRUE(
        std::equal(rows.begin() + kHeadersSize, rows.end(), expected.begin() + kHeadersSize));

    // As standard input gives it: the bytes that came, and the size they make.
    const BmpFile stream(ToBlock(file), file.size(), MissingRows::Transparent);
    ASSERT_TRUE(stream.isLoaded());
    const ImageBlock streamed = stream.createConvertedImage();
    EXPECT_EQ(Bytes(streamed.data(), streamed.data() + streamed.size()), expected);
}

// GoogleTest accepts only letters, digits and underscores in a parameter's name, so "bottom-up,
// one row" becomes "bottom_up__one_row". Names must stay distinct after that change, or the suite
// cannot register them. The cast is there because isalnum is undefined for negative values.
template <typename Case> std::string CaseName(const testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char* c = info.param.name; *c != 0; ++c) {
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Cuts, MissingRows_, testing::ValuesIn(kCuts), CaseName<CutCase>);

// Takes the cases of kRefusedCuts, where not one row is whole. Accepting missing rows must change
// nothing for them, down to the wording of the refusal.
class NothingToShow : public testing::TestWithParam<CutCase> {};

TEST_P(NothingToShow, IsRefusedAsBeforeEvenWhenRowsMayBeMissing) {
    const CutCase& cut = GetParam();
    const Bytes file = Cut(WholeFile(cut.layout), cut);
    const BmpFile refused(ToBlock(file));
    const BmpFile partial(ToBlock(file), MissingRows::Transparent);
    ASSERT_FALSE(refused.isLoaded());
    EXPECT_FALSE(partial.isLoaded());
    EXPECT_EQ(partial.refusal(), refused.refusal());
    const TempFolder folder;
    std::string refusal;
    EXPECT_FALSE(
        BmpImage::loadFromFile(folder.write("cut.bmp", file), refusal, MissingRows::Transparent)
            .hasImage());
    EXPECT_EQ(refusal, refused.refusal());
}

INSTANTIATE_TEST_SUITE_P(Cuts, NothingToShow, testing::ValuesIn(kRefusedCuts), CaseName<CutCase>);

// A file that declares alpha but leaves it empty is opaque: its rows there are too, and only
// the missing ones are transparent.
TEST(MissingRows, EmptyAlphaOfTheRowsThereShowsThemOpaque) {
    const Bytes whole = WholeFile(AlphaLayout(4, 6), true);
    // The 32 bytes kept are two rows of 16. ownAlpha stays false, so ExpectedBlock turns the zero
    // alpha of those two rows into 0xFF.
    const CutCase cut{.name = "", .layout = AlphaLayout(4, 6), .kept = 16 * 2, .rowsPresent = 2};
    const BmpFile reader(ToBlock(Cut(whole, cut)), MissingRows::Transparent);
    ASSERT_TRUE(reader.isIncomplete());
    const ImageBlock block = reader.createConvertedImage();
    EXPECT_EQ(Bytes(block.data(), block.data() + block.size()), ExpectedBlock(whole, cut));
}

// Run-length streams, 5 pixels wide, cut short: rows of runs and of absolute runs, each ended by
// an end of line.
Bytes Rle8Rows(std::initializer_list<char> kinds) {
    // An 'r' row is 6 bytes: a run of 3, a run of 2 and an end of line. An 'a' row is 10: the
    // two-byte start of an absolute run, 5 indices, a pad byte to make them even, and an end of
    // line. The colour moves on with each row, so neighbouring rows differ and a row put in the
    // wrong place shows.
    Bytes stream;
    std::uint8_t colour = 0;
    for (const char kind : kinds) {
        const Bytes row = kind == 'r' ? Bytes{3, colour, 2, std::uint8_t((colour + 1) % 4), 0, 0}
                                      : Bytes{0, 5, 1, 2, 3, colour, 1, 0, 0, 0};
        stream.insert(stream.end(), row.begin(), row.end());
        colour = (colour + 1) % 4;
    }
    return stream;
}

// An 'r' row is 6 bytes again, but an 'a' row is 8, since 5 pixels of 4 bits fit in 3 bytes,
// followed by a pad byte. The low half of the third byte belongs to no pixel.
Bytes Rle4Rows(std::initializer_list<char> kinds) {
    Bytes stream;
    for (const char kind : kinds) {
        const Bytes row =
            kind == 'r' ? Bytes{3, 0x12, 2, 0x30, 0, 0} : Bytes{0, 5, 0x12, 0x30, 0x10, 0, 0, 0};
        stream.insert(stream.end(), row.begin(), row.end());
    }
    return stream;
}

// Appends the end of bitmap, the two bytes 0 and 1.
Bytes WithEnd(Bytes stream) {
    stream.insert(stream.end(), {0, 1});
    return stream;
}

// A rowsPresent equal to the height means the file is shown as complete, which also covers streams
// that end before one whole row.
struct CutStream {
    const char* name;
    BmpLayout layout; // the whole stream
    std::size_t kept; // the bytes of it the cut file keeps
    std::int32_t rowsPresent;
};

void PrintTo(const CutStream& cut, std::ostream* out) {
    *out << cut.name;
}

// Only the sign of the height changes: the stream stays as it is, and its first row becomes the
// top one.
BmpLayout TopDown(BmpLayout layout) {
    layout.height = -layout.height;
    return layout;
}

// The rows begin at bytes 0, 6, 16, 22, 28 and 38, and the end of bitmap at 44; the kept values
// below are counted against these.
const BmpLayout kRle8 = Rle8Layout(5, 6, WithEnd(Rle8Rows({'r', 'a', 'r', 'r', 'a', 'r'})));
// Here the rows begin at bytes 0, 6, 14, 20, 26 and 34, so keeping 26 bytes leaves exactly four
// rows.
const BmpLayout kRle4 = Rle4Layout(5, 6, WithEnd(Rle4Rows({'r', 'a', 'r', 'r', 'a', 'r'})));

// A row is present once all its pixels are described, even without its pad byte or end of line. In
// kRle8 the second row's five indices end at byte 13, so 13 bytes give 2 rows and 11 give 1.
const CutStream kCutStreams[] = {
    {.name = "RLE8, after two rows", .layout = kRle8, .kept = 16, .rowsPresent = 2},
    {.name = "RLE8, inside an absolute run", .layout = kRle8, .kept = 11, .rowsPresent = 1},
    {.name = "RLE8, before an absolute run's pad byte",
     .layout = kRle8,
     .kept = 13,
     .rowsPresent = 2},
    {.name = "RLE8, before an end of line", .layout = kRle8, .kept = 14, .rowsPresent = 2},
    {.name = "RLE8, one byte of a step", .layout = kRle8, .kept = 19, .rowsPresent = 2},
    {.name = "RLE8, inside a delta",
     .layout = Rle8Layout(5, 6, Bytes{3, 1, 2, 2, 0, 0, 0, 2, 1}),
     .kept = 9,
     .rowsPresent = 1},
    // Not one whole row: shown as before, as a file without pixel data is.
    {.name = "RLE8, less than a row", .layout = kRle8, .kept = 3, .rowsPresent = 6},
    {.name = "RLE8, no stream at all", .layout = kRle8, .kept = 0, .rowsPresent = 6},
    {.name = "RLE8 top-down, after two rows",
     .layout = TopDown(kRle8),
     .kept = 16,
     .rowsPresent = 2},
    {.name = "RLE4, inside an absolute run", .layout = kRle4, .kept = 10, .rowsPresent = 1},
    {.name = "RLE4 top-down, after four rows",
     .layout = TopDown(kRle4),
     .kept = 26,
     .rowsPresent = 4},
    // Whole: an end of bitmap before the last row, and the last row without one.
    {.name = "RLE8, an early end of bitmap",
     .layout = Rle8Layout(5, 6, WithEnd(Rle8Rows({'r', 'a'}))),
     .kept = 18,
     .rowsPresent = 6},
    {.name = "RLE8, no end of bitmap", .layout = kRle8, .kept = 44, .rowsPresent = 6},
};

class CutStreams : public testing::TestWithParam<CutStream> {};

TEST_P(CutStreams, ShowTheRowsTheyDescribeWholeOverTransparency) {
    const CutStream& cut = GetParam();
    const bool topDown = cut.layout.height < 0;
    const std::int32_t height = std::abs(cut.layout.height);
    const bool incomplete = cut.rowsPresent < height;
    const Bytes whole = BuildBmp(cut.layout);
    const std::size_t pixelOffset = PixelOffset(whole);
    const Bytes file(whole.begin(),
                     whole.begin() + static_cast<std::ptrdiff_t>(pixelOffset + cut.kept));

    // What the cut file shows: the whole stream's rows there, opaque; the rest transparent.
    Bytes expected = BlockBytes(LoadBytes(whole));
    // Every stream in the table is 5 pixels wide, and a converted pixel takes 4 bytes.
    const std::size_t rowBytes = 4 * 5;
    for (std::int32_t y = 0; y < height && incomplete; ++y) {
        const bool present = topDown ? y >= height - cut.rowsPresent : y < cut.rowsPresent;
        for (std::size_t i = 0; i < rowBytes; ++i) {
            std::uint8_t& byte = expected[kHeadersSize + y * rowBytes + i];
            byte = !present ? 0 : i % 4 == 3 ? 0xFF : byte;
        }
    }

    // Without MissingRows::Transparent: palette colour 0 for what is missing, as before.
    const BmpFile plain(ToBlock(file));
    ASSERT_TRUE(plain.isLoaded()) << plain.refusal();
    EXPECT_FALSE(plain.hasVisibleAlpha());
    EXPECT_FALSE(LoadBytes(file).hasAlpha());

    // Parts of one row make each row's start a part's start, so the count of rows present is
    // tested across the seams between threads.
    for (const unsigned threads : {1u, 3u}) {
        BmpFile reader(ToBlock(file), MissingRows::Transparent);
        ASSERT_TRUE(reader.isLoaded()) << reader.refusal();
        reader.setRunLengthThreads(threads, 1);
        const ImageBlock block = reader.createConvertedImage();
        ASSERT_TRUE(block);
        EXPECT_EQ(reader.rowsPresent(), cut.rowsPresent) << threads;
        EXPECT_EQ(reader.isIncomplete(), incomplete);
        EXPECT_EQ(reader.description().ends_with(" | Incomplete]"), incomplete);
        if (incomplete) {
            EXPECT_EQ(Bytes(block.data(), block.data() + block.size()), expected) << threads;
        } else {
            // A complete case is compared with the default reading of the same cut file, not with
            // the whole stream: one cut after 3 bytes counts as complete but shows far fewer
            // pixels than the stream it came from.
            EXPECT_EQ(Bytes(block.data(), block.data() + block.size()),
                      BlockBytes(LoadBytes(file)));
        }
    }

    // From the file: whole, and its rows in the stream's order a band at a time.
    const TempFolder folder;
    const auto path = folder.write("cut.bmp", file);
    std::string refusal;
    const BmpImage image = BmpImage::loadFromFile(path, refusal, MissingRows::Transparent);
    ASSERT_TRUE(image.hasImage()) << refusal;
    EXPECT_EQ(image.hasAlpha(), incomplete);
    EXPECT_EQ(image.rowsMissing(), height - cut.rowsPresent);
    if (!incomplete) {
        return;
    }
    EXPECT_EQ(BlockBytes(image), expected);
    const BmpFile bands(path, BmpFile::Reading::Bands, MissingRows::Transparent);
    EXPECT_TRUE(bands.hasVisibleAlpha());
    EXPECT_EQ(bands.rowsPresent(), cut.rowsPresent);
    const auto rows = bands.startRunLengthRows(2);
    ASSERT_NE(rows, nullptr);
    std::int32_t done = 0;
    std::uint8_t* band = nullptr;
    for (std::int32_t count = rows->next(band); count > 0; count = rows->next(band)) {
        for (std::int32_t k = 0; k < count; ++k, ++done) {
            // Bands arrive in the stream's order, while the expected block has the bottom row
            // first. For a top-down file of 6 rows the first row delivered is therefore y = 5.
            const std::int32_t y = topDown ? height - 1 - done : done;
            EXPECT_TRUE(std::equal(band + k * rowBytes, band + (k + 1) * rowBytes,
                                   expected.begin() + kHeadersSize + y * rowBytes))
                << "row " << y;
        }
    }
    // The missing rows must be handed out too, so the count reaches the full height and not just
    // rowsPresent.
    EXPECT_EQ(done, height);
}

INSTANTIATE_TEST_SUITE_P(Cuts, CutStreams, testing::ValuesIn(kCutStreams), CaseName<CutStream>);

} // namespace
