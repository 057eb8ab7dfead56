// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Where the view puts the image: placement, zoom steps, fitting and zooming about a point, all
// in device pixels.
#include "ViewGeometry.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// A view of logical size at a device-pixel ratio, in device pixels, as the view measures it.
QSize DeviceView(int width, int height, double ratio) {
    // Halves round away from zero, so an odd size at a fractional ratio grows: 801 by 601 at 1.5
    // measures 1201.5 by 901.5 and becomes 1202 by 902. The odd margins case rests on that, with
    // (1202 - 300) / 2 = 451 and (902 - 200) / 2 = 351.
    return {static_cast<int>(std::lround(width * ratio)),
            static_cast<int>(std::lround(height * ratio))};
}

TEST(ViewGeometry, PlacementCentresOrScrollsAtEveryZoomAndRatio) {
    // The rows are set with designated initializers, which must follow the order of these fields.
    // The origin and the visible part are whole device pixels and the source is in image pixels,
    // while the four edges are doubles, since a source pixel may start between device pixels or
    // outside the view.
    struct Case {
        const char* what;
        QSize image;
        double zoom;
        QSize view;
        QPoint scroll;
        QPoint origin;
        PixelRect visible, source;       // left, top, right, bottom
        double left, top, right, bottom; // where the source's edges fall in the view
    };
    // On an axis where the image fits, the origin is half the free space, rounded down: (583 -
    // 200) / 2 gives 191, and 10 pixels at 1.5 make 15, with (100 - 15) / 2 giving 42. Where it
    // does not fit, the origin is minus the scroll. The source grows outwards to whole image
    // pixels: scroll 101 at zoom 2 starts at 50.5, so the source starts at 50, which falls at 50 *
    // 2 - 101 = -1. Its right edge, 501 / 2 = 250.5, becomes 251 and falls at 401, one pixel
    // beyond the view on each side.
    const Case cases[] = {
        {.what = "centred at 1",
         .image = {300, 200},
         .zoom = 1,
         .view = {800, 600},
         .scroll = {},
         .origin = {250, 200},
         .visible = {250, 200, 550, 400},
         .source = {0, 0, 300, 200},
         .left = 250,
         .top = 200,
         .right = 550,
         .bottom = 400},
        {.what = "centred at ratio 2",
         .image = {300, 200},
         .zoom = 1,
         .view = DeviceView(800, 600, 2),
         .scroll = {},
         .origin = {650, 500},
         .visible = {650, 500, 950, 700},
         .source = {0, 0, 300, 200},
         .left = 650,
         .top = 500,
         .right = 950,
         .bottom = 700},
        {.what = "odd margins at ratio 1.5",
         .image = {300, 200},
         .zoom = 1,
         .view = DeviceView(801, 601, 1.5),
         .scroll = {},
         .origin = {451, 351},
         .visible = {451, 351, 751, 551},
         .source = {0, 0, 300, 200},
         .left = 451,
         .top = 351,
         .right = 751,
         .bottom = 551},
        {.what = "worked example: scrolled, centred vertically",
         .image = {300, 200},
         .zoom = 1,
         .view = {200, 583},
         .scroll = {40, 0},
         .origin = {-40, 191},
         .visible = {0, 191, 200, 391},
         .source = {40, 0, 240, 200},
         .left = 0,
         .top = 191,
         .right = 200,
         .bottom = 391},
        {.what = "zoomed in, centred",
         .image = {300, 200},
         .zoom = 2,
         .view = {800, 600},
         .scroll = {},
         .origin = {100, 100},
         .visible = {100, 100, 700, 500},
         .source = {0, 0, 300, 200},
         .left = 100,
         .top = 100,
         .right = 700,
         .bottom = 500},
        {.what = "zoomed out, centred",
         .image = {300, 200},
         .zoom = 0.5,
         .view = {800, 600},
         .scroll = {},
         .origin = {325, 250},
         .visible = {325, 250, 475, 350},
         .source = {0, 0, 300, 200},
         .left = 325,
         .top = 250,
         .right = 475,
         .bottom = 350},
        {.what = "larger, scrolled",
         .image = {1000, 800},
         .zoom = 1,
         .view = {400, 300},
         .scroll = {100, 50},
         .origin = {-100, -50},
         .visible = {0, 0, 400, 300},
         .source = {100, 50, 500, 350},
         .left = 0,
         .top = 0,
         .right = 400,
         .bottom = 300},
        {.what = "zoomed in, scrolled to half a pixel",
         .image = {1000, 800},
         .zoom = 2,
         .view = {400, 300},
         .scroll = {101, 51},
         .origin = {-101, -51},
         .visible = {0, 0, 400, 300},
         .source = {50, 25, 251, 176},
         .left = -1,
         .top = -1,
         .right = 401,
         .bottom = 301},
        {.what = "one and a half",
         .image = {10, 10},
         .zoom = 1.5,
         .view = {100, 100},
         .scroll = {},
         .origin = {42, 42},
         .visible = {42, 42, 57, 57},
         .source = {0, 0, 10, 10},
         .left = 42,
         .top = 42,
         .right = 57,
         .bottom = 57},
        {.what = "scrolled past the end shows nothing",
         .image = {100, 100},
         .zoom = 1,
         .view = {50, 50},
         .scroll = {200, 0},
         .origin = {-200, 0},
         .visible = {0, 0, 0, 50},
         .source = {0, 0, 0, 50},
         .left = 0,
         .top = 0,
         .right = 0,
         .bottom = 50},
    };
    // The expectations do not stop the loop, so one run reports each failing row, and the text
    // after a check tells which row it was.
    for (const Case& c : cases) {
        const ImagePlacement p = PlaceImage(c.image, c.zoom, c.view, c.scroll);
        EXPECT_EQ(p.origin, c.origin) << c.what;
        EXPECT_EQ(p.visible, c.visible) << c.what;
        EXPECT_EQ(p.source, c.source) << c.what;
        // The edges come out of multiplying by the zoom, so they are compared as doubles, within a
        // few units in the last place, while the rectangles above must match exactly.
        EXPECT_DOUBLE_EQ(p.left, c.left) << c.what;
        EXPECT_DOUBLE_EQ(p.top, c.top) << c.what;
        EXPECT_DOUBLE_EQ(p.right, c.right) << c.what;
        EXPECT_DOUBLE_EQ(p.bottom, c.bottom) << c.what;
    }
}

TEST(ViewGeometry, ASmallerCopyCoversTheSameScreenPixels) {
    // 900 x 600 at 1/3 drawn from its half-size copy, scrolled.
    const ImagePlacement p = PlaceImage({900, 600}, 1.0 / 3, {200, 100}, {50, 20}, {450, 300});
    // The zoomed size comes from the full image, 900 / 3 by 600 / 3, and not from the 450 by 300
    // copy passed last.
    EXPECT_EQ(p.zoomed, (QSize{300, 200}));
    // The source is counted in the copy's pixels. The copy has 450 / 300 = 1.5 pixels for each
    // device pixel, so the view's span of 50 to 250 across becomes 75 to 375, and 20 to 120 down
    // becomes 30 to 180.
    EXPECT_EQ(p.source, (PixelRect{75, 30, 375, 180}));
    // These source edges fall just on the view's edges, but a third has no exact double, so a
    // small tolerance is allowed.
    EXPECT_NEAR(p.left, 0, 1e-9);
    EXPECT_NEAR(p.top, 0, 1e-9);
    EXPECT_NEAR(p.right, 200, 1e-9);
    EXPECT_NEAR(p.bottom, 100, 1e-9);
}

// A zoom that is itself a step moves on to its neighbour, and one between two steps goes to the
// nearest step on the side asked for. At the ends the zoom stays within 1/32 and 32.
TEST(ViewGeometry, ZoomStepsGoToTheNextStepFromAnywhere) {
    struct Case {
        double from, in, out;
    };
    // From 0.17, which lies between 1/6 and 1/4, zooming in gives 1/4 and out gives 1/6. Out from
    // 1/32 and in from 32 change nothing. From 100, above the largest step, both directions land
    // on 32.
    const Case cases[] = {{.from = 1, .in = 1.5, .out = 2.0 / 3},
                          {.from = 1.5, .in = 2, .out = 1},
                          {.from = 2.0 / 3, .in = 1, .out = 0.5},
                          {.from = 0.17, .in = 0.25, .out = 1.0 / 6},
                          {.from = 1.0 / 32, .in = 1.0 / 24, .out = 1.0 / 32},
                          {.from = 32, .in = 32, .out = 24},
                          {.from = 0.9, .in = 1, .out = 2.0 / 3},
                          {.from = 100, .in = 32, .out = 32}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(NextZoomIn(c.from), c.in) << c.from;
        EXPECT_DOUBLE_EQ(NextZoomOut(c.from), c.out) << c.from;
    }
}

// The per cent is rounded to the nearest whole number, not cut: 66.67 reads 67% and 16.66 reads
// 17%.
TEST(ViewGeometry, ZoomTextIsWholePerCent) {
    EXPECT_EQ(ZoomText(1), "100%");
    EXPECT_EQ(ZoomText(0.25), "25%");
    EXPECT_EQ(ZoomText(16), "1600%");
    EXPECT_EQ(ZoomText(1.0 / 3), "33%");
    EXPECT_EQ(ZoomText(2.0 / 3), "67%");
    EXPECT_EQ(ZoomText(0.1666), "17%");
}

TEST(ViewGeometry, FitZoomFitsExactlyAndNeverEnlarges) {
    // Both axes have room to spare, yet the result is exactly 1, which is why it is compared
    // without tolerance.
    EXPECT_EQ(FitZoom({300, 200}, {800, 600}), 1);
    // The tighter axis decides: 800 / 4000 = 0.2 across is less than 800 / 3000 = 0.27 down.
    EXPECT_DOUBLE_EQ(FitZoom({4000, 3000}, {800, 800}), 0.2);
    // Over many shapes: the fitted image lies inside the view and fills it on one axis.
    for (int width : {1, 7, 333, 1001, 4000, 8000}) {
        for (int height : {1, 3, 599, 1080, 7999}) {
            for (const QSize view : {QSize{640, 480}, QSize{1920, 1017}, QSize{333, 1000}}) {
                const double zoom = FitZoom({width, height}, view);
                // The bounds are checked on the whole-pixel size that would be shown, so a fit
                // that rounds up past the view by a single pixel fails.
                const QSize shown = ZoomedSize({width, height}, zoom);
                EXPECT_LE(zoom, 1);
                EXPECT_LE(shown.width(), view.width()) << width << "x" << height;
                EXPECT_LE(shown.height(), view.height()) << width << "x" << height;
                // An image shown at 1 may leave room on both axes. One that was shrunk must reach
                // the view's edge on at least one axis, with one pixel allowed for rounding: 8000
                // by 1080 in 640 by 480 gets 640 / 8000 = 0.08 and spans the full 640 across but
                // only about 86 down.
                EXPECT_TRUE(zoom == 1 || shown.width() >= view.width() - 1 ||
                            shown.height() >= view.height() - 1)
                    << width << "x" << height;
            }
        }
    }
}

// The arguments are the image, the old and new zoom, the view, the old scroll and the anchor. The
// new scroll is the image point times the new zoom, less the anchor: (100 + 200) * 2 - 200 = 400.
// At 0.25 the image is only 250 wide in a view of 400, so there is nothing to scroll. A start from
// a centred image must take off its margins first, here 50 and 100.
TEST(ViewGeometry, ZoomingKeepsThePointUnderTheAnchor) {
    // Image point (300, 300) is under (200, 200) at 1; at 2 it is at 600 - scroll.
    EXPECT_EQ(ScrollKeepingPoint({1000, 1000}, 1, 2, {400, 400}, {100, 100}, {200, 200}),
              (QPoint{400, 400}));
    // Zooming out until the image fits: it is centred, the scroll position 0.
    EXPECT_EQ(ScrollKeepingPoint({1000, 1000}, 1, 0.25, {400, 400}, {100, 100}, {200, 200}),
              (QPoint{0, 0}));
    // From a centred image (fits across) to one that does not: the point under the anchor stays.
    const QPoint scroll = ScrollKeepingPoint({300, 200}, 1, 4, {400, 400}, {}, {100, 150});
    // At 1 the image lies at (50, 100): the anchor is over image point (50, 50).
    EXPECT_EQ(scroll, (QPoint{50 * 4 - 100, 50 * 4 - 150}));
}

} // namespace

// The pixel under a point is the one PlaceImage put there: centred or scrolled, at whole and
// fractional zooms, and none off the picture or off the view.
TEST(ViewGeometry, ThePixelUnderAPointIsTheOnePlacedThere) {
    // The scroll has a default, so the centred rows leave it out. The point is fractional, because
    // where it lies within a device pixel can matter at the edges, and an empty expected value
    // means that no image pixel is there.
    struct Case {
        const char* name;
        QSize image;
        double zoom;
        QPoint scroll = {};
        QPointF at;
        std::optional<QPoint> expected;
    };
    const QSize view(400, 300);
    // Edges are half open: the centred 200 pixels span 100 up to 300, so 299.9 gives column 199
    // and 300 gives none. At zoom 2, (100 + 1.9) / 2 gives 50 and (100 + 2) / 2 gives 51. At a
    // third, 301 columns are shown in 100 pixels, so a pixel covers 3.01 columns: 99.9 * 3.01
    // gives 300, the last column, where dividing by the zoom would stop at 299.
    const Case cases[] = {
        {.name = "centred, its corner",
         .image = {200, 150},
         .zoom = 1,
         .at = {100, 75},
         .expected = QPoint(0, 0)},
        {.name = "centred, left of it",
         .image = {200, 150},
         .zoom = 1,
         .at = {99.9, 75},
         .expected = std::nullopt},
        {.name = "centred, its last pixel",
         .image = {200, 150},
         .zoom = 1,
         .at = {299.9, 224.9},
         .expected = QPoint(199, 149)},
        {.name = "centred, past it",
         .image = {200, 150},
         .zoom = 1,
         .at = {300, 100},
         .expected = std::nullopt},
        {.name = "zoomed and scrolled",
         .image = {300, 200},
         .zoom = 2,
         .scroll = {100, 50},
         .at = {1.9, 1.9},
         .expected = QPoint(50, 25)},
        {.name = "zoomed, the next block",
         .image = {300, 200},
         .zoom = 2,
         .scroll = {100, 50},
         .at = {2, 2},
         .expected = QPoint(51, 26)},
        {.name = "a third, the last column",
         .image = {301, 100},
         .zoom = 1.0 / 3,
         .at = {150 + 99.9, 133},
         .expected = QPoint(300, 0)},
        {.name = "a third, the middle",
         .image = {301, 100},
         .zoom = 1.0 / 3,
         .at = {150 + 50, 133 + 32.9},
         .expected = QPoint(150, 99)},
        {.name = "off the view",
         .image = {3000, 2000},
         .zoom = 1,
         .at = {-0.5, 10},
         .expected = std::nullopt},
        {.name = "off the view's far edge",
         .image = {3000, 2000},
         .zoom = 1,
         .at = {400, 10},
         .expected = std::nullopt},
        {.name = "no picture",
         .image = {0, 0},
         .zoom = 1,
         .at = {10, 10},
         .expected = std::nullopt},
    };
    for (const Case& c : cases) {
        // The optionals are compared whole, so a pixel found where none is expected fails just as
        // a wrong pixel does.
        EXPECT_EQ(ImagePixelAt(c.image, c.zoom, view, c.scroll, c.at), c.expected) << c.name;
    }
}
