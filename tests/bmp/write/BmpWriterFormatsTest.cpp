// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Every format written from pictures of 2, 16, 200 and thousands of colours, with and without
// alpha, with and without the colour table of the file they came from: each header field as
// stored, and the pixels as Tavrio, Pillow and ImageMagick read them back.
#include "BmpWriter.h"
#include "PeerReading.h"
#include "TempFolder.h"
#include "WriterTestSupport.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr std::int32_t kXPels = 3779;
constexpr std::int32_t kYPels = 2835;

// The order matters: CasesFor casts a value to an index into its table of name parts, so a new
// enumerator needs a name at the same position there.
enum class Palette { None, UsedOnly, Whole };

} // namespace

// For the names gtest gives a failing format.
void PrintTo(BmpFormat format, std::ostream* out) {
    *out << BmpFormatName(format);
}

namespace {

// One picture and one way of writing it. The name is also the name of the file handed to the other
// readers, so two cases of one format must not share a name, or the second file replaces the
// first.
struct Case {
    std::string name;
    int colours;
    bool alpha;
    Palette source;
    bool topDown;
    bool quantize;
};

// The colour table a picture's file might have had: its colours in an order of their own (not
// ascending), then as many unused entries as there is room for, up to three.
SourcePalette SourceTableOf(const WriterPicture& picture, int capacity) {
    const std::set<Colour> distinct = picture.colours();
    const std::vector<Colour> colours(distinct.begin(), distinct.end());
    std::vector<Colour> entries;
    // The 0x5A in the fourth byte must not reach the written file. ExpectedPalette masks it off,
    // and the header check compares whole entries, so a writer that copied entries unmasked would
    // fail.
    for (std::size_t i = 0; i < colours.size(); ++i) {
        entries.push_back(colours[(i * 7 + 3) % colours.size()] | 0x5A000000u);
    }
    std::sort(entries.begin(), entries.end());
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    // The rotation is by a third of the length: of 16 sorted entries the five smallest move to the
    // end and the sixth comes first. With two entries 2 / 3 is 0 and nothing moves.
    std::rotate(entries.begin(), entries.begin() + static_cast<long>(entries.size() / 3),
                entries.end());
    // Extra entries go in at positions 0, 2 and 4, between the used ones. Two colours a, b with
    // room for 16 become u1, a, u2, b, u3. A table already at capacity gets none. The position
    // stays within the vector because there are at least two colours to begin with.
    for (int k = 0; k < 3 && static_cast<int>(entries.size()) < capacity; ++k) {
        entries.insert(entries.begin() + k * 2, 0x00010203u * static_cast<Colour>(k + 1));
    }
    return {entries, static_cast<std::uint32_t>(entries.size())};
}

// What the palette must be: the used entries of the source in its order (all of them for Whole
// where they fit), else the colours in ascending order.
std::vector<std::uint32_t> ExpectedPalette(const WriterPicture& picture, const BmpTarget& target,
                                           int capacity) {
    const std::set<Colour> colours = picture.colours();
    std::vector<std::uint32_t> palette;
    if (target.sourcePalette) {
        const auto& entries = target.sourcePalette->entries;
        // A whole table that does not fit falls back to the used entries, the same as UsedOnly.
        const bool whole = target.sourceEntries == SourceEntries::Whole &&
                           static_cast<int>(entries.size()) <= capacity;
        for (const Colour entry : entries) {
            // The fourth byte is masked before the lookup, since 0x5A in it would make a used
            // colour look unused.
            if (whole || colours.count(entry & kRgbMask)) {
                palette.push_back(entry & kRgbMask);
            }
        }
        return palette;
    }
    // A std::set iterates in ascending order, which is the order expected when no source table is
    // given.
    return {colours.begin(), colours.end()};
}

// Combines colour count, alpha, source table and reduction, leaving out pairs that make no sense
// for the format. A format without a palette gets 8 cases, four counts with and without alpha; one
// with 16 entries gets 20.
std::vector<Case> CasesFor(BmpFormat format) {
    std::vector<Case> cases;
    const int capacity = PaletteCapacity(format);
    int n = 0;
    for (const int colours : {2, 16, 200, 5000}) {
        for (const bool alpha : {false, true}) {
            for (const Palette source : {Palette::None, Palette::UsedOnly, Palette::Whole}) {
                // A source table needs a palette to go into, and SourceTableOf puts in all the
                // picture's colours, so a picture with more than the format holds has no valid
                // table.
                if (source != Palette::None && (capacity == 0 || colours > capacity)) {
                    continue;
                }
                for (const bool quantize : {false, true}) {
                    // Reduction is asked for only where the colours exceed the palette, because
                    // the test expects quantized() to equal the request.
                    if (quantize && (capacity == 0 || colours <= capacity)) {
                        continue;
                    }
                    const char* sources[] = {"", "UsedOnly", "Whole"};
                    cases.push_back({.name = std::to_string(colours) + (alpha ? "Alpha" : "") +
                                             sources[static_cast<int>(source)] +
                                             (quantize ? "Quantized" : ""),
                                     .colours = colours,
                                     .alpha = alpha,
                                     .source = source,
                                     .topDown = n++ % 3 == 1,
                                     .quantize = quantize});
                }
            }
        }
    }
    return cases;
}

class FormatTable : public testing::TestWithParam<BmpFormat> {};

// Each case is written to memory, its headers are checked field by field, and Tavrio's own reader
// gives the pixels back. The files are also saved, and after the last case Pillow and ImageMagick
// read them in one batch.
TEST_P(FormatTable, HeaderFieldsAndPixelsReadBackAlike) {
    const BmpFormat format = GetParam();
    const int capacity = PaletteCapacity(format);
    const int bits = BitsPerPixel(format);
    const bool runLength = IsRunLength(format);
    const TempFolder folder;
    // These two vectors run in parallel: file f must show the pixels in expected[f]. A refused
    // case leaves the loop before either one grows.
    std::vector<std::filesystem::path> written;
    std::vector<std::vector<std::uint32_t>> expected;

    for (const Case& c : CasesFor(format)) {
        SCOPED_TRACE(c.name);
        const WriterPicture picture = PictureOfColours(c.colours, c.alpha);
        // Counted from the picture itself, because this number must match the one in the refusal
        // exactly.
        const auto count = static_cast<std::int64_t>(picture.colours().size());
        BmpTarget target{.format = format,
                         .xPelsPerMeter = kXPels,
                         .yPelsPerMeter = kYPels,
                         .topDown = c.topDown,
                         .quantize = c.quantize};
        if (c.source != Palette::None) {
            target.sourcePalette = SourceTableOf(picture, capacity);
            target.sourceEntries =
                c.source == Palette::Whole ? SourceEntries::Whole : SourceEntries::UsedOnly;
        }
        RowsInMemory rows = picture.rows();
        BmpWriter writer(target, rows);

        // Too many colours without leave to reduce them must give a refusal that names the format
        // and both counts, and then no bytes at all: size 0 and an empty first chunk.
        if (capacity > 0 && count > capacity && !c.quantize) {
            ASSERT_TRUE(writer.refusal());
            EXPECT_EQ(*writer.refusal(),
                      (BmpWriteRefusal{.reason = BmpWriteRefusal::Reason::TooManyColours,
                                       .format = format,
                                       .colours = count,
                                       .capacity = capacity}));
            EXPECT_EQ(writer.size(), 0u);
            EXPECT_TRUE(writer.next().empty());
            continue;
        }
        // The refusal is dereferenced only when the assertion fails, which is when there is one;
        // gtest does not evaluate the streamed message otherwise.
        ASSERT_FALSE(writer.refusal()) << DescribeRefusal(*writer.refusal());
        const Bytes file = WrittenBytes(writer);
        ASSERT_EQ(file.size(), writer.size());
        const bool keepsAlpha = c.alpha && bits == 32;
        const bool translucent = c.alpha; // every seventh pixel of an alpha picture
        EXPECT_EQ(writer.alphaDropped(), translucent && bits != 32);
        EXPECT_EQ(writer.quantized(), c.quantize);

        const StoredHeaders h = ReadStoredHeaders(file);
        // The entries of a reduced picture are the writer's choice, so the file's own are taken
        // and judged further down by the pixels. Without a palette they are taken too, and the
        // check against a capacity of 0 then proves there are none.
        const std::vector<std::uint32_t> palette =
            c.quantize || capacity == 0 ? h.palette : ExpectedPalette(picture, target, capacity);
        // Alpha needs the 124-byte version 5 header, which has a field for an alpha mask; the
        // plain 40-byte one has none.
        const std::uint32_t infoSize = keepsAlpha ? 124 : 40;
        // Three 32-bit masks follow a 40-byte header. They push the pixels back: 14 + 40 + 12 = 66
        // for this format, against 14 + 40 + 4 * 200 = 854 for 200 palette entries.
        const std::uint32_t masksSize = format == BmpFormat::Bits16Rgb565 ? 12 : 0;
        const std::uint32_t offBits = 14 + infoSize + masksSize + 4 * palette.size();
        // Run-length bitmaps are stored from the bottom, so a top-down request has no effect on
        // them and the height stays positive.
        const bool storedTopDown = c.topDown && !runLength;
        EXPECT_EQ(h.file.type, 0x4D42);
        EXPECT_EQ(h.file.fileSize, file.size());
        EXPECT_EQ(h.file.reserved1, 0);
        EXPECT_EQ(h.file.reserved2, 0);
        EXPECT_EQ(h.file.pixelOffset, offBits);
        EXPECT_EQ(h.info.headerSize, infoSize);
        EXPECT_EQ(h.info.width, picture.width);
        EXPECT_EQ(h.info.height, storedTopDown ? -picture.height : picture.height);
        EXPECT_EQ(h.info.planes, 1);
        EXPECT_EQ(h.info.bitCount, bits);
        // The stored codes are 3 for bit fields, 1 for RLE8, 2 for RLE4 and 0 for plain rows.
        EXPECT_EQ(h.info.compression, keepsAlpha                          ? 3u
                                      : format == BmpFormat::Bits16Rgb565 ? 3u
                                      : format == BmpFormat::Bits8Rle     ? 1u
                                      : format == BmpFormat::Bits4Rle     ? 2u
                                                                          : 0u);
        EXPECT_EQ(h.info.imageSize, file.size() - offBits);
        if (!runLength) {
            // Rows are padded to whole 32-bit units: 29 pixels of 4 bits are 116 bits, (116 + 31)
            // / 32 = 4 units, 16 bytes. Run-length rows vary with their content and have no such
            // formula.
            EXPECT_EQ(h.info.imageSize, (picture.width * bits + 31) / 32 * 4 *
                                            static_cast<std::uint32_t>(picture.height));
        }
        EXPECT_EQ(h.info.xPixelsPerMetre, kXPels);
        EXPECT_EQ(h.info.yPixelsPerMetre, kYPels);
        // The source table is looked at only for Whole, where the target is sure to have one.
        const bool wholeSource = c.source == Palette::Whole &&
                                 static_cast<int>(target.sourcePalette->entries.size()) <= capacity;
        EXPECT_EQ(h.info.coloursUsed,
                  wholeSource ? target.sourcePalette->coloursUsed : palette.size());
        EXPECT_EQ(h.info.coloursImportant, 0u);
        if (format == BmpFormat::Bits16Rgb565) {
            EXPECT_EQ(h.masks, (std::vector<std::uint32_t>{0xF800, 0x07E0, 0x001F}));
        }
        EXPECT_EQ(h.palette, palette); // each entry's fourth byte 0
        EXPECT_LE(palette.size(), static_cast<std::size_t>(capacity));
        EXPECT_EQ(writer.paletteFromSource(), c.source != Palette::None);

        std::vector<std::uint32_t> pixels = picture.rgb();
        // Sixteen bits cannot hold the full colours, so the expected pixels are first brought to
        // what a reader gets back from the shortened channels.
        if (bits == 16) {
            for (std::uint32_t& p : pixels) {
                p = SixteenBitReading(p, format == BmpFormat::Bits16Rgb565);
            }
        }
        const BmpImage read = LoadBytes(file);
        ASSERT_TRUE(read.hasImage());
        EXPECT_EQ(read.hasAlpha(), keepsAlpha);
        if (c.quantize) {
            // Each pixel one of the entries, and as close as a few thousand colours in 2, 16 or
            // 256 can be.
            const std::vector<std::uint32_t> back = AllPixels(read);
            const std::set<std::uint32_t> entries(palette.begin(), palette.end());
            double squares = 0;
            for (std::size_t i = 0; i < back.size(); ++i) {
                EXPECT_TRUE(entries.count(back[i])) << i;
                for (const int shift : {0, 8, 16}) {
                    const int d = static_cast<int>((back[i] >> shift) & 255) -
                                  static_cast<int>((pixels[i] >> shift) & 255);
                    squares += d * d;
                }
            }
            // The root of the mean squared difference per channel, hence three times the pixel
            // count. The limit tightens as the palette grows.
            EXPECT_LT(std::sqrt(squares / (3.0 * static_cast<double>(back.size()))),
                      capacity == 2    ? 140
                      : capacity == 16 ? 75
                                       : 35);
            // The original colours are no longer in the file, so the other programs are compared
            // with what Tavrio read from it.
            pixels = back;
        } else {
            EXPECT_EQ(AllPixels(read), pixels);
        }
        if (keepsAlpha) {
            for (std::int32_t y = 0; y < picture.height; ++y) {
                for (std::int32_t x = 0; x < picture.width; ++x) {
                    // The picture's rows count from the top and are asked for here as height - 1 -
                    // y, so its first row is the last one of the image read. Byte 3 of a pixel is
                    // its alpha.
                    ASSERT_EQ(read.pixelAddress(x, picture.height - 1 - y)[3],
                              picture.at(x, y) >> 24);
                }
            }
        }
        written.push_back(folder.write(c.name + ".bmp", file));
        expected.push_back(pixels);
    }

    // The skip comes after Tavrio's own checks, so those run on machines without the other
    // programs too.
    if (!PeersPresent()) {
        GTEST_SKIP() << "needs ImageMagick (/usr/bin/convert) and python3-pil";
    }
    // Pillow and ImageMagick widen 5 and 6 bits their own ways, by a level or two.
    const int tolerance = bits == 16 ? 4 : 0;
    for (const auto& readings : {PillowReadings(written), ImageMagickReadings(written)}) {
        for (std::size_t f = 0; f < written.size(); ++f) {
            SCOPED_TRACE(written[f].filename().string());
            // Stops before the loop below could index past a shorter reading. Only the three
            // colour channels are compared there, not alpha.
            ASSERT_EQ(readings[f].size(), expected[f].size());
            for (std::size_t i = 0; i < expected[f].size(); ++i) {
                for (const int shift : {0, 8, 16}) {
                    ASSERT_NEAR(static_cast<int>((readings[f][i] >> shift) & 255),
                                static_cast<int>((expected[f][i] >> shift) & 255), tolerance)
                        << "pixel " << i;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, FormatTable, testing::ValuesIn(kBmpFormats),
                         [](const auto& info) {
                             std::string name(BmpFormatName(info.param));
                             // Test names may hold only letters, digits and underscores, so the
                             // hyphens have to go.
                             std::replace(name.begin(), name.end(), '-', '_');
                             return "Bits" + name;
                         });

} // namespace
