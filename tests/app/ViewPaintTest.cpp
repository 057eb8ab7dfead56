// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// What the view paints: the hint, the image at its place, and the scroll bars.
#include "AppFixture.h"
#include "ImageDocument.h"
#include "ImageView.h"
#include "MainWindow.h"
#include "ViewGeometry.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontMetrics>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

namespace {

// Each axis is placed on its own. With room to spare the image is centred, rounding down: (800 -
// 300) / 2 = 250, and one spare pixel in 301 gives 0. Without room the origin is minus the scroll
// position: a client 200 wide scrolled by 40 gives -40, while its height still centres at (583 -
// 200) / 2 = 191.
TEST(ViewGeometry, DestinationCentresOrFollowsTheScrollPosition) {
    struct Case {
        QSize client, image;
        QPoint scroll, expected;
    };
    const Case cases[] = {
        {.client = {800, 600}, .image = {300, 200}, .scroll = {0, 0}, .expected = {250, 200}},
        {.client = {301, 600}, .image = {300, 200}, .scroll = {0, 0}, .expected = {0, 200}},
        {.client = {200, 583}, .image = {300, 200}, .scroll = {40, 0}, .expected = {-40, 191}},
        {.client = {300, 200}, .image = {300, 200}, .scroll = {0, 0}, .expected = {0, 0}},
        {.client = {303, 205}, .image = {300, 200}, .scroll = {0, 0}, .expected = {1, 2}},
        {.client = {100, 100}, .image = {300, 200}, .scroll = {200, 100}, .expected = {-200, -100}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlaceImage(c.image, 1, c.client, c.scroll).origin, c.expected)
            << c.client.width() << "x" << c.client.height();
    }
}

using ViewPaint = AppFixture;

// The rectangle of pixels that differ from the background.
QRect InkBounds(const QImage& image, QRgb background) {
    // Starts null, and uniting a null rectangle with a pixel gives just that pixel. An image of
    // background alone therefore returns a null rectangle, which callers must rule out before they
    // measure it.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

TEST_F(ViewPaint, HintIsCentredWithItsBaselineOnTheMiddle) {
    ASSERT_TRUE(start());
    setViewSize(640, 400);
    const QImage shot = grabView();
    ASSERT_EQ(shot.size(), QSize(640, 400));
    // The corner serves as the background colour, which holds as long as the hint does not reach
    // it.
    const QRgb background = shot.pixel(0, 0);
    const QRect ink = InkBounds(shot, background);
    ASSERT_FALSE(ink.isNull());
    const QFontMetrics metrics(imageView().viewport()->font());
    // The translated text, as the view would show it, so that the widths measured here fit
    // whatever language is in use.
    const QString hint = ImageView::tr(ImageView::kHint);
    // The ink of the text drawn with its origin on the baseline at the middle.
    const int left = 320 - metrics.horizontalAdvance(hint) / 2;
    // boundingRect() is relative to the text's origin on the baseline, so its top is negative.
    // Moving it by half the view's height, 200 of 400, puts that baseline on the middle.
    const QRect expected = metrics.boundingRect(hint).translated(left, 200);
    EXPECT_NEAR(ink.center().x(), 320, 3);
    EXPECT_NEAR(ink.left(), expected.left(), 3);
    EXPECT_NEAR(ink.top(), expected.top(), 3);
    EXPECT_NEAR(ink.bottom(), expected.bottom(), 3);
    EXPECT_LT(ink.top(), 200);
    EXPECT_GT(ink.bottom(), 200); // brackets and 'p' reach below the baseline
    // Text colour: the darkest ink is the palette's window-text colour.
    const QColor text = QApplication::palette().color(QPalette::Text);
    // Smoothed glyph edges blend into the background, so one pixel of the exact text colour is
    // enough.
    bool found = false;
    for (int y = ink.top(); y <= ink.bottom() && !found; ++y) {
        for (int x = ink.left(); x <= ink.right() && !found; ++x) {
            found = shot.pixel(x, y) == text.rgb();
        }
    }
    EXPECT_TRUE(found);
    EXPECT_FALSE(imageView().horizontalScrollBar()->isVisible());
    EXPECT_FALSE(imageView().verticalScrollBar()->isVisible());
}

// A view too narrow for the hint on one line: it wraps within the view, centred, none cut off.
TEST_F(ViewPaint, HintWrapsInANarrowView) {
    ASSERT_TRUE(start());
    const QFontMetrics metrics(imageView().viewport()->font());
    // Two thirds of the hint's length on one line, so it cannot fit without wrapping whatever the
    // font.
    const int width = metrics.horizontalAdvance(ImageView::tr(ImageView::kHint)) * 2 / 3;
    setViewSize(width, 300);
    const QImage shot = grabView();
    const QRect ink = InkBounds(shot, shot.pixel(0, 0));
    ASSERT_FALSE(ink.isNull());
    // The first and last columns must stay free of ink; text cut off at a side would run into
    // them.
    EXPECT_GT(ink.left(), 0);
    EXPECT_LT(ink.right(), width - 1);
    EXPECT_GE(ink.height(), metrics.height() + metrics.ascent()); // more than one line
    EXPECT_NEAR(ink.center().x(), width / 2, 3 + metrics.averageCharWidth());
    EXPECT_NEAR(ink.center().y(), 150, metrics.height());
}

// A desktop turned dark while the window is up: the view's background is the palette's, the
// hint in its text colour; and back again.
TEST_F(ViewPaint, BackgroundAndHintFollowThePalette) {
    ASSERT_TRUE(start());
    setViewSize(640, 400);
    // The palette belongs to the whole application, so the old one is kept to be put back for the
    // tests that follow.
    const QPalette before = QApplication::palette();
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::Base, QColor(30, 31, 34));
    dark.setColor(QPalette::Text, QColor(225, 226, 230));
    dark.setColor(QPalette::WindowText, QColor(225, 226, 230));
    // Dark first, then the old palette, so that the way back is tested as well. The expected
    // colours come from the palette itself and not from a pixel of the shot.
    for (const QPalette& palette : {dark, before}) {
        QApplication::setPalette(palette);
        const QImage shot = grabView();
        const QRgb background = palette.color(QPalette::Base).rgb();
        EXPECT_EQ(shot.pixel(0, 0), background);
        EXPECT_EQ(shot.pixel(639, 399), background);
        const QRect ink = InkBounds(shot, background);
        ASSERT_FALSE(ink.isNull());
        EXPECT_NEAR(ink.center().x(), 320, 3);
        int text = 0;
        for (int y = ink.top(); y <= ink.bottom(); ++y) {
            for (int x = ink.left(); x <= ink.right(); ++x) {
                // The comparison adds 1 for each pixel of exactly the text colour; blended edge
                // pixels count for nothing.
                text += shot.pixel(x, y) == palette.color(QPalette::Text).rgb();
            }
        }
        EXPECT_GT(text, 20);
    }
    QApplication::setPalette(before);
}

// A view size, a scroll position, and where in the view the image's first pixel is expected.
struct Placement {
    QSize client;
    QPoint scroll;
    QPoint topLeft;
};

// Checks the image's four corners and the pixels just outside them.
void ExpectImageAt(const QImage& shot, QPoint topLeft, QSize image, QRgb background) {
    // The last pixel inside the image, hence the - 1: an image of 300 by 200 at 250, 200 ends at
    // 549, 399.
    const QPoint bottomRight = topLeft + QPoint(image.width() - 1, image.height() - 1);
    const auto inside = [&](QPoint p) { return shot.rect().contains(p); };
    const QPoint corners[] = {
        topLeft, {bottomRight.x(), topLeft.y()}, {topLeft.x(), bottomRight.y()}, bottomRight};
    // In the order of the corners above. The top and bottom rows' colours hold right into the
    // corners, over the left column's.
    const QRgb expected[] = {kMarkTop, kMarkTop, kMarkBottom, kMarkBottom};
    for (int i = 0; i < 4; ++i) {
        // A scrolled image can have corners beyond the shot, where there is no pixel to read;
        // those are passed over.
        if (inside(corners[i])) {
            EXPECT_EQ(shot.pixel(corners[i]), expected[i]) << "corner " << i;
        }
    }
    // The corners have the same colours left and right, so this point, halfway down and clear of
    // both rows, is the one that looks at the left column.
    const QPoint middleLeft(topLeft.x(), topLeft.y() + image.height() / 2);
    if (inside(middleLeft)) {
        EXPECT_EQ(shot.pixel(middleLeft), kMarkLeft);
    }
    // One pixel beyond each side. An image drawn too large or shifted by one would cover one of
    // these; where it fills the view to the edge, they fall outside and are skipped.
    const QPoint outside[] = {topLeft - QPoint(1, 0), topLeft - QPoint(0, 1),
                              bottomRight + QPoint(1, 0), bottomRight + QPoint(0, 1)};
    for (const QPoint& p : outside) {
        if (inside(p)) {
            EXPECT_EQ(shot.pixel(p), background) << p.x() << "," << p.y();
        }
    }
}

TEST_F(ViewPaint, ImageIsDrawnCentredUnscaledAndUpright) {
    ASSERT_TRUE(start());
    document().open(writeBmp("m.bmp", MarkedPicture(300, 200)), "m.bmp");
    // Room on both axes, then a single spare column, which must stay on the right as background,
    // then an exact fit.
    for (const Placement& p :
         {Placement{{800, 600}, {0, 0}, {250, 200}}, Placement{{301, 600}, {0, 0}, {0, 200}},
          Placement{{300, 200}, {0, 0}, {0, 0}}}) {
        setViewSize(p.client.width(), p.client.height());
        const QImage shot = grabView();
        ASSERT_EQ(shot.size(), p.client);
        // Taken from the palette, because in the exact fit the pixel at 0, 0 belongs to the image.
        const QRgb background = QApplication::palette().color(QPalette::Base).rgb();
        ExpectImageAt(shot, p.topLeft, {300, 200}, background);
        EXPECT_FALSE(imageView().horizontalScrollBar()->isVisible());
        EXPECT_FALSE(imageView().verticalScrollBar()->isVisible());
    }
}

TEST_F(ViewPaint, WiderImageGetsAHorizontalBarOnlyAndScrolls) {
    ASSERT_TRUE(start());
    // A child widget counts as visible in Qt only when its parents are shown too, so the bar's
    // check needs the window up.
    mainWindow().show();
    document().open(writeBmp("m.bmp", MarkedPicture(400, 200)), "m.bmp");
    setViewSize(300, 583); // the client area above the horizontal bar
    grabView();
    QScrollBar* horizontal = imageView().horizontalScrollBar();
    EXPECT_TRUE(horizontal->isVisible());
    EXPECT_FALSE(imageView().verticalScrollBar()->isVisible());
    EXPECT_EQ(imageView().viewport()->size(), QSize(300, 583));
    // What does not fit: 400 - 300 columns.
    EXPECT_EQ(horizontal->maximum(), 100);

    horizontal->setValue(40);
    const QImage shot = grabView();
    const QRgb background = QApplication::palette().color(QPalette::Base).rgb();
    ExpectImageAt(shot, {-40, 191}, {400, 200}, background);
    // Scrolled by 40, the picture spans columns -40 to 359 and its corners lie outside the 300
    // wide view. These two pixels show that its top row is at 191 and that its left column has
    // gone off the side.
    EXPECT_EQ(shot.pixel(0, 191), kMarkTop);
    EXPECT_EQ(shot.pixel(0, 192), kMarkFill); // column 40, not the white left column
}

TEST_F(ViewPaint, TallerImageGetsAVerticalBarOnly) {
    ASSERT_TRUE(start());
    mainWindow().show();
    document().open(writeBmp("m.bmp", MarkedPicture(100, 500)), "m.bmp");
    // The picture is 200 rows too tall for this view but needs only 100 of its 400 columns, so
    // just one axis has anything to scroll.
    setViewSize(400, 300);
    grabView();
    EXPECT_FALSE(imageView().horizontalScrollBar()->isVisible());
    EXPECT_TRUE(imageView().verticalScrollBar()->isVisible());
}

TEST_F(ViewPaint, SmallerImageAfterAScrolledOneIsCentredAgain) {
    ASSERT_TRUE(start());
    mainWindow().show();
    document().open(writeBmp("big.bmp", MarkedPicture(900, 700)), "big.bmp");
    setViewSize(400, 300);
    grabView();
    // Both positions are within range, 900 - 400 = 500 across and 700 - 300 = 400 down. An offset
    // left over from here would draw the small picture away from the centre.
    imageView().horizontalScrollBar()->setValue(300);
    imageView().verticalScrollBar()->setValue(200);
    grabView();
    document().open(writeBmp("small.bmp", MarkedPicture(60, 40)), "small.bmp");
    grabView();
    const QImage shot = grabView();
    EXPECT_FALSE(imageView().horizontalScrollBar()->isVisible());
    EXPECT_FALSE(imageView().verticalScrollBar()->isVisible());
    // Read afresh rather than taken as 400 by 300, since bars that go away can give their room
    // back to the viewport.
    const QSize client = imageView().viewport()->size();
    ExpectImageAt(shot, {(client.width() - 60) / 2, (client.height() - 40) / 2}, {60, 40},
                  QApplication::palette().color(QPalette::Base).rgb());
}

TEST_F(ViewPaint, EditsShowAtOnce) {
    ASSERT_TRUE(start());
    document().open(writeBmp("m.bmp", MarkedPicture(300, 200)), "m.bmp");
    // The view is as large as the picture, so view and picture coordinates are the same: row 0 is
    // the top row, row 199 the bottom one.
    setViewSize(300, 200);
    run(Command::FlipY);
    const QImage shot = grabView();
    // Flipped upside down, the two marks have changed places. Column 10 keeps clear of the left
    // column's own colour.
    EXPECT_EQ(shot.pixel(10, 0), kMarkBottom);
    EXPECT_EQ(shot.pixel(10, 199), kMarkTop);
}

} // namespace
