// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Zoom as the user sees it: menu, keys, wheel, Fit to Window, the zoom pane, and the pixels
// drawn at each zoom; and one image pixel per device pixel on screens that scale.
#include "AppFixture.h"
#include "BmpFixtures.h"
#include "ImageDocument.h"
#include "ImageView.h"
#include "MainWindow.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMainWindow>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <cstdlib>

namespace {

// Drives the program's window through commands, key presses and wheel events, then reads back the
// zoom, the scroll bars, the zoom pane's text and the grabbed pixels. The pictures are made so
// that a pixel's colour follows from its position: a checkerboard shows blurred or shifted pixels,
// and coordinate colours are turned back into positions by CoordinateOf. Each test starts the
// program and opens a picture; expected origins and scroll ranges are worked out from the size
// given to the view. The HiDpi tests count in device pixels and run only when QT_SCALE_FACTOR is
// set.
class Zoom : public AppFixture {
protected:
    // A 2000 x 1500 picture whose every pixel tells its place, in a 400 x 300 view scrolled.
    void openScrolledCoordinates(QPoint scroll) {
        document().open(writeBmp("p.bmp", CoordinateFile(2000, 1500)), "p.bmp");
        // The size comes before the scrolling because the scroll range depends on it: at 100 % a
        // 400 x 300 view leaves 1600 across and 1200 down, and a scroll bar clamps a value beyond
        // its range.
        setViewSize(400, 300);
        imageView().horizontalScrollBar()->setValue(scroll.x());
        imageView().verticalScrollBar()->setValue(scroll.y());
    }
};

// Black and white single pixels.
Bytes Checkerboard(std::int32_t width, std::int32_t height) {
    return PictureOf(width, height, [](std::int32_t x, std::int32_t y) {
        return (x + y) % 2 == 0 ? 0u : 0xFFFFFFu;
    });
}
// Must keep the parity Checkerboard paints with, since expected colours are taken from here: (0,
// 0) is black, (1, 0) white.
bool IsBlackSquare(int x, int y) {
    return (x + y) % 2 == 0;
}

// The image pixel a screen pixel shows.
QPoint CoordinateOf(QRgb pixel) {
    // The mask drops the alpha byte a grabbed pixel carries, leaving the 24 colour bits that hold
    // the position.
    const auto [x, y] = CoordinateOfColour(pixel & 0xFFFFFF);
    return {x, y};
}

// delta is passed as the vertical angle, where 120 is one notch of an ordinary wheel; the pixel
// delta stays null. The event is delivered before sendEvent returns, and processEvents then
// handles what it has posted, so that callers can read the result at once.
void Wheel(QWidget* viewport, QPoint at, int delta, Qt::KeyboardModifiers keys) {
    QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, keys,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
    QApplication::processEvents();
}

TEST_F(Zoom, ZoomingInDrawsEachPixelAsASharpSquare) {
    ASSERT_TRUE(start());
    mainWindow().show();
    document().open(writeBmp("c.bmp", Checkerboard(40, 30)), "c.bmp");
    setViewSize(400, 300);
    for (const int zoom : {2, 3, 4}) {
        // Zoom In passes through 1.5 on the way to 2, so the first round takes two steps and the
        // later ones one each. The loop ends at or above the wanted zoom, and the assertion after
        // it catches a step too far.
        while (imageView().zoom() < zoom) {
            run(Command::ZoomIn);
        }
        ASSERT_EQ(imageView().zoom(), zoom);
        const QImage shot = grabView();
        // The picture is smaller than the view at each of these zooms, so it is centred: at 2 it
        // is 80 x 60 and starts at (160, 120), at 4 it is 160 x 120 and starts at (120, 90).
        const QPoint origin((400 - 40 * zoom) / 2, (300 - 30 * zoom) / 2);
        int wrong = 0;
        for (int y = 0; y < 30 * zoom; ++y) {
            for (int x = 0; x < 40 * zoom; ++x) {
                // Integer division finds the image pixel under a screen pixel: at zoom 3, screen
                // columns 3 to 5 all show image column 1.
                const QRgb expected = IsBlackSquare(x / zoom, y / zoom) ? 0xFF000000 : 0xFFFFFFFF;
                wrong += shot.pixel(origin + QPoint(x, y)) != expected;
            }
        }
        EXPECT_EQ(wrong, 0) << "at " << zoom;
        // The picture's first pixel is black, so a square drawn one pixel too far up and left
        // would show here as black.
        EXPECT_NE(shot.pixel(origin - QPoint(1, 1)), 0xFF000000u) << "outside the image";
    }
}

TEST_F(Zoom, ZoomingOutAveragesEveryPixelInsteadOfSkippingSome) {
    ASSERT_TRUE(start());
    mainWindow().show();
    document().open(writeBmp("c.bmp", Checkerboard(400, 300)), "c.bmp");
    setViewSize(500, 400);
    run(Command::ZoomOut); // 2/3
    run(Command::ZoomOut); // 1/2
    ASSERT_EQ(imageView().zoom(), 0.5);
    QImage shot = grabView();
    // At one half the picture is 200 x 150, centred in 500 x 400, and covers (150, 125) to (349,
    // 274): the first and last points are its corners.
    for (const QPoint at :
         {QPoint(150, 125), QPoint(151, 126), QPoint(250, 200), QPoint(349, 274)}) {
        // Each 2 x 2 block holds two black and two white pixels, so its average is about 128.
        // Picking one pixel of the block would give 0 or 255 instead.
        EXPECT_NEAR(qGray(shot.pixel(at)), 128, 1) << at.x() << "," << at.y();
    }
    // A line one pixel wide stays visible at a quarter, as a quarter of its darkness.
    document().open(writeBmp("l.bmp", PictureOf(400, 300,
                                                [](std::int32_t x, std::int32_t) {
                                                    return x == 201 ? 0u : 0xFFFFFFu;
                                                })),
                    "l.bmp");
    // Opening the second picture went back to 100 %, so the steps are counted from there, not from
    // the one half before it.
    for (int i = 0; i < 4; ++i) {
        run(Command::ZoomOut); // 2/3, 1/2, 1/3, 1/4
    }
    ASSERT_EQ(imageView().zoom(), 0.25);
    shot = grabView();
    int darkest = 255;
    // At a quarter the picture is 100 x 75, so row 200 runs through it. The whole row is searched,
    // so the test need not know which screen column the line falls in.
    for (int x = 0; x < 500; ++x) {
        darkest = std::min(darkest, qGray(shot.pixel(x, 200)));
    }
    // One black column in four averages to 255 * 3 / 4, about 191. The bounds leave room for
    // filtering but fail a line that has vanished (255) or is drawn in full black (0).
    EXPECT_LT(darkest, 230);
    EXPECT_GT(darkest, 150);
}

TEST_F(Zoom, MenuZoomKeepsTheCentreAndTheStepsShowInThePane) {
    ASSERT_TRUE(start());
    mainWindow().show();
    openScrolledCoordinates({700, 500});
    EXPECT_EQ(pane("zoom"), L"100%");
    const QPoint centre(200, 150);
    const QPoint before = CoordinateOf(grabView().pixel(centre));
    // At 100 % the image pixel is the scroll position plus the screen position: 700 + 200 and 500
    // + 150.
    EXPECT_EQ(before, QPoint(900, 650));
    struct Step {
        Command command;
        const wchar_t* pane;
    };
    // The steps build on each other and pass 100 % again in both directions, so Zoom Out is seen
    // to retrace Zoom In. The pane shows rounded percentages: 2/3 reads as 67%.
    const Step steps[] = {{.command = Command::ZoomIn, .pane = L"150%"},
                          {.command = Command::ZoomIn, .pane = L"200%"},
                          {.command = Command::ZoomOut, .pane = L"150%"},
                          {.command = Command::ZoomOut, .pane = L"100%"},
                          {.command = Command::ZoomOut, .pane = L"67%"},
                          {.command = Command::ZoomIn, .pane = L"100%"},
                          {.command = Command::ZoomIn, .pane = L"150%"},
                          {.command = Command::ActualSize, .pane = L"100%"}};
    for (const Step& step : steps) {
        run(step.command);
        const QPoint now = CoordinateOf(grabView().pixel(centre));
        EXPECT_EQ(pane("zoom"), step.pane);
        // The comparison is with the position before the first step, not with the last one, so
        // small shifts that add up over the steps fail too. Two pixels are allowed because below
        // 100 % one screen pixel covers more than one image pixel.
        EXPECT_LE(std::abs(now.x() - before.x()), 2) << pane("zoom").size();
        EXPECT_LE(std::abs(now.y() - before.y()), 2);
    }
}

TEST_F(Zoom, CtrlWheelZoomsAboutThePointerAndTheWheelScrolls) {
    ASSERT_TRUE(start());
    mainWindow().show();
    openScrolledCoordinates({300, 200});
    QWidget* viewport = imageView().viewport();
    const QPoint pointer(123, 77);
    const QPoint under = CoordinateOf(grabView().pixel(pointer));
    ASSERT_EQ(under, QPoint(423, 277));
    // Two notches in and three out: 1.5, 2, 1.5, 1 and 2/3. The pixel under the pointer is
    // compared with the one found at the start, so drift cannot build up unseen.
    for (const int delta : {120, 120, -120, -120, -120}) {
        Wheel(viewport, pointer, delta, Qt::ControlModifier);
        const QPoint now = CoordinateOf(grabView().pixel(pointer));
        EXPECT_LE(std::abs(now.x() - under.x()), 1) << imageView().zoom();
        EXPECT_LE(std::abs(now.y() - under.y()), 1) << imageView().zoom();
    }
    EXPECT_EQ(imageView().zoom(), 2.0 / 3);

    run(Command::ActualSize);
    // Read after Actual Size, since a change of zoom moves the scroll bars too. At 100 % the
    // picture is larger than the view both ways, which leaves room to scroll.
    const int x = imageView().horizontalScrollBar()->value();
    const int y = imageView().verticalScrollBar()->value();
    // A negative delta turns the wheel towards the user. Without keys it moves only the vertical
    // bar, with Shift the horizontal one, and neither changes the zoom.
    Wheel(viewport, pointer, -120, Qt::NoModifier);
    EXPECT_GT(imageView().verticalScrollBar()->value(), y);
    EXPECT_EQ(imageView().horizontalScrollBar()->value(), x);
    Wheel(viewport, pointer, -120, Qt::ShiftModifier);
    EXPECT_GT(imageView().horizontalScrollBar()->value(), x);
    EXPECT_EQ(imageView().zoom(), 1);
}

TEST_F(Zoom, KeysZoomAsTheMenuSays) {
    ASSERT_TRUE(start());
    QWidget* window = &mainWindow();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    document().open(writeBmp("c.bmp", Checkerboard(40, 30)), "c.bmp");
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        double zoom;
    };
    // Each row starts from the zoom the row before it left, so their order matters: 1.5, 2, 3, 4,
    // 3, 2, 1.5, 1, 1.5, 1. The Ctrl+Plus before the plain 1 is there so that the 1 has a zoom to
    // undo.
    const Key keys[] = {
        {.key = Qt::Key_Plus, .modifiers = Qt::ControlModifier, .zoom = 1.5},
        {.key = Qt::Key_Equal, .modifiers = Qt::ControlModifier, .zoom = 2},
        {.key = Qt::Key_Plus, .modifiers = Qt::ControlModifier | Qt::KeypadModifier, .zoom = 3},
        {.key = Qt::Key_Plus, .modifiers = Qt::KeypadModifier, .zoom = 4},
        {.key = Qt::Key_Minus, .modifiers = Qt::ControlModifier, .zoom = 3},
        {.key = Qt::Key_Minus, .modifiers = Qt::KeypadModifier, .zoom = 2},
        {.key = Qt::Key_Minus, .modifiers = Qt::ControlModifier | Qt::KeypadModifier, .zoom = 1.5},
        {.key = Qt::Key_0, .modifiers = Qt::ControlModifier, .zoom = 1},
        {.key = Qt::Key_Plus, .modifiers = Qt::ControlModifier, .zoom = 1.5},
        {.key = Qt::Key_1, .modifiers = Qt::NoModifier, .zoom = 1}};
    for (const Key& k : keys) {
        QTest::keyClick(window, k.key, k.modifiers);
        EXPECT_EQ(imageView().zoom(), k.zoom) << k.key << " " << k.modifiers.toInt();
    }
    // Ctrl+F turns the mode on from off, and then F alone is seen to toggle it both ways.
    QTest::keyClick(window, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(imageView().isFitToWindow());
    QTest::keyClick(window, Qt::Key_F);
    EXPECT_FALSE(imageView().isFitToWindow());
    QTest::keyClick(window, Qt::Key_F);
    EXPECT_TRUE(imageView().isFitToWindow());
}

TEST_F(Zoom, FitToWindowFitsFollowsResizesAndIsRemembered) {
    ASSERT_TRUE(start());
    mainWindow().show();
    const Bytes green = PictureOf(1600, 1200, [](std::int32_t, std::int32_t) { return 0x00C000u; });
    document().open(writeBmp("big.bmp", green), "big.bmp");
    run(Command::FitToWindow);
    ASSERT_TRUE(imageView().isFitToWindow());
    setViewSize(400, 400);
    // Where the image ends on each side: it covers exactly the fitted rectangle.
    const auto expectCovers = [&](const QRect& image) {
        const QImage shot = grabView();
        EXPECT_FALSE(imageView().horizontalScrollBar()->isVisible());
        EXPECT_FALSE(imageView().verticalScrollBar()->isVisible());
        for (const QPoint corner : {image.topLeft(), image.bottomRight()}) {
            EXPECT_EQ(shot.pixel(corner), 0xFF00C000u) << corner.x() << "," << corner.y();
        }
        EXPECT_NE(shot.pixel(image.center().x(), image.top() - 1), 0xFF00C000u);
        EXPECT_NE(shot.pixel(image.center().x(), image.bottom() + 1), 0xFF00C000u);
    };
    // The width decides: 400 / 1600 is 0.25 and 400 / 1200 is a third, and the smaller is taken.
    // The picture becomes 400 x 300, with (400 - 300) / 2 = 50 rows free above it. At 800 x 700
    // the zoom is 0.5, and 50 rows are free again.
    expectCovers(QRect(0, 50, 400, 300));
    EXPECT_EQ(pane("zoom"), L"25%");
    setViewSize(800, 700);
    expectCovers(QRect(0, 50, 800, 600));
    EXPECT_EQ(pane("zoom"), L"50%");

    // A small image stays at its natural size; another large one is fitted too.
    document().open(writeBmp("s.bmp", MarkedPicture(60, 40)), "s.bmp");
    // The fit never enlarges here: 60 x 40 would go into 800 x 700 many times over, yet the zoom
    // is 1.
    EXPECT_EQ(imageView().zoom(), 1);
    document().open(writeBmp("w.bmp", MarkedPicture(3200, 700)), "w.bmp");
    // 800 / 3200 is 0.25, while the height of 700 would fit unscaled, so the width decides.
    EXPECT_DOUBLE_EQ(imageView().zoom(), 0.25);
    // Edits keep it.
    run(Command::FlipX);
    EXPECT_DOUBLE_EQ(imageView().zoom(), 0.25);
    EXPECT_TRUE(imageView().isFitToWindow());

    // The next start fits too; picking a zoom leaves the mode, and that is remembered as well.
    stop();
    ASSERT_TRUE(start());
    // Checked before a picture is opened, so the mode must come from what the last run stored.
    EXPECT_TRUE(imageView().isFitToWindow());
    mainWindow().show();
    document().open(writeBmp("big.bmp", MarkedPicture(1600, 1200)), "big.bmp");
    setViewSize(400, 400);
    EXPECT_DOUBLE_EQ(imageView().zoom(), 0.25);
    run(Command::ZoomIn);
    EXPECT_FALSE(imageView().isFitToWindow());
    // Zoom In goes from the fitted zoom to the next step above it, from 1/4 to 1/3, not from 100
    // %.
    EXPECT_DOUBLE_EQ(imageView().zoom(), 1.0 / 3);
    QAction* fit = mainWindow().action(Command::FitToWindow);
    ASSERT_NE(fit, nullptr);
    EXPECT_FALSE(fit->isChecked());
    stop();
    ASSERT_TRUE(start());
    EXPECT_FALSE(imageView().isFitToWindow());
}

TEST_F(Zoom, EditsKeepTheZoomAndANewImageStartsAtItsNaturalSize) {
    ASSERT_TRUE(start());
    mainWindow().show();
    document().open(writeBmp("m.bmp", MarkedPicture(300, 200)), "m.bmp");
    setViewSize(800, 600);
    run(Command::ZoomIn);
    run(Command::ZoomIn);
    run(Command::FlipY);
    run(Command::InvertRed);
    EXPECT_EQ(imageView().zoom(), 2);
    // At 200 % the picture is 600 x 400 in an 800 x 600 view, so it starts at (100, 100). Screen
    // rows 100 and 101 both show image row 0, and row 102 begins image row 1.
    const QImage shot = grabView();
    // Flipped: the bottom row (blue, its red inverted) is now at the top of the 600 x 400 image.
    EXPECT_EQ(shot.pixel(400, 100), 0xFFFF00FFu);
    EXPECT_EQ(shot.pixel(400, 101), 0xFFFF00FFu);
    EXPECT_EQ(shot.pixel(400, 102), 0xFFFFC000u);
    document().open(writeBmp("n.bmp", MarkedPicture(30, 20)), "n.bmp");
    EXPECT_EQ(imageView().zoom(), 1);
    EXPECT_EQ(pane("zoom"), L"100%");
}

// Run by their own ctest entries under QT_SCALE_FACTOR; skipped in the ordinary run.
class HiDpi : public AppFixture {
protected:
    // A skip here keeps the test's body from running, so the program is not started without a
    // scale factor.
    void SetUp() override {
        const char* factor = std::getenv("QT_SCALE_FACTOR");
        if (factor == nullptr) {
            GTEST_SKIP() << "runs under QT_SCALE_FACTOR (its own ctest entries)";
        }
        m_ratio = std::atof(factor);
    }
    // Device pixels for each logical pixel, as QT_SCALE_FACTOR gives it.
    double m_ratio = 1;
};

TEST_F(HiDpi, EachImagePixelCoversOneDevicePixelCentred) {
    ASSERT_TRUE(start());
    mainWindow().show();
    document().open(writeBmp("c.bmp", Checkerboard(300, 200)), "c.bmp");
    setViewSize(400, 300);
    const QImage shot = grabView();
    ASSERT_EQ(imageView().viewport()->devicePixelRatio(), m_ratio);
    // The view's size is set in logical pixels, the grab is in device pixels: at a factor of 1.5,
    // 400 x 300 becomes 600 x 450, and the 300 x 200 picture starts at (150, 125).
    const QSize device(static_cast<int>(std::lround(400 * m_ratio)),
                       static_cast<int>(std::lround(300 * m_ratio)));
    ASSERT_EQ(shot.size(), device);
    const QPoint origin((device.width() - 300) / 2, (device.height() - 200) / 2);
    int wrong = 0;
    // The loops go one pixel beyond the picture on each side. That ring must hold no black, so a
    // picture drawn too large or shifted by one pixel is caught.
    for (int y = -1; y <= 200; ++y) {
        for (int x = -1; x <= 300; ++x) {
            const bool inside = x >= 0 && y >= 0 && x < 300 && y < 200;
            const QRgb pixel = shot.pixel(origin + QPoint(x, y));
            if (inside) {
                wrong += pixel != (IsBlackSquare(x, y) ? 0xFF000000u : 0xFFFFFFFFu);
            } else {
                wrong += pixel == 0xFF000000u;
            }
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(pane("zoom"), L"100%");
}

TEST_F(HiDpi, ScrollRangesAndZoomBlocksAreInDevicePixels) {
    ASSERT_TRUE(start());
    mainWindow().show();
    document().open(writeBmp("c.bmp", Checkerboard(1000, 800)), "c.bmp");
    setViewSize(300, 200);
    grabView();
    const QSize view = imageView().viewSizeInDevicePixels();
    // The range is the picture's size less the view's in device pixels: at a factor of 1.5 the
    // view is 450 x 300, which leaves 550 across and 500 down.
    EXPECT_EQ(imageView().horizontalScrollBar()->maximum(), 1000 - view.width());
    EXPECT_EQ(imageView().verticalScrollBar()->maximum(), 800 - view.height());
    imageView().horizontalScrollBar()->setValue(3);
    run(Command::ZoomIn);
    run(Command::ZoomIn);
    ASSERT_EQ(imageView().zoom(), 2);
    imageView().horizontalScrollBar()->setValue(10);
    imageView().verticalScrollBar()->setValue(20);
    const QImage shot = grabView();
    int wrong = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            // The scroll values count device pixels of the zoomed picture, so they are added
            // before dividing by the zoom: screen pixel (0, 0) shows image pixel (5, 10), which is
            // white.
            const bool black = IsBlackSquare((x + 10) / 2, (y + 20) / 2);
            wrong += shot.pixel(x, y) != (black ? 0xFF000000u : 0xFFFFFFFFu);
        }
    }
    EXPECT_EQ(wrong, 0);
}

} // namespace
