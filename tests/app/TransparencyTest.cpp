// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// A picture with alpha: shown over a checkerboard at every zoom, said in the status bar, and
// saved so that Qt reads the alpha back.
#include "AppFixture.h"
#include "BmpFixtures.h"
#include "ImageDocument.h"
#include "MainWindow.h"

#include <QImage>
#include <QLabel>
#include <QStatusBar>
#include <cstdlib>

namespace fs = std::filesystem;

namespace {

using Transparency = AppFixture;

constexpr int kSide = 160;
constexpr QRgb kLight = 0xDCDCDC, kMid = 0xA0A0A0;

// Half-transparent red, everywhere.
Bytes HalfRed() {
    return AlphaPicture(kSide, kSide, [](std::int32_t, std::int32_t) { return 0x80FF0000u; });
}

// What red at alpha 128 over the square's grey gives.
QRgb Over(QRgb grey) {
    const auto mix = [](int top, int under) { return (top * 128 + under * 127 + 127) / 255; };
    return qRgb(mix(255, qRed(grey)), mix(0, qGreen(grey)), mix(0, qBlue(grey)));
}

bool Near(QRgb seen, QRgb expected) {
    return std::abs(qRed(seen) - qRed(expected)) <= 2 &&
           std::abs(qGreen(seen) - qGreen(expected)) <= 2 &&
           std::abs(qBlue(seen) - qBlue(expected)) <= 2;
}

// At 100 %, 300 % and 25 %, the picture's first squares of 8 device pixels show the light and
// the mid grey through it by half.
TEST_F(Transparency, TheCheckerboardShowsThroughByTheAlpha) {
    ASSERT_TRUE(start());
    setViewSize(600, 600);
    ASSERT_TRUE(document().open(writeBmp("half.bmp", HalfRed()), "half.bmp"));
    const struct {
        const char* zoom;
        std::vector<Command> steps;
        int shown; // the picture's side on screen
    } cases[] = {
        {.zoom = "100 %", .steps = {}, .shown = kSide},
        {.zoom = "300 %",
         .steps = {Command::ZoomIn, Command::ZoomIn, Command::ZoomIn},
         .shown = 3 * kSide},
        {.zoom = "25 %",
         .steps = {Command::ActualSize, Command::ZoomOut, Command::ZoomOut, Command::ZoomOut,
                   Command::ZoomOut},
         .shown = kSide / 4},
    };
    for (const auto& c : cases) {
        for (const Command step : c.steps) {
            run(step);
        }
        const QImage shot = grabView();
        const int origin = (600 - c.shown) / 2;
        const std::pair<QPoint, QRgb> probes[] = {
            {{origin + 2, origin + 2}, kLight},  {{origin + 10, origin + 2}, kMid},
            {{origin + 2, origin + 10}, kMid},   {{origin + 10, origin + 10}, kLight},
            {{origin + 18, origin + 5}, kLight},
        };
        for (const auto& [at, grey] : probes) {
            EXPECT_TRUE(Near(shot.pixel(at), Over(grey)))
                << c.zoom << " at " << at.x() << ", " << at.y() << ": " << std::hex
                << shot.pixel(at) << " for " << Over(grey);
        }
        // Outside the picture, the view's own background: no squares there.
        EXPECT_FALSE(Near(shot.pixel(origin - 3, origin - 3), Over(kLight))) << c.zoom;
    }
}

TEST_F(Transparency, TheStatusBarSaysSoAndOnlyForSuchAPicture) {
    ASSERT_TRUE(start());
    mainWindow().show();
    QLabel* pane = mainWindow().statusBar()->findChild<QLabel*>("transparency");
    ASSERT_NE(pane, nullptr);
    EXPECT_FALSE(pane->isVisible());
    ASSERT_TRUE(document().open(writeBmp("half.bmp", HalfRed()), "half.bmp"));
    EXPECT_TRUE(pane->isVisible());
    EXPECT_EQ(pane->text(), "with transparency");
    ASSERT_TRUE(document().open(writeBmp("opaque.bmp", Picture3x2()), "opaque.bmp"));
    EXPECT_FALSE(pane->isVisible());
}

// Flipped and saved, the picture keeps its alpha for Qt's own reader too.
TEST_F(Transparency, ASavedPictureKeepsItsAlphaForQt) {
    ASSERT_TRUE(start());
    const Bytes file = AlphaPicture(3, 2, [](std::int32_t x, std::int32_t y) {
        return static_cast<std::uint32_t>(40 * (x + 3 * y)) << 24 | 0x00336699u;
    });
    ASSERT_TRUE(document().open(writeBmp("icon.bmp", file), "icon.bmp"));
    run(Command::FlipX);
    ASSERT_TRUE(document().save(m_folder / "saved.bmp"));
    const QImage read(QString::fromStdString((m_folder / "saved.bmp").string()));
    ASSERT_FALSE(read.isNull());
    EXPECT_TRUE(read.hasAlphaChannel());
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(qAlpha(read.pixel(x, y)), 40 * ((2 - x) + 3 * y)) << x << ", " << y;
        }
    }
}

} // namespace
