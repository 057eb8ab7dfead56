// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The format of the file a picture came from, as the target that writes it again: over every
// kind of source the reader takes, what is kept exactly and what becomes the nearest format.
#include "SameFormat.h"

#include "BmpFileRows.h"
#include "TempFolder.h"
#include "WriterTestSupport.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>

namespace {

// A table of BMP sources drives two parameterised tests. SourceBytes turns an entry into a file in
// memory, a BmpFile reads it and SameFormatOf derives the writing target from that reader. The
// first test compares the target with what the entry expects, and the second writes the picture
// with it, then compares pixels and stored headers with the source. The NamedFormat tests at the
// end reuse two entries, for a format chosen by the caller and for a table changed by an
// inversion.
constexpr std::int32_t kWidth = 5;
// The run-length pixels in RunLengthLayout are encoded by hand for 5 by 3, so a change of either
// size has to be made there too.
constexpr std::int32_t kHeight = 3;

// The table fills this with designated initialisers, which C++ wants in the order of declaration,
// so a member moved here breaks the entries below.
struct SourceKind {
    const char* name;
    BmpLayout layout;     // the pixels are filled in by the test unless given
    bool topDown = false; // stored with a negative height
    BmpFormat format;     // what SameFormatOf gives
    // When false, the second test leaves out the comparison of bit count, compression and masks
    // with the source.
    bool exact = true;    // with no reason
    // Apart from topDown because the two can differ: Rle4TopDown is read from a top-down file and
    // written bottom-up.
    bool writtenTopDown = false;
    // Can be less than the table in layout: a 4-bit file with 256 entries keeps the first 16.
    std::size_t paletteEntries = 0; // of the source palette given; 0: none
    // 0 does not mean that there is no table: EightBitsAfterAV5Header expects 40 entries with a 0
    // here.
    std::uint32_t coloursUsed = 0;
};

// Red falls while blue rises and green is half of red, so an entry whose channels were swapped
// would not compare equal. Up to 256 entries are all different.
std::vector<std::uint32_t> Greys(int count) {
    std::vector<std::uint32_t> table;
    for (int i = 0; i < count; ++i) {
        // With a count of 4, v is 255, 170, 85 and 0, which gives 0xFF7F00, 0xAA5555, 0x552AAA and
        // 0x0000FF. The max keeps a count of 1 from dividing by zero.
        const std::uint32_t v = static_cast<std::uint32_t>(255 - i * 255 / std::max(1, count - 1));
        table.push_back((v << 16) | ((v / 2) << 8) | (255 - v));
    }
    return table;
}

// Rows of indices below entries, packed at bits a pixel, or of bytes that vary, at the other
// depths.
Bytes FilledRows(int bits, std::size_t entries) {
    std::vector<Bytes> rows;
    for (std::int32_t y = 0; y < kHeight; ++y) {
        // Rounded up to whole bytes: five pixels take 1 byte at 1 bit, 3 bytes at 4 bits and 15 at
        // 24 bits.
        Bytes row((static_cast<std::size_t>(kWidth) * bits + 7) / 8);
        for (std::int32_t x = 0; x < kWidth; ++x) {
            if (bits <= 8) {
                // The largest sum is 4 + 3 * 2 = 10, so an index fits in 4 bits even when entries
                // is 256. A larger picture would lose that and spill into the neighbouring pixel.
                const auto index = static_cast<std::uint8_t>((x + 3 * y) % entries);
                // The leftmost pixel takes the high bits: at 2 bits, x = 0 shifts by 6 and x = 3
                // by 0.
                const int shift = 8 - bits - (x * bits) % 8;
                // Several pixels share a byte, so each is or-ed into a row that starts as zeros.
                row[static_cast<std::size_t>(x * bits / 8)] |=
                    static_cast<std::uint8_t>(index << shift);
            }
        }
        // The fourth byte of a 32-bit pixel varies as well, so the kinds without an alpha mask are
        // tried with fourth bytes that are not simply zero.
        if (bits > 8) {
            for (std::size_t i = 0; i < row.size(); ++i) {
                row[i] = static_cast<std::uint8_t>(i * 53 + static_cast<std::size_t>(y) * 29 + 7);
            }
        }
        rows.push_back(row);
    }
    return PaddedRows(rows);
}

// The pixels stay empty, which is the sign for SourceBytes to fill them in.
BmpLayout Layout(std::uint16_t bits, std::uint32_t compression = kCompressionRgb,
                 std::vector<std::uint32_t> palette = {}) {
    BmpLayout layout;
    layout.width = kWidth;
    layout.height = kHeight;
    layout.bitCount = bits;
    layout.compression = compression;
    layout.palette = std::move(palette);
    return layout;
}

// The masks and the header size go together: the table gives three masks with a 40-byte header,
// which come after it, and four with 108 or 124, where the header has fields for them.
BmpLayout WithMasks(BmpLayout layout, std::vector<std::uint32_t> masks,
                    std::uint32_t infoSize = 40) {
    layout.masks = std::move(masks);
    layout.infoSize = infoSize;
    return layout;
}

BmpLayout WithInfoSize(BmpLayout layout, std::uint32_t infoSize) {
    layout.infoSize = infoSize;
    return layout;
}

BmpLayout WithColoursUsed(BmpLayout layout, std::uint32_t used) {
    layout.clrUsed = used;
    return layout;
}

BmpLayout WithResolution(BmpLayout layout, std::int32_t x, std::int32_t y) {
    layout.xPelsPerMeter = x;
    layout.yPelsPerMeter = y;
    return layout;
}

// Three rows of encoded runs, the last with an end of bitmap.
BmpLayout RunLengthLayout(std::uint16_t bits, std::uint32_t compression) {
    BmpLayout layout = Layout(bits, compression, Greys(bits == 8 ? 200 : 16));
    // Pairs of a count and a value, where 0, 0 ends a row: five pixels, then 3 + 2, then five. At
    // 8 bits the values are the indices 1, 35, 69 and 7, below the 200 entries. At 4 bits each
    // value holds two indices that alternate, so 3, 0x23 gives 2, 3, 2.
    layout.pixels = {5, 0x01, 0, 0, 3, 0x23, 2, 0x45, 0, 0, 5, 0x07, 0, 1};
    return layout;
}

// The NamedFormat tests pick entries 2 and 4 by position, so new kinds go after those or the
// numbers there must change. An inexact kind need not lose colours: Sixteen555BitFields has the
// channels of plain 16 bits and differs only in storing them as masks.
const SourceKind kKinds[] = {
    {.name = "OneBit",
     .layout = Layout(1, kCompressionRgb, Greys(2)),
     .format = BmpFormat::Bits1,
     .paletteEntries = 2},
    {.name = "TwoBits",
     .layout = Layout(2, kCompressionRgb, Greys(4)),
     .format = BmpFormat::Bits4,
     .exact = false,
     .paletteEntries = 4},
    {.name = "FourBitsTwelveEntries",
     .layout = WithColoursUsed(Layout(4, kCompressionRgb, Greys(12)), 12),
     .format = BmpFormat::Bits4,
     .paletteEntries = 12,
     .coloursUsed = 12},
    {.name = "FourBitsWithATableOf256",
     .layout = WithColoursUsed(Layout(4, kCompressionRgb, Greys(256)), 256),
     .format = BmpFormat::Bits4,
     .exact = false,
     .paletteEntries = 16,
     .coloursUsed = 16},
    {.name = "EightBitsTopDown",
     .layout = WithResolution(Layout(8, kCompressionRgb, Greys(256)), 0, 11811),
     .topDown = true,
     .format = BmpFormat::Bits8,
     .writtenTopDown = true,
     .paletteEntries = 256},
    {.name = "EightBitsAfterAV5Header",
     .layout = WithInfoSize(Layout(8, kCompressionRgb, Greys(40)), 124),
     .format = BmpFormat::Bits8,
     .paletteEntries = 40},
    {.name = "EightBitsOs2",
     .layout = WithInfoSize(Layout(8, kCompressionRgb, Greys(256)), 12),
     .format = BmpFormat::Bits8,
     .exact = false,
     .paletteEntries = 256},
    {.name = "Rle8",
     .layout = WithColoursUsed(RunLengthLayout(8, kCompressionRle8), 200),
     .format = BmpFormat::Bits8Rle,
     .paletteEntries = 200,
     .coloursUsed = 200},
    {.name = "Rle4",
     .layout = RunLengthLayout(4, kCompressionRle4),
     .format = BmpFormat::Bits4Rle,
     .paletteEntries = 16},
    {.name = "Rle4TopDown",
     .layout = RunLengthLayout(4, kCompressionRle4),
     .topDown = true,
     .format = BmpFormat::Bits4Rle,
     .exact = false,
     .paletteEntries = 16},
    {.name = "Sixteen555", .layout = Layout(16), .format = BmpFormat::Bits16},
    {.name = "Sixteen555TopDown",
     .layout = Layout(16),
     .topDown = true,
     .format = BmpFormat::Bits16,
     .writtenTopDown = true},
    {.name = "Sixteen565",
     .layout = WithMasks(Layout(16, kCompressionBitFields), {0xF800, 0x07E0, 0x001F}),
     .format = BmpFormat::Bits16Rgb565},
    {.name = "Sixteen555BitFields",
     .layout = WithMasks(Layout(16, kCompressionBitFields), {0x7C00, 0x03E0, 0x001F}),
     .format = BmpFormat::Bits16,
     .exact = false},
    {.name = "Sixteen444",
     .layout = WithMasks(Layout(16, kCompressionBitFields), {0x0F00, 0x00F0, 0x000F}),
     .format = BmpFormat::Bits24,
     .exact = false},
    {.name = "Sixteen4444WithAlpha",
     .layout = WithMasks(Layout(16, kCompressionBitFields), {0x0F00, 0x00F0, 0x000F, 0xF000}, 108),
     .format = BmpFormat::Bits32,
     .exact = false},
    {.name = "SixteenTenBitsRed",
     .layout = WithMasks(Layout(16, kCompressionBitFields), {0xFFC0, 0x0038, 0x0007}),
     .format = BmpFormat::Bits24,
     .exact = false},
    {.name = "TwentyFour",
     .layout = WithResolution(Layout(24), 3937, 3937),
     .format = BmpFormat::Bits24},
    {.name = "TwentyFourTopDown",
     .layout = Layout(24),
     .topDown = true,
     .format = BmpFormat::Bits24,
     .writtenTopDown = true},
    {.name = "ThirtyTwo", .layout = Layout(32), .format = BmpFormat::Bits32},
    {.name = "ThirtyTwoWithAlpha",
     .layout = WithMasks(Layout(32, kCompressionBitFields),
                         {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000}, 124),
     .format = BmpFormat::Bits32},
    {.name = "ThirtyTwoBitFieldsWithoutAlpha",
     .layout = WithMasks(Layout(32, kCompressionBitFields), {0x00FF0000, 0x0000FF00, 0x000000FF}),
     .format = BmpFormat::Bits32,
     .exact = false},
    {.name = "ThirtyTwoTenBitsAChannel",
     .layout = WithMasks(Layout(32, kCompressionBitFields), {0x3FF00000, 0x000FFC00, 0x000003FF}),
     .format = BmpFormat::Bits32,
     .exact = false},
    {.name = "ThirtyTwoRgba",
     .layout = WithMasks(Layout(32, kCompressionBitFields),
                         {0xFF000000, 0x00FF0000, 0x0000FF00, 0x000000FF}, 108),
     .format = BmpFormat::Bits32,
     .exact = false},
};

Bytes SourceBytes(const SourceKind& kind) {
    BmpLayout layout = kind.layout;
    // The run-length kinds bring their own encoded pixels, which must not be replaced by plain
    // rows.
    if (layout.pixels.empty()) {
        // FilledRows divides by the number of entries at 8 bits and below, so a layout without a
        // table passes 1 and not 0.
        layout.pixels =
            FilledRows(layout.bitCount, std::max<std::size_t>(1, layout.palette.size()));
    }
    // Only the sign of the height changes. The rows are stored in the same order, so a top-down
    // source shows the bottom-up picture upside down.
    if (kind.topDown) {
        layout.height = -layout.height;
    }
    return BuildBmp(layout);
}

// What the file's header says: an OS/2 1.x header has no resolution fields.
std::pair<std::int32_t, std::int32_t> Resolution(const SourceKind& kind) {
    if (kind.layout.infoSize == kCoreHeaderSize) {
        return {0, 0};
    }
    return {kind.layout.xPelsPerMeter, kind.layout.yPelsPerMeter};
}

class SameFormatOfSource : public testing::TestWithParam<SourceKind> {};

TEST_P(SameFormatOfSource, IsTheFileOwnFormatOrTheNearestWithAReason) {
    const SourceKind& kind = GetParam();
    const Bytes source = SourceBytes(kind);
    BmpFile reader(ToBlock(source));
    ASSERT_TRUE(reader.isLoaded()) << reader.refusal();
    const SameFormat same = SameFormatOf(reader);
    const BmpTarget& target = same.target;
    // Names are compared, so a failure prints the format and not a bare number.
    EXPECT_EQ(BmpFormatName(target.format), BmpFormatName(kind.format));
    EXPECT_EQ(same.notExactly.empty(), kind.exact) << same.notExactly;
    EXPECT_EQ(target.topDown, kind.writtenTopDown);
    EXPECT_EQ(target.xPelsPerMeter, Resolution(kind).first);
    EXPECT_EQ(target.yPelsPerMeter, Resolution(kind).second);
    EXPECT_EQ(target.sourceEntries, SourceEntries::Whole);
    EXPECT_FALSE(target.quantize);
    // Has to stop the test on a mismatch only; the kinds without a table pass here and skip the
    // block below.
    ASSERT_EQ(target.sourcePalette.has_value(), kind.paletteEntries > 0);
    if (target.sourcePalette) {
        // The expected table is the front part of the one given, in the same order, since the
        // pixels' indices refer to it.
        const std::vector<std::uint32_t> expected(
            kind.layout.palette.begin(),
            kind.layout.palette.begin() + static_cast<std::ptrdiff_t>(kind.paletteEntries));
        EXPECT_EQ(target.sourcePalette->entries, expected);
        EXPECT_EQ(target.sourcePalette->coloursUsed, kind.coloursUsed);
    }
}

// Written with that target from the file's own rows, the picture reads back the same, and where
// the format is the file's own, with the same bits, compression, row order and colour table.
TEST_P(SameFormatOfSource, WritesThePictureBackInThatFormat) {
    const SourceKind& kind = GetParam();
    const TempFolder folder;
    const Bytes source = SourceBytes(kind);
    // Here the source is read from a file and not from memory. The folder is declared before the
    // reader and so outlives it.
    const auto path = folder.write("source.bmp", source);
    BmpFile reader(path, BmpFile::Reading::Bands);
    ASSERT_TRUE(reader.isLoaded()) << reader.refusal();
    const SameFormat same = SameFormatOf(reader);
    BmpFileRows rows(reader);
    const Bytes written = WriteBmp(same.target, rows);
    // WriteBmp gives no bytes for a refusal or for chunks that do not add up, and then there are
    // no headers to look at.
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(AllPixels(LoadBytes(written)), AllPixels(LoadBytes(source)));
    const StoredHeaders h = ReadStoredHeaders(written);
    EXPECT_EQ(h.info.xPixelsPerMetre, Resolution(kind).first);
    EXPECT_EQ(h.info.yPixelsPerMetre, Resolution(kind).second);
    EXPECT_EQ(h.info.height < 0, kind.writtenTopDown);
    std::vector<std::uint32_t> palette = kind.layout.palette;
    // Cuts 256 entries to 16 for the oversized 4-bit table and leaves none for the kinds without
    // one. ReadStoredHeaders takes everything up to the pixels as entries, so surplus ones would
    // show.
    palette.resize(kind.paletteEntries);
    EXPECT_EQ(h.palette, palette);
    // A count the source stored is kept, as 12 is. Otherwise a full table is written as 0, as with
    // 256 entries at 8 bits, and a shorter one by its size, as with 40.
    EXPECT_EQ(h.info.coloursUsed, kind.coloursUsed != 0 ? kind.coloursUsed
                                  : palette.size() == (std::size_t{1} << BitsPerPixel(kind.format))
                                      ? 0
                                      : palette.size());
    if (kind.exact) {
        const StoredHeaders s = ReadStoredHeaders(source);
        EXPECT_EQ(h.info.bitCount, s.info.bitCount);
        EXPECT_EQ(h.info.compression, s.info.compression);
        // For ThirtyTwoWithAlpha both lists must be empty, as ReadStoredHeaders collects masks
        // only after a 40-byte header; a file written with the short header would fail here.
        EXPECT_EQ(h.masks, std::vector<std::uint32_t>(
                               s.masks.begin(),
                               s.masks.begin() + std::min<std::ptrdiff_t>(3, s.masks.size())));
    }
}

// The names become part of the test names, so each must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, SameFormatOfSource, testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NamedFormat, CarriesTheResolutionAndTheTableOfWhichOnlyTheColoursUsedAreWritten) {
    const SourceKind& kind = kKinds[4]; // 8 bits, top-down, a resolution of its own
    BmpFile reader(ToBlock(SourceBytes(kind)));
    ASSERT_TRUE(reader.isLoaded());
    for (const BmpFormat format : kBmpFormats) {
        SCOPED_TRACE(BmpFormatName(format));
        const BmpTarget target = NamedFormatOf(format, reader);
        EXPECT_EQ(target.format, format);
        EXPECT_EQ(target.xPelsPerMeter, 0);
        EXPECT_EQ(target.yPelsPerMeter, 11811);
        // A named format takes the resolution but not the row order: this source is top-down.
        EXPECT_FALSE(target.topDown);
        EXPECT_EQ(target.sourceEntries, SourceEntries::UsedOnly);
        EXPECT_EQ(target.sourcePalette.has_value(), PaletteCapacity(format) > 0);
    }
}

TEST(NamedFormat, AfterAnInversionTheTableIsInvertedInPlace) {
    BmpTarget target = SameFormatOf(BmpFile(ToBlock(SourceBytes(kKinds[2])))).target;
    // Only the red bits are set in the mask, so the first entry, 0xFF7F00, becomes 0x007F00.
    const BmpTarget inverted = AfterInversion(target, 0x00FF0000);
    ASSERT_TRUE(inverted.sourcePalette);
    ASSERT_EQ(inverted.sourcePalette->entries.size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) {
        // Entry i stays at place i, so pixels that hold indices need no change.
        EXPECT_EQ(inverted.sourcePalette->entries[i], target.sourcePalette->entries[i] ^ 0xFF0000);
    }
    EXPECT_EQ(inverted.sourcePalette->coloursUsed, 12u);
}

} // namespace
