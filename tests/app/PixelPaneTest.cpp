// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The status bar's pane of the pixel under the pointer: picture pixels counted from the top-left
// corner at every zoom, scroll position, turn and screen scale, the palette index, the alpha,
// and nothing off the picture.
#include "AppFixture.h"
#include "BmpFixtures.h"
#include "ImageDocument.h"
#include "ImageView.h"
#include "MainWindow.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <cmath>
#include <cstdlib>

namespace {

std::wstring Expected(int x, int y, std::uint32_t rgb, const std::wstring& more = {}) {
    wchar_t text[64];
    std::swprintf(text, std::size(text), L"x %d, y %d: #%06X", x, y, rgb & 0xFFFFFF);
    return text + more;
}

class PointerPixel : public AppFixture {
protected:
    // The pointer moved to a point of the view, in its own (device-independent) pixels.
    void pointAt(QPointF at) const {
        QWidget* viewport = imageView().viewport();
        QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QApplication::processEvents();
    }
    void leaveView() const {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(imageView().viewport(), &leave);
        QApplication::processEvents();
    }
    // Opens a coordinate picture in a 400 x 300 view.
    void openCoordinates(std::int32_t width, std::int32_t height) {
        ASSERT_TRUE(start());
        mainWindow().show();
        ASSERT_TRUE(document().open(writeBmp("c.bmp", CoordinateFile(width, height)), "c.bmp"));
        setViewSize(400, 300);
    }
};

TEST_F(PointerPixel, TellsThePixelAndItsColourCountedFromTheTopLeftCorner) {
    openCoordinates(200, 150);
    const QPointF origin(100, 75); // centred
    struct Case {
        QPointF at;
        QPoint pixel;
    };
    for (const Case& c : {Case{.at = origin, .pixel = {0, 0}},
                          Case{.at = origin + QPointF(120.5, 45.5), .pixel = {120, 45}},
                          Case{.at = origin + QPointF(199.9, 149.9), .pixel = {199, 149}}}) {
        pointAt(c.at);
        EXPECT_EQ(pane("pixel"),
                  Expected(c.pixel.x(), c.pixel.y(), CoordinateColour(c.pixel.x(), c.pixel.y())));
    }
    for (const QPointF off :
         {origin - QPointF(1, 1), origin + QPointF(200, 10), origin + QPointF(10, 150)}) {
        pointAt(off);
        EXPECT_EQ(pane("pixel"), L"") << off.x() << ", " << off.y();
    }
    pointAt(origin + QPointF(3, 4));
    EXPECT_NE(pane("pixel"), L"");
    leaveView();
    EXPECT_EQ(pane("pixel"), L"");
}

TEST_F(PointerPixel, CountsPicturePixelsWhenZoomedAndScrolled) {
    openCoordinates(200, 150);
    while (imageView().zoom() < 4) {
        run(Command::ZoomIn);
    }
    ASSERT_EQ(imageView().zoom(), 4);
    pointAt({10, 10});
    imageView().horizontalScrollBar()->setValue(200);
    imageView().verticalScrollBar()->setValue(100);
    QApplication::processEvents();
    // Scrolling alone moves the picture under a resting pointer.
    EXPECT_EQ(pane("pixel"), Expected(52, 27, CoordinateColour(52, 27)));
    pointAt({13.9, 2});
    EXPECT_EQ(pane("pixel"), Expected(53, 25, CoordinateColour(53, 25)));
    run(Command::ZoomOut); // 3, about the centre
    QApplication::processEvents();
    const QPoint scroll(imageView().horizontalScrollBar()->value(),
                        imageView().verticalScrollBar()->value());
    const QPoint pixel((13 + scroll.x()) / 3, (2 + scroll.y()) / 3);
    EXPECT_EQ(pane("pixel"),
              Expected(pixel.x(), pixel.y(), CoordinateColour(pixel.x(), pixel.y())));
}

// Turned clockwise, the picture's left column is its top row: the pixel shown at (x, y) came from
// column y and row height - 1 - x of the file.
TEST_F(PointerPixel, CountsThePixelsOfThePictureAsTurned) {
    openCoordinates(200, 150);
    run(Command::RotateClockwise);
    QApplication::processEvents();
    const QPointF origin((400 - 150) / 2, (300 - 200) / 2);
    pointAt(origin + QPointF(10, 20));
    EXPECT_EQ(pane("pixel"), Expected(10, 20, CoordinateColour(20, 149 - 10)));
    pointAt(origin + QPointF(149, 199));
    EXPECT_EQ(pane("pixel"), Expected(149, 199, CoordinateColour(199, 0)));
    pointAt(origin + QPointF(150, 10));
    EXPECT_EQ(pane("pixel"), L"");
}

TEST_F(PointerPixel, GivesTheAlphaOfAPictureWithAlpha) {
    ASSERT_TRUE(start());
    mainWindow().show();
    ASSERT_TRUE(document().open(writeBmp("a.bmp", AlphaPicture(2, 1,
                                                               [](std::int32_t x, std::int32_t) {
                                                                   return x == 0 ? 0x80112233u
                                                                                 : 0xFF445566u;
                                                               })),
                                "a.bmp"));
    setViewSize(400, 300);
    pointAt({199.5, 149.5});
    EXPECT_EQ(pane("pixel"), Expected(0, 0, 0x112233, L", alpha 128"));
    pointAt({200.5, 149.5});
    EXPECT_EQ(pane("pixel"), Expected(1, 0, 0x445566, L", alpha 255"));
}

// Flips and turns keep each pixel's colour from the palette; an inversion makes colours the
// palette may not have, and no index is given then.
TEST_F(PointerPixel, GivesThePaletteIndexWhileThePicturesColoursAreTheFiles) {
    ASSERT_TRUE(start());
    mainWindow().show();
    // A 4 x 1 picture of indices 3, 2, 1, 0 over kPalette4.
    ASSERT_TRUE(document().open(writeBmp("p.bmp", BuildBmp(PackedLayout(8, 4, 1, {{3, 2, 1, 0}}))),
                                "p.bmp"));
    setViewSize(400, 300);
    const QPointF first(198.5, 149.5);
    pointAt(first);
    EXPECT_EQ(pane("pixel"), Expected(0, 0, kPalette4[3], L", index 3"));
    run(Command::FlipX);
    QApplication::processEvents();
    EXPECT_EQ(pane("pixel"), Expected(0, 0, kPalette4[0], L", index 0"));
    run(Command::InvertRed);
    QApplication::processEvents();
    EXPECT_EQ(pane("pixel"), Expected(0, 0, kPalette4[0] ^ 0xFF0000));
    run(Command::InvertRed);
    QApplication::processEvents();
    EXPECT_EQ(pane("pixel"), Expected(0, 0, kPalette4[0], L", index 0"));
}

TEST_F(PointerPixel, IsNotThereWithoutAPicture) {
    ASSERT_TRUE(start());
    mainWindow().show();
    QApplication::processEvents();
    EXPECT_FALSE(mainWindow().findChild<QWidget*>("pixel")->isVisible());
    pointAt({10, 10});
    EXPECT_EQ(pane("pixel"), L"");
}

// Run under QT_SCALE_FACTOR by the HiDpi ctest entries; skipped in the ordinary run.
class PointerPixelAtScale : public PointerPixel {
protected:
    void SetUp() override {
        if (std::getenv("QT_SCALE_FACTOR") == nullptr) {
            GTEST_SKIP() << "runs under QT_SCALE_FACTOR (its own ctest entries)";
        }
    }
};

// At 100 % a picture pixel is a device pixel, smaller than the view's own pixels.
TEST_F(PointerPixelAtScale, CountsPicturePixelsNotTheViewsPixels) {
    openCoordinates(300, 200);
    const double ratio = imageView().viewport()->devicePixelRatio();
    const QSize device(static_cast<int>(std::lround(400 * ratio)),
                       static_cast<int>(std::lround(300 * ratio)));
    const QPoint origin((device.width() - 300) / 2, (device.height() - 200) / 2);
    for (const QPoint pixel : {QPoint(0, 0), QPoint(150, 100), QPoint(299, 199)}) {
        // The middle of the device pixel, in the view's pixels.
        pointAt(QPointF(origin + pixel) / ratio + QPointF(0.5, 0.5) / ratio);
        EXPECT_EQ(pane("pixel"),
                  Expected(pixel.x(), pixel.y(), CoordinateColour(pixel.x(), pixel.y())));
    }
}

} // namespace
