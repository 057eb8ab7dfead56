// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// A file cut short, opened as the user opens one: the rows it holds over the checkerboard in
// place of the missing ones, the notice and the title saying so, and saved with the missing
// rows transparent.
#include "AppFixture.h"
#include "BmpFixtures.h"
#include "ImageDocument.h"
#include "LittleEndian.h"

#include <QImage>
#include <cstdlib>

namespace fs = std::filesystem;

namespace {

using IncompleteFile = AppFixture;

constexpr int kSide = 160;
constexpr int kRowsKept = 40;
constexpr QRgb kLight = 0xDCDCDC, kMid = 0xA0A0A0, kRed = 0xFF0000;

// A red kSide x kSide 24-bit file (rows of 480 bytes) that holds only its first kRowsKept
// stored rows, and half of the next; topDown stores the top row first.
Bytes CutRed(bool topDown) {
    Bytes file = PictureOf(kSide, kSide, [](std::int32_t, std::int32_t) { return kRed; });
    if (topDown) {
        StoreU32(file.data() + 22, static_cast<std::uint32_t>(-kSide));
    }
    file.resize(kHeadersSize + 3 * kSide * kRowsKept + 3 * kSide / 2);
    return file;
}

bool Near(QRgb seen, QRgb expected) {
    return std::abs(qRed(seen) - qRed(expected)) <= 2 &&
           std::abs(qGreen(seen) - qGreen(expected)) <= 2 &&
           std::abs(qBlue(seen) - qBlue(expected)) <= 2;
}

TEST_F(IncompleteFile, ShowsTheRowsItHasOverTheCheckerboard) {
    for (const bool topDown : {false, true}) {
        const fs::path path = writeBmp(topDown ? "top-down.bmp" : "cut.bmp", CutRed(topDown));
        ASSERT_TRUE(start({path.wstring()}));
        setViewSize(600, 600);
        EXPECT_EQ(notice(), L"rows missing: showing 40 of 160 rows");
        EXPECT_EQ(windowTitle(), path.filename().wstring() +
                                     L"[160x160 | 24bpp | Not compressed | " +
                                     (topDown ? L"Flipped" : L"Not flipped") +
                                     L" | Not Indexed | Incomplete] - Tavrio");
        const QImage shot = grabView();
        const int origin = (600 - kSide) / 2;
        // The rows there: the bottom ones of a bottom-up file, the top ones of a top-down one.
        const int redTop = topDown ? origin : origin + kSide - kRowsKept;
        const int missingTop = topDown ? origin + kRowsKept : origin;
        for (int x = origin; x < origin + kSide; x += 7) {
            for (int y = redTop; y < redTop + kRowsKept; y += 3) {
                ASSERT_TRUE(Near(shot.pixel(x, y), kRed)) << topDown << " " << x << ", " << y;
            }
        }
        // The missing rows: the squares of 8 device pixels from the picture's corner.
        for (int x = origin; x < origin + kSide; x += 5) {
            for (int y = missingTop; y < missingTop + kSide - kRowsKept; y += 5) {
                const bool light = ((x - origin) / 8 + (y - origin) / 8) % 2 == 0;
                ASSERT_TRUE(Near(shot.pixel(x, y), light ? kLight : kMid))
                    << topDown << " " << x << ", " << y << ": " << std::hex << shot.pixel(x, y);
            }
        }
        stop();
    }
}

TEST_F(IncompleteFile, TheNoticeGoesWithTheNextPicture) {
    writeBmp("a.bmp", CutRed(false));
    writeBmp("b.bmp", CoordinateFile(4, 3));
    ASSERT_TRUE(start({(m_folder / "a.bmp").wstring()}));
    EXPECT_EQ(notice(), L"rows missing: showing 40 of 160 rows");
    run(Command::NextFile);
    EXPECT_EQ(notice(), L"");
    EXPECT_EQ(windowTitle().find(L"Incomplete"), std::wstring::npos);
    run(Command::PreviousFile);
    EXPECT_EQ(notice(), L"rows missing: showing 40 of 160 rows");
}

// Saved, the missing rows are transparent for Qt's own reader, and the saved file is whole.
TEST_F(IncompleteFile, SavesTheMissingRowsTransparent) {
    const fs::path path = writeBmp("cut.bmp", CutRed(false));
    ASSERT_TRUE(start({path.wstring()}));
    m_prompts.fileAnswers = {(m_folder / "saved.bmp").wstring()};
    run(Command::SaveBitmap);
    EXPECT_TRUE(m_prompts.messages.empty());
    EXPECT_EQ(windowTitle(), L"saved.bmp[160x160 | 32bpp | Not compressed | Not flipped | Not "
                             L"Indexed] - Tavrio");
    const QImage read(QString::fromStdString((m_folder / "saved.bmp").string()));
    ASSERT_FALSE(read.isNull());
    EXPECT_TRUE(read.hasAlphaChannel());
    for (int y = 0; y < kSide; y += 3) {
        const QRgb expected = y >= kSide - kRowsKept ? qRgba(255, 0, 0, 255) : qRgba(0, 0, 0, 0);
        EXPECT_EQ(read.pixel(y % kSide, y), expected) << y;
    }
    const BmpFile reader(m_folder / "saved.bmp");
    EXPECT_TRUE(reader.isLoaded());
    EXPECT_FALSE(reader.isIncomplete());
}

} // namespace
