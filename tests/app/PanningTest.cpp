// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The picture dragged with the mouse, and a double-click for full screen: real pointer events
// through the window, at the screen's scale (its own ctest entry runs them at twice the scale).
#include "AppFixture.h"
#include "BmpFixtures.h"
#include "ImageDocument.h"
#include "ImageView.h"
#include "MainWindow.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <cmath>

namespace {

class Panning : public AppFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(start());
        mainWindow().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
        // A move to where the pointer already is goes unseen: it starts somewhere of its own.
        QTest::mouseMove(window(), inWindow({1, 1}));
        QTest::mouseMove(window(), inWindow({2, 2}));
    }

    QWindow* window() const { return mainWindow().windowHandle(); }
    // A point of the viewport, in its logical pixels, as the window's.
    QPoint inWindow(QPoint at) const { return imageView().viewport()->mapTo(&mainWindow(), at); }
    void press(QPoint at) const { QTest::mousePress(window(), Qt::LeftButton, {}, inWindow(at)); }
    void moveTo(QPoint at) const { QTest::mouseMove(window(), inWindow(at)); }
    void release(QPoint at) const {
        QTest::mouseRelease(window(), Qt::LeftButton, {}, inWindow(at));
    }
    Qt::CursorShape cursor() const { return imageView().viewport()->cursor().shape(); }
    QPoint scroll() const {
        return {imageView().horizontalScrollBar()->value(),
                imageView().verticalScrollBar()->value()};
    }
    qreal ratio() const { return imageView().viewport()->devicePixelRatio(); }
    // The device pixel under a logical point of the viewport.
    QPoint device(QPoint at) const {
        return {static_cast<int>(std::lround(at.x() * ratio())),
                static_cast<int>(std::lround(at.y() * ratio()))};
    }
    // The image pixel the view shows under a logical point, from its painted pixels.
    QPoint imagePixelAt(QPoint at) const {
        const auto [x, y] = CoordinateOfColour(grabView().pixel(device(at)) & 0xFFFFFF);
        return {x, y};
    }
};

// The image point under the pointer stays under it to the device pixel, the scroll having moved
// by the pointer's motion times the scale; the hand opens over the picture and closes while it is
// held.
TEST_F(Panning, ADragMovesThePictureWithThePointerInDevicePixels) {
    ASSERT_TRUE(document().open(writeBmp("p.bmp", CoordinateFile(3000, 2500)), "p.bmp"));
    setViewSize(400, 300);
    imageView().horizontalScrollBar()->setValue(900);
    imageView().verticalScrollBar()->setValue(700);
    const QPoint from(200, 150);
    moveTo(from);
    EXPECT_EQ(cursor(), Qt::OpenHandCursor);
    const QPoint grabbed = imagePixelAt(from);
    const QPoint before = scroll();
    const struct {
        QPoint to;
    } steps[] = {{.to = {150, 120}}, {.to = {330, 40}}, {.to = {17, 281}}};
    press(from);
    EXPECT_EQ(cursor(), Qt::ClosedHandCursor);
    for (const auto& step : steps) {
        moveTo(step.to);
        EXPECT_EQ(cursor(), Qt::ClosedHandCursor);
        EXPECT_EQ(scroll(), before - device(step.to - from));
        EXPECT_EQ(imagePixelAt(step.to), grabbed) << step.to.x() << ", " << step.to.y();
    }
    release(steps[2].to);
    EXPECT_EQ(cursor(), Qt::OpenHandCursor);
    EXPECT_EQ(scroll(), before - device(steps[2].to - from));
    // Moved again without a button: the picture stays.
    moveTo(from);
    EXPECT_EQ(scroll(), before - device(steps[2].to - from));
}

// Dragged past an edge, the picture stops at it; on an axis on which it fits it does not move,
// and beside it the pointer is the usual arrow.
TEST_F(Panning, TheDragStopsAtTheEdgesAndOnlyWhereThePictureIsLarger) {
    ASSERT_TRUE(document().open(writeBmp("wide.bmp", CoordinateFile(2000, 100)), "wide.bmp"));
    setViewSize(400, 300);
    ASSERT_EQ(imageView().verticalScrollBar()->maximum(), 0);
    const QPoint middle(200, 150); // the picture's middle row, at any scale
    moveTo(middle);
    EXPECT_EQ(cursor(), Qt::OpenHandCursor);
    moveTo({200, 5}); // above the picture
    EXPECT_EQ(cursor(), Qt::ArrowCursor);
    press(middle);
    moveTo({260, 10});
    EXPECT_EQ(scroll(), QPoint(0, 0)); // at the left edge already
    moveTo({100, 290});
    EXPECT_EQ(scroll(), QPoint(device({100, 0}).x(), 0));
    release({100, 290});
    press({390, 150});
    moveTo({0, 150});
    moveTo({-2000, 150}); // far beyond the view: held at the right edge
    EXPECT_EQ(scroll().x(), imageView().horizontalScrollBar()->maximum());
    release({-2000, 150});

    // A picture that fits: no hand, nothing moves.
    document().open(writeBmp("small.bmp", CoordinateFile(100, 80)), "small.bmp");
    moveTo(middle);
    EXPECT_EQ(cursor(), Qt::ArrowCursor);
    const QPoint shown = imagePixelAt(middle);
    press(middle);
    moveTo({240, 190});
    release({240, 190});
    EXPECT_EQ(imagePixelAt(middle), shown);
}

// Zooming in under a pointer at rest gives it the hand; Fit to Window takes it away.
TEST_F(Panning, TheHandFollowsTheZoomUnderAPointerAtRest) {
    ASSERT_TRUE(document().open(writeBmp("p.bmp", CoordinateFile(300, 200)), "p.bmp"));
    setViewSize(400, 300);
    moveTo({200, 150});
    EXPECT_EQ(cursor(), Qt::ArrowCursor);
    run(Command::ZoomIn);
    run(Command::ZoomIn);
    run(Command::ZoomIn);
    QApplication::processEvents();
    EXPECT_EQ(cursor(), Qt::OpenHandCursor);
    run(Command::FitToWindow);
    QApplication::processEvents();
    EXPECT_EQ(cursor(), Qt::ArrowCursor);
}

// In full screen the pointer hides at rest, and shows again, with its hand, as soon as it moves
// or grabs the picture.
TEST_F(Panning, InFullScreenTheHiddenPointerComesBackAsAHand) {
    ASSERT_TRUE(document().open(writeBmp("p.bmp", CoordinateFile(3000, 2000)), "p.bmp"));
    run(Command::ActualSize); // a chosen zoom stays in full screen: the picture can be dragged
    run(Command::FullScreen);
    QApplication::processEvents();
    moveTo({100, 100});
    EXPECT_EQ(cursor(), Qt::OpenHandCursor);
    EXPECT_TRUE(QTest::qWaitFor([this] { return cursor() == Qt::BlankCursor; }, 5000));
    // A zoom from the keys moves the picture under it, not the pointer: it stays hidden.
    run(Command::ZoomIn);
    QApplication::processEvents();
    EXPECT_EQ(cursor(), Qt::BlankCursor);
    moveTo({110, 100});
    EXPECT_EQ(cursor(), Qt::OpenHandCursor);
    EXPECT_TRUE(QTest::qWaitFor([this] { return cursor() == Qt::BlankCursor; }, 5000));
    const QPoint before = scroll();
    press({110, 100});
    EXPECT_EQ(cursor(), Qt::ClosedHandCursor);
    moveTo({60, 70});
    release({60, 70});
    EXPECT_EQ(scroll(), before - device({-50, -30}));
    run(Command::FullScreen);
    EXPECT_NE(cursor(), Qt::BlankCursor);
}

// As in eog: a double-click on the view goes into full screen and out of it again, on the
// picture or beside it, and without a picture too.
TEST_F(Panning, ADoubleClickTogglesFullScreen) {
    const QSize windowed = mainWindow().size();
    for (const bool picture : {false, true}) {
        SCOPED_TRACE(picture);
        if (picture) {
            ASSERT_TRUE(document().open(writeBmp("p.bmp", CoordinateFile(3000, 2000)), "p.bmp"));
        }
        QTest::mouseDClick(window(), Qt::LeftButton, {}, inWindow({100, 100}));
        QApplication::processEvents();
        EXPECT_TRUE(mainWindow().windowState() & Qt::WindowFullScreen);
        EXPECT_TRUE(mainWindow().action(Command::FullScreen)->isChecked());
        QTest::mouseDClick(window(), Qt::LeftButton, {}, inWindow({30, 40}));
        QApplication::processEvents();
        EXPECT_FALSE(mainWindow().windowState() & Qt::WindowFullScreen);
        EXPECT_EQ(mainWindow().size(), windowed);
    }
    // The right button's double-click is no such thing.
    QTest::mouseDClick(window(), Qt::RightButton, {}, inWindow({100, 100}));
    QApplication::processEvents();
    EXPECT_FALSE(mainWindow().windowState() & Qt::WindowFullScreen);
}

} // namespace
