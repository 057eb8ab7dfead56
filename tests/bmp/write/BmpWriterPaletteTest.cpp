// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The palette written from the colour table of the file a picture came from, after the edits
// that keep its colours (flips) and those that invert them.
#include "BmpWriter.h"
#include "InvertedPalette.h"
#include "WriterTestSupport.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// A sprite whose table matters: 12 entries, index 11 the "transparent" one, entries 3 and 7
// unused; each row a mix of the used ones.
const std::vector<Colour> kTable = {0x000000, 0xFFFFFF, 0x7F0000, 0x00FF00, 0x0000FF, 0x808000,
                                    0x008080, 0x123456, 0xFEDCBA, 0x404040, 0xC0C0C0, 0xFF00FF};

// Runs of three pixels step through the ten used entries, and each row starts two entries further
// on. With 29 columns x / 3 goes from 0 to 9, so each row holds all ten colours, the last run
// being two pixels wide.
WriterPicture Sprite() {
    WriterPicture picture(29, 13, FourthByte::Padding);
    const int used[] = {0, 1, 2, 4, 5, 6, 8, 9, 10, 11};
    for (std::int32_t y = 0; y < picture.height; ++y) {
        for (std::int32_t x = 0; x < picture.width; ++x) {
            picture.set(x, y, kTable[static_cast<std::size_t>(used[(x / 3 + y * 2) % 10])]);
        }
    }
    return picture;
}

// Turns the picture over in both directions at once: pixel (0, 0) of the sprite lands at (28, 12).
// It writes into a copy, since reading and writing the same picture would overwrite pixels still
// to be moved.
WriterPicture Flipped(const WriterPicture& picture) {
    WriterPicture flipped = picture;
    for (std::int32_t y = 0; y < picture.height; ++y) {
        for (std::int32_t x = 0; x < picture.width; ++x) {
            flipped.set(picture.width - 1 - x, picture.height - 1 - y, picture.at(x, y));
        }
    }
    return flipped;
}

// The pixel data of a written file, after its headers.
Bytes PixelData(const Bytes& file) {
    // Starts at the offset the file header gives, so the result includes the padding of the rows
    // and depends on valid headers.
    return {file.begin() + ReadStoredHeaders(file).file.pixelOffset, file.end()};
}

Bytes Write(const WriterPicture& picture, const BmpTarget& target) {
    RowsInMemory rows = picture.rows();
    return WriteBmp(target, rows);
}

// A flip moves pixels but leaves the set of colours alone, so both files must carry the same
// palette and count, whichever part of the table is kept. The flipped file is then read back to
// show that its indices still point at the right entries.
TEST(SourcePalette, AFlipWritesTheSameTableAndAPictureReadBackFlipped) {
    for (const SourceEntries kept : {SourceEntries::Whole, SourceEntries::UsedOnly}) {
        for (const BmpFormat format : {BmpFormat::Bits4, BmpFormat::Bits8Rle, BmpFormat::Bits8}) {
            SCOPED_TRACE(std::string(BmpFormatName(format)) +
                         (kept == SourceEntries::Whole ? " whole" : " used only"));
            const BmpTarget target{.format = format,
                                   .sourcePalette = SourcePalette{kTable, 12},
                                   .sourceEntries = kept};
            const Bytes before = Write(Sprite(), target);
            const Bytes after = Write(Flipped(Sprite()), target);
            ASSERT_FALSE(before.empty());
            const StoredHeaders h = ReadStoredHeaders(before);
            EXPECT_EQ(h.palette, ReadStoredHeaders(after).palette);
            EXPECT_EQ(h.info.coloursUsed, ReadStoredHeaders(after).info.coloursUsed);
            std::vector<std::uint32_t> expected = kTable;
            if (kept == SourceEntries::UsedOnly) {
                // The later entry is erased first; the other way round, entry 7 would already have
                // moved to position 6.
                expected.erase(expected.begin() + 7); // the unused entries, in the table's order
                expected.erase(expected.begin() + 3);
            }
            EXPECT_EQ(h.palette, expected);
            EXPECT_EQ(AllPixels(LoadBytes(after)), Flipped(Sprite()).rgb());
        }
    }
}

// Inverting both the pixels and the table leaves each pixel at the same position in the table, so
// the stored indices must not change, only the palette. The last part shows what happens when the
// table is left behind.
TEST(SourcePalette, AnInvertedPictureWithTheInvertedTableKeepsEveryIndex) {
    // Red and blue inverted, as two of the window's commands do; the mask as EditSet keeps it.
    const std::uint32_t mask = 0x00FF00FF;
    WriterPicture inverted = Sprite();
    for (std::int32_t y = 0; y < inverted.height; ++y) {
        for (std::int32_t x = 0; x < inverted.width; ++x) {
            // Entry 2, 0x7F0000, becomes 0x8000FF: red and blue are flipped and green stays.
            inverted.set(x, y, inverted.at(x, y) ^ mask);
        }
    }
    // The mask is passed with its top byte set as well, to check that InvertedPalette changes only
    // the colour bytes.
    const std::vector<Colour> invertedTable = InvertedPalette(kTable, mask | 0xFF000000u);
    ASSERT_EQ(invertedTable.size(), kTable.size());
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        EXPECT_EQ(invertedTable[i], kTable[i] ^ mask); // the fourth byte stays
    }
    for (const BmpFormat format : {BmpFormat::Bits8, BmpFormat::Bits4Rle}) {
        const Bytes original = Write(Sprite(), {.format = format,
                                                .sourcePalette = SourcePalette{kTable, 12},
                                                .sourceEntries = SourceEntries::Whole});
        const Bytes edited = Write(inverted, {.format = format,
                                              .sourcePalette = SourcePalette{invertedTable, 12},
                                              .sourceEntries = SourceEntries::Whole});
        ASSERT_FALSE(edited.empty());
        // Indices depend on the position in the table and not on the colour there, so the pixel
        // bytes match, in the run-length format as well.
        EXPECT_EQ(PixelData(edited), PixelData(original));
        EXPECT_EQ(ReadStoredHeaders(edited).palette, invertedTable);
        EXPECT_EQ(AllPixels(LoadBytes(edited)), inverted.rgb());
        // The table not inverted does not hold the inverted colours: ascending ones instead.
        RowsInMemory rows = inverted.rows();
        BmpWriter stale({.format = format,
                         .sourcePalette = SourcePalette{kTable, 12},
                         .sourceEntries = SourceEntries::Whole},
                        rows);
        // Some inverted colours are in the old table, such as black turned into 0xFF00FF, but
        // 0x8000FF is not. One missing colour is enough for the writer to give up the source
        // table.
        EXPECT_FALSE(stale.paletteFromSource());
        const auto& palette = stale.layout().palette;
        EXPECT_TRUE(std::is_sorted(palette.begin(), palette.end()));
    }
}

// A count of 0 in a BMP header means as many entries as the bit depth allows. It may therefore be
// kept for a full table, while a shorter one must state its real length, or a reader would take
// pixel data for palette entries.
TEST(SourcePalette, TheWholeTableKeepsTheFilesCountOfColoursWhereItSaysWhatTheTableHolds) {
    // Here entries is the real length of the table, fileSays the count its source header gave, and
    // written the count expected in the new file.
    struct Case {
        std::string name;
        BmpFormat format;
        std::size_t entries;
        std::uint32_t fileSays;
        std::uint32_t written;
    };
    // With 256 entries at 8 bits both 0 and 256 are true and are kept. Twelve entries at 8 bits
    // cannot say 0, which would mean 256, and 14 claimed for 12 is brought down to 12.
    for (const Case& c : {Case{"Full8BitTableSaysNone", BmpFormat::Bits8, 256, 0, 0},
                          Case{"Full8BitTableSaysAll", BmpFormat::Bits8, 256, 256, 256},
                          Case{"Full4BitTableSaysNone", BmpFormat::Bits4Rle, 16, 0, 0},
                          Case{"ShortTableSaysItsLength", BmpFormat::Bits8Rle, 12, 12, 12},
                          Case{"ShortTableSaysNone", BmpFormat::Bits8, 12, 0, 12},
                          Case{"TableSaysMoreThanItHas", BmpFormat::Bits4, 12, 14, 12},
                          Case{"TwoEntriesSayNone", BmpFormat::Bits1, 2, 0, 0}}) {
        SCOPED_TRACE(c.name);
        std::vector<Colour> table;
        for (std::size_t i = 0; i < c.entries; ++i) {
            // The first twelve entries come from the sprite's table and longer tables are filled
            // up with generated colours. The two-entry case gets just black and white.
            table.push_back(i < kTable.size() ? kTable[i]
                                              : Distinct(static_cast<std::uint32_t>(i)));
        }
        // One row of entry 0 and one of entry 1, so the picture fits even the two-entry table and
        // the larger tables are mostly unused entries that Whole must keep.
        WriterPicture picture(5, 2, FourthByte::Padding);
        for (std::int32_t x = 0; x < 5; ++x) {
            picture.set(x, 0, table[0]);
            picture.set(x, 1, table[1]);
        }
        const Bytes file = Write(picture, {.format = c.format,
                                           .sourcePalette = SourcePalette{table, c.fileSays},
                                           .sourceEntries = SourceEntries::Whole});
        const StoredHeaders h = ReadStoredHeaders(file);
        // The full length must be read back even where the stored count is 0.
        EXPECT_EQ(h.palette.size(), c.entries);
        EXPECT_EQ(h.info.coloursUsed, c.written);
        EXPECT_EQ(AllPixels(LoadBytes(file)), picture.rgb());
    }
}

// Pixel 2 has the colour of entries 0 and 2 and must be stored as 0, giving 0, 1, 0, 3. The
// repeated entry still stays in the palette, as removing it would shift entry 3.
TEST(SourcePalette, ATableThatRepeatsAColourGivesItsFirstEntry) {
    const std::vector<Colour> table = {0x112233, 0x445566, 0x112233, 0x778899};
    WriterPicture picture(4, 1, FourthByte::Padding);
    for (std::int32_t x = 0; x < 4; ++x) {
        picture.set(x, 0, table[static_cast<std::size_t>(x)]);
    }
    const Bytes file = Write(picture, {.format = BmpFormat::Bits8,
                                       .sourcePalette = SourcePalette{table, 4},
                                       .sourceEntries = SourceEntries::Whole});
    // Four pixels of one byte each fill a 32-bit unit, so there is no padding to allow for.
    EXPECT_EQ(PixelData(file), (Bytes{0, 1, 0, 3}));
    EXPECT_EQ(ReadStoredHeaders(file).palette, table);
}

} // namespace
