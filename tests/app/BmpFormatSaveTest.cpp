// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Save bitmap in every BMP format, as the file was, with its questions about colours and
// transparency, and the file type remembered.
#include "AppFixture.h"
#include "BmpFixtures.h"
#include "ImageDocument.h"
#include "LittleEndian.h"
#include "MainWindow.h"

#include <cmath>

namespace fs = std::filesystem;

namespace {

using BmpFormatSave = AppFixture;

// The fields of a written file that tell its format, as stored.
struct StoredFormat {
    int bits = 0;
    std::uint32_t compression = 0;
    std::uint32_t coloursUsed = 0;
    std::int32_t xPelsPerMeter = 0;
    std::int32_t yPelsPerMeter = 0;
    std::vector<std::uint32_t> palette; // 0x00RRGGBB, entry 0 first
};

// Takes the fields straight from the file's bytes, not through BmpImage, so the header checks
// don't depend on the loader. A file too short for its headers gives the default values, and their
// 0 bits match no format expected in these tests.
StoredFormat ReadStoredFormat(const fs::path& path) {
    const Bytes file = ReadFile(path);
    // The 14-byte file header and the 40-byte info header make 54 bytes; the furthest field read
    // from them, coloursUsed, ends at byte 50.
    if (file.size() < 54) {
        return {};
    }
    StoredFormat stored{.bits = LoadU16(&file[28]),
                        .compression = LoadU32(&file[30]),
                        .coloursUsed = LoadU32(&file[46]),
                        .xPelsPerMeter = LoadI32(&file[38]),
                        .yPelsPerMeter = LoadI32(&file[42]),
                        .palette = {}};
    if (stored.bits <= 8) {
        // A stored count of 0 stands for a full table: 256 entries at 8 bits, 16 at 4 bits, 2 at 1
        // bit.
        const std::size_t entries =
            stored.coloursUsed != 0 ? stored.coloursUsed : 1u << stored.bits;
        // The table follows the info header, which begins at byte 14 with its own length: a
        // 40-byte header puts entry 0 at byte 54.
        const std::size_t start = 14 + LoadU32(&file[14]);
        // The second condition stops at the end of the file, so a table cut short gives fewer
        // entries than the header counts, never a read past the buffer.
        for (std::size_t i = 0; i < entries && start + 4 * i + 4 <= file.size(); ++i) {
            // An entry is stored as blue, green, red and a fourth byte. Loaded little-endian, the
            // colour lands in the low 24 bits, and the mask drops the fourth byte.
            stored.palette.push_back(LoadU32(&file[start + 4 * i]) & 0xFFFFFF);
        }
    }
    return stored;
}

// Eight colours, each channel 0 or 255, which every format holds exactly.
std::uint32_t Corner(std::int32_t x, std::int32_t y) {
    // Moves on by one along a row and by three from row to row, so a 7 x 5 picture holds all eight
    // values. At (2, 1) n is 5, bits 0 and 2, which gives 0xFF00FF.
    const int n = (x + 3 * y) % 8;
    return (n & 1 ? 0xFF0000u : 0) | (n & 2 ? 0x00FF00u : 0) | (n & 4 ? 0x0000FFu : 0);
}

std::uint32_t BlackOrWhite(std::int32_t x, std::int32_t y) {
    // Just two colours, for the 1-bit format: (1, 2) sums to 3 and is white, (1, 1) sums to 2 and
    // is black.
    return (x + y) % 3 == 0 ? 0xFFFFFFu : 0;
}

// Written in each format from the window and read back: the header's bits, compression and
// palette, the source's resolution, the pixels, and the title naming what was written.
TEST_F(BmpFormatSave, EachFileTypeWritesItsFormat) {
    struct Case {
        const char* type;
        // Every case but the 1-bit one keeps Corner, whose eight colours fit a 16-entry palette
        // but not one of two.
        std::uint32_t (*colour)(std::int32_t, std::int32_t) = Corner;
        int bits;
        // As the BMP header numbers them: 0 is uncompressed, 1 is RLE8, 2 is RLE4, and 3 is
        // uncompressed with channel masks, which is why the 5-6-5 case still expects "Not
        // compressed".
        std::uint32_t compression = 0;
        // The number of colours in the picture, not the most the format can hold: 8 for Corner
        // even at 8 bits. It stays 0 above 8 bits, where ReadStoredFormat leaves the palette
        // empty, so one size check serves all cases.
        std::uint32_t coloursUsed = 0;
        const wchar_t* traits;
    };
    // Each type is the beginning of a filter's text. The open bracket in "16-bit (" matters, as
    // "16-bit 5-6-5 (" begins with the same words.
    const Case cases[] = {
        {.type = "BMP image, 24-bit (", .bits = 24, .traits = L"24bpp | Not compressed"},
        {.type = "BMP image, 16-bit (", .bits = 16, .traits = L"16bpp | Not compressed"},
        {.type = "BMP image, 16-bit 5-6-5 (",
         .bits = 16,
         .compression = 3,
         .traits = L"16bpp | Not compressed"},
        {.type = "BMP image, 8-bit, 256 colours",
         .bits = 8,
         .coloursUsed = 8,
         .traits = L"8bpp | Not compressed"},
        {.type = "BMP image, 8-bit run-length",
         .bits = 8,
         .compression = 1,
         .coloursUsed = 8,
         .traits = L"8bpp | Compressed"},
        {.type = "BMP image, 4-bit, 16 colours",
         .bits = 4,
         .coloursUsed = 8,
         .traits = L"4bpp | Not compressed"},
        {.type = "BMP image, 4-bit run-length",
         .bits = 4,
         .compression = 2,
         .coloursUsed = 8,
         .traits = L"4bpp | Compressed"},
        {.type = "BMP image, 1-bit",
         .colour = BlackOrWhite,
         .bits = 1,
         .coloursUsed = 2,
         .traits = L"1bpp | Not compressed"},
        {.type = "BMP image, 32-bit", .bits = 32, .traits = L"32bpp | Not compressed"},
    };
    ASSERT_TRUE(start());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // After the turn the picture is 5 pixels wide, so the uncompressed rows below 32 bits need
        // padding to a multiple of four bytes: at 24 bits, 15 bytes become 16.
        ASSERT_TRUE(document().open(writeBmp("in.bmp", PictureOf(7, 5, c.colour)), "in.bmp"));
        run(Command::RotateClockwise); // the resolutions swap with the sides
        // The answers must be in place before the command runs, because the save asks for them
        // while it is running.
        m_prompts.fileTypeAnswers = {c.type};
        m_prompts.fileAnswers = {(m_folder / "out.bmp").wstring()};
        run(Command::SaveBitmap);
        const StoredFormat stored = ReadStoredFormat(m_folder / "out.bmp");
        EXPECT_EQ(stored.bits, c.bits);
        EXPECT_EQ(stored.compression, c.compression);
        EXPECT_EQ(stored.coloursUsed, c.coloursUsed);
        EXPECT_EQ(stored.palette.size(), c.coloursUsed);
        EXPECT_EQ(stored.xPelsPerMeter, 3780);
        EXPECT_EQ(stored.yPelsPerMeter, 2835);
        const BmpImage written = BmpImage::loadFromFile(m_folder / "out.bmp");
        ASSERT_TRUE(written.hasImage());
        // Equality can be exact even at 16 bits, since a channel of 0 or 255 is the lowest or
        // highest value in 5 or 6 bits as well.
        EXPECT_EQ(AllPixels(written), AllPixels(document().image()));
        const std::wstring indexed = c.bits <= 8 ? L"Indexed" : L"Not Indexed";
        EXPECT_EQ(windowTitle(), L"out.bmp[5x7 | " + std::wstring(c.traits) + L" | Not flipped | " +
                                     indexed + L"] - Tavrio");
        // The turn had changed the picture; a save in any of these formats, not only 32-bit,
        // counts as saving that change.
        EXPECT_FALSE(document().isModified());
        // Nothing clears these lists between cases, so a question or message in one case fails the
        // later ones too.
        EXPECT_TRUE(m_prompts.goAheadAsked.empty());
        EXPECT_TRUE(m_prompts.messages.empty());
        // Without this, a later case whose save wrote nothing would read the file of the case
        // before it.
        fs::remove(m_folder / "out.bmp");
    }
}

// Every entry of the palette differs, and the last, index 255, is used.
std::vector<std::uint32_t> FullPalette() {
    std::vector<std::uint32_t> palette;
    for (std::uint32_t i = 0; i < 256; ++i) {
        // Red alone makes each entry unique. Entry 3 is 0x03FC15: red 3, green 252, blue 21. Blue
        // wraps at 256, so entry 255 has 1785 & 0xFF = 249 and is 0xFF00F9.
        palette.push_back(i << 16 | (255 - i) << 8 | (i * 7 & 0xFF));
    }
    return palette;
}

// A 4 x 3 RLE8 file over FullPalette, index 255 at its top left.
Bytes Rle8With255() {
    // Each pair is a run length and an index; 0, 0 ends a row and 0, 1 ends the picture. Six of
    // the 256 entries are used (0, 3, 9, 17, 200 and 255), so a palette rebuilt from the pixels
    // would be far shorter than the file's.
    BmpLayout layout = Rle8Layout(4, 3, {2, 3,   2, 9, 0, 0,        // bottom row: 3 3 9 9
                                         4, 200, 0, 0,              // 200 200 200 200
                                         1, 255, 1, 0, 2, 17, 0, 0, // top row: 255 0 17 17
                                         0, 1});
    layout.palette = FullPalette();
    return BuildBmp(layout);
}

// The palette as a channel's inversion leaves it: each entry inverted in place.
std::vector<std::uint32_t> Inverted(std::vector<std::uint32_t> palette, std::uint32_t mask) {
    for (std::uint32_t& entry : palette) {
        // XOR with 0xFF turns a channel's value v into 255 - v, and a second XOR restores it. With
        // the mask 0xFF0000, 0x03FC15 becomes 0xFCFC15.
        entry ^= mask;
    }
    return palette;
}

// As the file was: an RLE8 file flipped comes back RLE8 with its palette entry for entry, the
// unused entries too; inverted, with each entry inverted in place; and the next save offers the
// same again.
TEST_F(BmpFormatSave, AsTheFileWasKeepsThePaletteEntryForEntry) {
    struct Case {
        const char* name;
        std::vector<Command> edits;
        std::vector<std::uint32_t> palette;
    };
    // Flips and turns move pixels only, so the palette must come back untouched. In the last case
    // the two green inversions cancel out and the blue one alone remains, hence the mask 0x0000FF.
    const Case cases[] = {
        {.name = "flipped", .edits = {Command::FlipX}, .palette = FullPalette()},
        {.name = "turned", .edits = {Command::RotateClockwise}, .palette = FullPalette()},
        {.name = "inverted",
         .edits = {Command::InvertRed, Command::FlipY},
         .palette = Inverted(FullPalette(), 0xFF0000)},
        {.name = "inverted twice and once",
         .edits = {Command::InvertGreen, Command::InvertBlue, Command::InvertGreen},
         .palette = Inverted(FullPalette(), 0x0000FF)},
    };
    ASSERT_TRUE(start());
    const QString sameType = "BMP image, as the file was (8-bit run-length) (*.bmp *.BMP)";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(document().open(writeBmp("sprite.bmp", Rle8With255()), "sprite.bmp"));
        for (const Command edit : c.edits) {
            run(edit);
        }
        // With the list emptied, request 0 is this case's first save and request 1 its second.
        m_prompts.fileRequests.clear();
        m_prompts.fileTypeAnswers = {"BMP image, as the file was"};
        const fs::path same = m_folder / (std::string(c.name) + ".bmp");
        const fs::path again = m_folder / (std::string(c.name) + "-again.bmp");
        m_prompts.fileAnswers = {same.wstring()};
        run(Command::SaveBitmap);
        ASSERT_EQ(m_prompts.fileRequests.size(), 1u);
        // Nine named formats, the file's own and PNG.
        EXPECT_EQ(m_prompts.fileRequests[0].filters.size(), 11);
        EXPECT_TRUE(m_prompts.fileRequests[0].filters.contains(sameType));
        const StoredFormat stored = ReadStoredFormat(same);
        EXPECT_EQ(stored.bits, 8);
        EXPECT_EQ(stored.compression, 1u);
        // Compares all 256 entries in order, so a writer that dropped unused entries or sorted the
        // table would fail here even with every pixel right.
        EXPECT_EQ(stored.palette, c.palette);
        const BmpImage written = BmpImage::loadFromFile(same);
        ASSERT_TRUE(written.hasImage());
        EXPECT_EQ(AllPixels(written), AllPixels(document().image()));
        // The text before the first bar holds the file's name and the size, which differ between
        // cases: the turned picture is 3 x 4, the others 4 x 3.
        EXPECT_EQ(windowTitle().substr(windowTitle().find(L'|')),
                  L"| 8bpp | Compressed | Not flipped | Indexed] - Tavrio");

        // Saved so, the file is the one it came from now: inverting once more inverts its
        // palette back, and the next save offers its format again.
        run(Command::InvertRed);
        // Only a path is queued this time. The type has to come from the dialog's own starting
        // choice, which the filter check below confirms.
        m_prompts.fileAnswers = {again.wstring()};
        run(Command::SaveBitmap);
        ASSERT_EQ(m_prompts.fileRequests.size(), 2u);
        const QStringList& filters = m_prompts.fileRequests[1].filters;
        EXPECT_EQ(m_prompts.fileRequests[1].filter, filters.indexOf(sameType));
        // For the "inverted" case, red has now been inverted twice, so the expected table is
        // FullPalette again.
        EXPECT_EQ(ReadStoredFormat(again).palette, Inverted(c.palette, 0xFF0000));
        EXPECT_TRUE(m_prompts.goAheadAsked.empty());
        EXPECT_TRUE(m_prompts.messages.empty());
    }
}

// The dialog's types: 32-bit first, the other formats, as the file was where the picture came
// from a BMP file, PNG last; the nearest format's name where Tavrio cannot write the file's own.
TEST_F(BmpFormatSave, TheDialogListsTheFormatsAndTheFilesOwn) {
    // Compared as a whole list, so the order counts as much as the words; the 32-bit type has to
    // stay at index 0 for the check of the starting choice.
    const QStringList named = {"BMP image, 32-bit (*.bmp *.BMP)",
                               "BMP image, 24-bit (*.bmp *.BMP)",
                               "BMP image, 16-bit (*.bmp *.BMP)",
                               "BMP image, 16-bit 5-6-5 (*.bmp *.BMP)",
                               "BMP image, 8-bit, 256 colours (*.bmp *.BMP)",
                               "BMP image, 8-bit run-length, 256 colours (*.bmp *.BMP)",
                               "BMP image, 4-bit, 16 colours (*.bmp *.BMP)",
                               "BMP image, 4-bit run-length, 16 colours (*.bmp *.BMP)",
                               "BMP image, 1-bit, 2 colours (*.bmp *.BMP)"};
    const struct {
        const char* file;
        Bytes bytes;
        QString same; // empty: no such type
    } cases[] = {
        {.file = "24.bmp",
         .bytes = Picture3x2(),
         .same = "BMP image, as the file was (24-bit) (*.bmp *.BMP)"},
        {.file = "2-bit.bmp",
         .bytes = BuildBmp(PackedLayout(2, 4, 2, {{0, 1, 2, 3}, {3, 2, 1, 0}})),
         .same = "BMP image, as the file was (nearest: 4-bit) (*.bmp *.BMP)"},
        {.file = "4-rle.bmp",
         .bytes = BuildBmp(Rle4Layout(4, 1, {4, 0x12, 0, 1})),
         .same = "BMP image, as the file was (4-bit run-length) (*.bmp *.BMP)"},
        {.file = "pasted", .bytes = {}, .same = {}},
    };
    ASSERT_TRUE(start());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Empty bytes mark the picture that comes from no file. It has the same pixels as the
        // 24-bit case, so the missing type can only be due to where the picture came from.
        if (c.bytes.empty()) {
            document().adopt(LoadBytes(Picture3x2()), "pasted");
        } else {
            ASSERT_TRUE(document().open(writeBmp(c.file, c.bytes), c.file));
        }
        m_prompts.fileRequests.clear();
        // No path means the dialog is cancelled. The request is recorded all the same, and nothing
        // is written.
        m_prompts.fileAnswers = {std::nullopt};
        run(Command::SaveBitmap);
        ASSERT_EQ(m_prompts.fileRequests.size(), 1u);
        QStringList expected = named;
        if (!c.same.isEmpty()) {
            expected.append(c.same);
        }
        expected.append("PNG image (*.png)");
        EXPECT_EQ(m_prompts.fileRequests[0].filters, expected);
        // Stays 0 through all four turns: a type is remembered from a save, and a cancelled dialog
        // leaves nothing to remember.
        EXPECT_EQ(m_prompts.fileRequests[0].filter, 0);
    }
}

// Thousands of colours in a palette format: Cancel writes nothing and keeps the edit to save;
// Reduce writes the picture reduced to the format's count, close to it.
TEST_F(BmpFormatSave, TooManyColoursAreReducedOnlyWhenTheUserSaysSo) {
    ASSERT_TRUE(start());
    // Red tells the column and green the row, so all 50 x 30 = 1,500 pixels differ. The largest
    // values are 245, 203 and 156, so no channel spills into the next.
    const auto colour = [](std::int32_t x, std::int32_t y) {
        return static_cast<std::uint32_t>(x * 5) << 16 | static_cast<std::uint32_t>(y * 7) << 8 |
               static_cast<std::uint32_t>((x + y) * 2);
    };
    ASSERT_TRUE(document().open(writeBmp("many.bmp", PictureOf(50, 30, colour)), "many.bmp"));
    // Makes the picture modified, so that the checks after Cancel can tell whether the edit is
    // still waiting to be saved.
    run(Command::FlipX);
    m_prompts.fileTypeAnswers = {"BMP image, 8-bit run-length"};
    m_prompts.fileAnswers = {(m_folder / "out.bmp").wstring()};
    m_prompts.goAheadAnswers = {false};
    run(Command::SaveBitmap);
    const std::wstring question =
        L"The picture has 1,500 colours; an 8-bit run-length BMP holds 256. Reduce them? [Reduce]";
    EXPECT_EQ(m_prompts.goAheadAsked, std::vector<std::wstring>{question});
    EXPECT_FALSE(fs::exists(m_folder / "out.bmp"));
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(document().name(), "many.bmp");

    m_prompts.fileAnswers = {(m_folder / "out.bmp").wstring()};
    m_prompts.goAheadAnswers = {true};
    run(Command::SaveBitmap); // the type chosen last time
    // The list was not cleared after the first try, so it now holds the same question twice.
    EXPECT_EQ(m_prompts.goAheadAsked, std::vector<std::wstring>(2, question));
    const StoredFormat stored = ReadStoredFormat(m_folder / "out.bmp");
    EXPECT_EQ(stored.bits, 8);
    EXPECT_EQ(stored.compression, 1u);
    // The lower limit catches a reduction that wastes most of the table, and also a stored 0,
    // which would pass the upper limit.
    EXPECT_GT(stored.coloursUsed, 128u);
    EXPECT_LE(stored.coloursUsed, 256u);
    const BmpImage written = BmpImage::loadFromFile(m_folder / "out.bmp");
    ASSERT_TRUE(written.hasImage());
    const std::vector<std::uint32_t> got = AllPixels(written);
    const std::vector<std::uint32_t> want = AllPixels(document().image());
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(got.size(), want.size());
    double squares = 0;
    for (std::size_t i = 0; i < got.size(); ++i) {
        for (int shift : {0, 8, 16}) {
            // Both values become double before the subtraction; as unsigned numbers, a darker
            // result would wrap round to a huge difference.
            const double d = double(got[i] >> shift & 0xFF) - double(want[i] >> shift & 0xFF);
            squares += d * d;
        }
    }
    // The mean is taken over three channels for each pixel, 4,500 values here. A result of 30 dB
    // means a mean square error of about 65, or roughly 8 levels out of 255.
    const double psnr = 10 * std::log10(255.0 * 255.0 / (squares / (3.0 * got.size())));
    EXPECT_GT(psnr, 30.0);
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(windowTitle(),
              L"out.bmp[50x30 | 8bpp | Compressed | Not flipped | Indexed] - Tavrio");
}

// A picture with transparency in a format without it: the question says it will be dropped;
// Cancel writes nothing, Save writes the colours.
TEST_F(BmpFormatSave, TransparencyIsDroppedOnlyWhenTheUserSaysSo) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(document().open(writeBmp("alpha.bmp", CoordinateAlphaFile(6, 4)), "alpha.bmp"));
    // If the picture had no alpha to begin with, the question checked below would have no reason
    // to appear.
    ASSERT_TRUE(document().image().hasAlpha());
    m_prompts.fileTypeAnswers = {"BMP image, 24-bit"};
    m_prompts.fileAnswers = {(m_folder / "out.bmp").wstring()};
    m_prompts.goAheadAnswers = {false};
    run(Command::SaveBitmap);
    const std::wstring question =
        L"The picture has transparency; a 24-bit BMP has none, so it will be dropped. [Save]";
    EXPECT_EQ(m_prompts.goAheadAsked, std::vector<std::wstring>{question});
    EXPECT_FALSE(fs::exists(m_folder / "out.bmp"));

    m_prompts.fileAnswers = {(m_folder / "out.bmp").wstring()};
    m_prompts.goAheadAnswers = {true};
    run(Command::SaveBitmap);
    EXPECT_EQ(m_prompts.goAheadAsked.size(), 2u);
    EXPECT_EQ(ReadStoredFormat(m_folder / "out.bmp").bits, 24);
    const BmpImage written = BmpImage::loadFromFile(m_folder / "out.bmp");
    ASSERT_TRUE(written.hasImage());
    EXPECT_FALSE(written.hasAlpha());
    EXPECT_EQ(AllPixels(written), AllPixels(document().image()));
    EXPECT_EQ(windowTitle(),
              L"out.bmp[6x4 | 24bpp | Not compressed | Not flipped | Not Indexed] - Tavrio");

    // Too many colours as well: both questions, the colours first.
    m_prompts.goAheadAsked.clear();
    m_prompts.fileTypeAnswers = {"BMP image, 4-bit, 16 colours"};
    m_prompts.fileAnswers = {(m_folder / "both.bmp").wstring()};
    // One answer for each question, in the order they are asked. Both must be true for the file to
    // be written.
    m_prompts.goAheadAnswers = {true, true};
    run(Command::SaveBitmap);
    // The 6 x 4 pixels all differ in colour, which makes 24, more than the 16 a 4-bit palette can
    // hold.
    EXPECT_EQ(m_prompts.goAheadAsked,
              (std::vector<std::wstring>{
                  L"The picture has 24 colours; a 4-bit BMP holds 16. Reduce them? [Reduce]",
                  L"The picture has transparency; a 4-bit BMP has none, so it will be dropped. "
                  L"[Save]"}));
    EXPECT_EQ(ReadStoredFormat(m_folder / "both.bmp").bits, 4);

    // A format that keeps it asks nothing.
    m_prompts.fileTypeAnswers = {"BMP image, 32-bit"};
    m_prompts.fileAnswers = {(m_folder / "kept.bmp").wstring()};
    // Opened afresh from its own file, so the picture has its alpha whatever the saves before did
    // to the document.
    ASSERT_TRUE(document().open(m_folder / "alpha.bmp", "alpha.bmp"));
    run(Command::SaveBitmap);
    // The two are those of the 4-bit save, as the list was cleared before it; a third would mean
    // that this save asked something.
    EXPECT_EQ(m_prompts.goAheadAsked.size(), 2u);
    EXPECT_TRUE(BmpImage::loadFromFile(m_folder / "kept.bmp").hasAlpha());
}

// The type chosen last is offered first after the window starts again, with its suffix.
TEST_F(BmpFormatSave, TheLastTypeIsRememberedAcrossARestart) {
    const struct {
        const char* type;
        const wchar_t* saved;
        const wchar_t* offeredName;
        const wchar_t* suffix;
    } cases[] = {
        {.type = "BMP image, 4-bit run-length",
         .saved = L"a.bmp",
         .offeredName = L"in.bmp",
         .suffix = L"bmp"},
        {.type = "PNG image", .saved = L"b.png", .offeredName = L"in.png", .suffix = L"png"},
        {.type = "BMP image, as the file was",
         .saved = L"c.bmp",
         .offeredName = L"in.bmp",
         .suffix = L"bmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ASSERT_TRUE(start());
        ASSERT_TRUE(document().open(writeBmp("in.bmp", PictureOf(4, 4, Corner)), "in.bmp"));
        m_prompts.fileTypeAnswers = {c.type};
        m_prompts.fileAnswers = {(m_folder / c.saved).wstring()};
        run(Command::SaveBitmap);
        ASSERT_TRUE(fs::exists(m_folder / c.saved));
        // The window must be gone before the next start, or the type could come from its memory
        // and not from what was stored.
        stop();

        ASSERT_TRUE(start());
        // The third case depends on this: the dialog has an "as the file was" type only for a
        // picture that came from a BMP file.
        ASSERT_TRUE(document().open(m_folder / "in.bmp", "in.bmp"));
        m_prompts.fileRequests.clear();
        m_prompts.fileAnswers = {std::nullopt};
        run(Command::SaveBitmap);
        ASSERT_EQ(m_prompts.fileRequests.size(), 1u);
        const auto& request = m_prompts.fileRequests[0];
        // Both limits are asserted because the index is used on the list just below.
        ASSERT_GE(request.filter, 0);
        ASSERT_LT(request.filter, request.filters.size());
        // Only the beginning is compared, as the filter's text goes on with the file patterns and,
        // for "as the file was", with the format's name.
        EXPECT_TRUE(request.filters[request.filter].startsWith(c.type));
        // The name is that of the picture opened now, not of the file saved before, with its
        // suffix changed to suit the type: in.bmp is offered as in.png after a PNG save.
        EXPECT_EQ(request.initialName, c.offeredName);
        EXPECT_EQ(request.defaultExtension, c.suffix);
        stop();
    }
}

// A write that fails in a format of the writer's is told as a 32-bit one is, and the picture
// stays edited and titled as before.
TEST_F(BmpFormatSave, AFailedWriteIsToldAndChangesNothing) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(document().open(writeBmp("in.bmp", PictureOf(7, 5, Corner)), "in.bmp"));
    run(Command::FlipY);
    const std::wstring title = windowTitle();
    // A folder where the file should go makes the write fail even though its parent exists.
    fs::create_directory(m_folder / "folder.bmp");
    // Two different failures, so the message must carry the system's own reason. It names the file
    // alone, without its path.
    const struct {
        fs::path path;
        std::wstring message;
    } cases[] = {
        {.path = m_folder / "no-such-folder" / "out.bmp",
         .message = L"out.bmp: the bitmap could not be saved (No such file or directory)."},
        {.path = m_folder / "folder.bmp",
         .message = L"folder.bmp: the bitmap could not be saved (Is a directory)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        m_prompts.messages.clear();
        m_prompts.fileTypeAnswers = {"BMP image, 4-bit run-length"};
        m_prompts.fileAnswers = {c.path.wstring()};
        m_prompts.questionAnswers = {QMessageBox::Yes};
        run(Command::SaveBitmap);
        ASSERT_EQ(m_prompts.messages.size(), 1u);
        EXPECT_EQ(m_prompts.messages[0].text, c.message);
        EXPECT_TRUE(document().isModified());
        EXPECT_EQ(windowTitle(), title);
        EXPECT_EQ(document().name(), "in.bmp");
    }
    // The failed saves neither replaced the folder in the way nor created the one that was
    // missing.
    EXPECT_TRUE(fs::is_directory(m_folder / "folder.bmp"));
    EXPECT_FALSE(fs::exists(m_folder / "no-such-folder"));
}

} // namespace
