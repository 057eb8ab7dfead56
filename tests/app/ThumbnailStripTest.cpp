// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// View, Thumbnails: the strip of the files Next walks, on real widgets, its pixels grabbed.
#include "ThumbnailStrip.h"

#include "AppFixture.h"
#include "BmpFixtures.h"
#include "ImageDocument.h"
#include "MainWindow.h"
#include "ThumbnailModel.h"

#include <QAction>
#include <QApplication>
#include <QTest>

namespace fs = std::filesystem;

namespace {

using ThumbnailStripTest = AppFixture;

Bytes Flat(std::uint32_t rgb, std::int32_t width = 60, std::int32_t height = 30) {
    return PictureOf(width, height, [rgb](std::int32_t, std::int32_t) { return rgb; });
}

// The strip as drawn once every thumbnail it asked for has come.
QImage GrabWithThumbnails(ThumbnailStrip& strip) {
    strip.viewport()->grab(); // the cells drawn ask for their thumbnails
    strip.model().waitForThumbnails();
    return strip.viewport()->grab().toImage();
}

// The shot's pixel at a point of the strip's (device-independent) coordinates.
QRgb PixelAt(const QImage& shot, QPoint point) {
    return shot.pixel((QPointF(point) * shot.devicePixelRatio()).toPoint());
}

QRgb CentreOf(const QImage& shot, const ThumbnailStrip& strip, int row) {
    return PixelAt(shot, strip.visualRect(strip.model().index(row)).center());
}

// The thumbnail of the row, scrolled into view and drawn: its centre pixel.
QRgb ThumbnailColour(ThumbnailStrip& strip, int row) {
    strip.scrollTo(strip.model().index(row));
    return CentreOf(GrabWithThumbnails(strip), strip, row);
}

// The cache's folder for thumbnails of 96 points at the strip's scale.
fs::path CacheFolderFor(const ThumbnailStrip& strip, const fs::path& root) {
    return root / (strip.devicePixelRatioF() > 1.33 ? "large" : "normal");
}

std::size_t FilesIn(const fs::path& folder) {
    std::error_code error;
    const auto files = fs::directory_iterator(folder, error);
    return error ? 0 : static_cast<std::size_t>(std::distance(fs::begin(files), fs::end(files)));
}

TEST_F(ThumbnailStripTest, ShowsTheFilesNextWalksWithTheShownOneSelected) {
    const fs::path a = writeBmp("a.bmp", Flat(0xFF0000));
    const fs::path b = writeBmp("b.bmp", Flat(0x00FF00, 20, 90));
    const fs::path c = writeBmp("c10.bmp", Flat(0x0000FF));
    const fs::path d = writeBmp("c9.bmp", {'n', 'o', 't', ' ', 'a', ' ', 'B', 'M', 'P'});
    writeBmp("notes.txt", Flat(0xFFFFFF));
    ASSERT_TRUE(start({b.wstring()}));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
    ThumbnailStrip& strip = mainWindow().thumbnails();
    EXPECT_FALSE(strip.isVisible());
    EXPECT_FALSE(mainWindow().action(Command::Thumbnails)->isChecked());
    run(Command::Thumbnails);
    ASSERT_TRUE(strip.isVisible());
    EXPECT_TRUE(mainWindow().action(Command::Thumbnails)->isChecked());
    EXPECT_EQ(strip.model().files(), (std::vector<fs::path>{a, b, d, c}));
    EXPECT_EQ(strip.currentIndex().row(), 1);

    EXPECT_EQ(ThumbnailColour(strip, 0), 0xFFFF0000);
    EXPECT_EQ(ThumbnailColour(strip, 1), 0xFF00FF00);
    EXPECT_EQ(ThumbnailColour(strip, 3), 0xFF0000FF);
    ThumbnailColour(strip, 2);
    EXPECT_TRUE(strip.model().index(2).data(ThumbnailModel::kFailedRole).toBool());
    EXPECT_EQ(strip.model().index(2).data(Qt::ToolTipRole).toString(),
              QStringLiteral("c9.bmp\nnot a BMP file"));
    strip.scrollTo(strip.model().index(0));
    const QImage shot = GrabWithThumbnails(strip);
    // The tall picture is drawn centred in its cell, the highlight of the selection beside it.
    const QRect selected = strip.visualRect(strip.model().index(1));
    const QRect other = strip.visualRect(strip.model().index(0));
    const QPoint corner(4, 4);
    EXPECT_EQ(PixelAt(shot, selected.topLeft() + corner),
              strip.palette().color(QPalette::Active, QPalette::Highlight).rgb());
    EXPECT_NE(PixelAt(shot, selected.topLeft() + corner), PixelAt(shot, other.topLeft() + corner));
    // Written to the cache as the screen's scale asks: normal at 1, large at 1.5 and 2.
    EXPECT_EQ(FilesIn(CacheFolderFor(strip, m_folder / "cache" / "thumbnails")), 3u);
    EXPECT_EQ(shot.size(), strip.viewport()->size() * strip.devicePixelRatioF());
}

TEST_F(ThumbnailStripTest, AClickOpensAsNextDoesAskingAboutAnEditFirst) {
    const fs::path a = writeBmp("a.bmp", Flat(0xFF0000));
    const fs::path b = writeBmp("b.bmp", Flat(0x00FF00));
    const fs::path c = writeBmp("c.bmp", Flat(0x0000FF));
    ASSERT_TRUE(start({b.wstring()}));
    run(Command::Thumbnails);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
    ThumbnailStrip& strip = mainWindow().thumbnails();
    const auto click = [&](int row) {
        QTest::mouseClick(strip.viewport(), Qt::LeftButton, {},
                          strip.visualRect(strip.model().index(row)).center());
        QApplication::processEvents();
    };
    click(2);
    EXPECT_EQ(document().imagePath(), c);
    EXPECT_EQ(strip.currentIndex().row(), 2);
    EXPECT_EQ(pane("place"), L"3 of 3");
    // Browsed: not a recent file.
    EXPECT_TRUE(recentFiles().size() == 1 && recentFiles().front() == b.wstring());

    run(Command::FlipX);
    click(0); // Cancel, as no answer is queued
    ASSERT_EQ(m_prompts.saveChangesAsked.size(), 1u);
    EXPECT_EQ(m_prompts.saveChangesAsked.front(), L"Save the changes to c.bmp?");
    EXPECT_EQ(document().imagePath(), c);
    EXPECT_EQ(strip.currentIndex().row(), 2);
    // a.bmp changes meanwhile: its thumbnail is made again once it is shown.
    EXPECT_EQ(ThumbnailColour(strip, 0), 0xFFFF0000);
    writeBmp("a.bmp", Flat(0xFFFF00));
    fs::last_write_time(a, fs::last_write_time(a) + std::chrono::seconds(10));
    m_prompts.saveChangesAnswers.push_back(QMessageBox::Discard);
    click(0);
    EXPECT_EQ(document().imagePath(), a);
    EXPECT_EQ(strip.currentIndex().row(), 0);
    EXPECT_EQ(ThumbnailColour(strip, 0), 0xFFFFFF00);
}

TEST_F(ThumbnailStripTest, ItsShowingIsRememberedAndFullScreenHidesIt) {
    const fs::path a = writeBmp("a.bmp", Flat(0xFF0000));
    ASSERT_TRUE(start({a.wstring()}));
    run(Command::Thumbnails);
    stop();
    ASSERT_TRUE(start({a.wstring()}));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
    EXPECT_TRUE(mainWindow().thumbnails().isVisible());
    EXPECT_TRUE(mainWindow().action(Command::Thumbnails)->isChecked());
    EXPECT_EQ(mainWindow().thumbnails().model().files(), std::vector<fs::path>{a});
    run(Command::FullScreen);
    EXPECT_FALSE(mainWindow().thumbnails().isVisible());
    run(Command::FullScreen);
    EXPECT_TRUE(mainWindow().thumbnails().isVisible());
    run(Command::Thumbnails);
    EXPECT_FALSE(mainWindow().thumbnails().isVisible());
    stop();
    ASSERT_TRUE(start({a.wstring()}));
    EXPECT_FALSE(mainWindow().action(Command::Thumbnails)->isChecked());
}

// Of a folder of 2000 pictures only the thumbnails the strip shows are made, and the shown
// picture is scrolled into view.
TEST_F(ThumbnailStripTest, AFolderOfThousandsCostsWhatIsSeen) {
    fs::create_directory(m_folder / "many");
    for (int i = 1; i <= 2000; ++i) {
        writeBmp("many/p" + std::to_string(i) + ".bmp", Flat(0x808080, 4, 4));
    }
    const fs::path shown = m_folder / "many" / "p1500.bmp";
    ASSERT_TRUE(start({shown.wstring()}));
    run(Command::Thumbnails);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
    ThumbnailStrip& strip = mainWindow().thumbnails();
    ASSERT_EQ(strip.model().rowCount(), 2000);
    EXPECT_EQ(strip.currentIndex().row(), 1499);
    EXPECT_TRUE(strip.viewport()->rect().contains(strip.visualRect(strip.currentIndex())));
    const QImage shot = GrabWithThumbnails(strip);
    EXPECT_EQ(CentreOf(shot, strip, 1499), 0xFF808080);
    const std::size_t made = FilesIn(CacheFolderFor(strip, m_folder / "cache" / "thumbnails"));
    EXPECT_GT(made, 0u);
    EXPECT_LT(made, 100u);
    // Narrowed by the inspector opening beside it, it keeps the shown one in view.
    run(Command::Properties);
    QTest::qWait(50);
    ASSERT_LT(strip.width(), shot.width() / shot.devicePixelRatio());
    EXPECT_TRUE(strip.viewport()->rect().contains(strip.visualRect(strip.currentIndex()).center()));
}

} // namespace
