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
    return {static_cast<int>(std::lround(width * ratio)),
            static_cast<int>(std::lround(height * ratio))};
}

TEST(ViewGeometry, PlacementCentresOrScrollsAtEveryZoomAndRatio) {
    struct Case {
        const char* what;
        QSize image;
        double zoom;
        QSize view;
        QPoint scroll;
        QPoint origin;
        PixelRect visible, source;
        double left, top, right, bottom;
    };
    const Case cases[] = {
        {"centred at 1",
         {300, 200},
         1,
         {800, 600},
         {},
         {250, 200},
         {250, 200, 550, 400},
         {0, 0, 300, 200},
         250,
         200,
         550,
         400},
        {"centred at ratio 2",
         {300, 200},
         1,
         DeviceView(800, 600, 2),
         {},
         {650, 500},
         {650, 500, 950, 700},
         {0, 0, 300, 200},
         650,
         500,
         950,
         700},
        {"odd margins at ratio 1.5",
         {300, 200},
         1,
         DeviceView(801, 601, 1.5),
         {},
         {451, 351},
         {451, 351, 751, 551},
         {0, 0, 300, 200},
         451,
         351,
         751,
         551},
        {"worked example: scrolled, centred vertically",
         {300, 200},
         1,
         {200, 583},
         {40, 0},
         {-40, 191},
         {0, 191, 200, 391},
         {40, 0, 240, 200},
         0,
         191,
         200,
         391},
        {"zoomed in, centred",
         {300, 200},
         2,
         {800, 600},
         {},
         {100, 100},
         {100, 100, 700, 500},
         {0, 0, 300, 200},
         100,
         100,
         700,
         500},
        {"zoomed out, centred",
         {300, 200},
         0.5,
         {800, 600},
         {},
         {325, 250},
         {325, 250, 475, 350},
         {0, 0, 300, 200},
         325,
         250,
         475,
         350},
        {"larger, scrolled",
         {1000, 800},
         1,
         {400, 300},
         {100, 50},
         {-100, -50},
         {0, 0, 400, 300},
         {100, 50, 500, 350},
         0,
         0,
         400,
         300},
        {"zoomed in, scrolled to half a pixel",
         {1000, 800},
         2,
         {400, 300},
         {101, 51},
         {-101, -51},
         {0, 0, 400, 300},
         {50, 25, 251, 176},
         -1,
         -1,
         401,
         301},
        {"one and a half",
         {10, 10},
         1.5,
         {100, 100},
         {},
         {42, 42},
         {42, 42, 57, 57},
         {0, 0, 10, 10},
         42,
         42,
         57,
         57},
        {"scrolled past the end shows nothing",
         {100, 100},
         1,
         {50, 50},
         {200, 0},
         {-200, 0},
         {0, 0, 0, 50},
         {0, 0, 0, 50},
         0,
         0,
         0,
         50},
    };
    for (const Case& c : cases) {
        const ImagePlacement p = PlaceImage(c.image, c.zoom, c.view, c.scroll);
        EXPECT_EQ(p.origin, c.origin) << c.what;
        EXPECT_EQ(p.visible, c.visible) << c.what;
        EXPECT_EQ(p.source, c.source) << c.what;
        EXPECT_DOUBLE_EQ(p.left, c.left) << c.what;
        EXPECT_DOUBLE_EQ(p.top, c.top) << c.what;
        EXPECT_DOUBLE_EQ(p.right, c.right) << c.what;
        EXPECT_DOUBLE_EQ(p.bottom, c.bottom) << c.what;
    }
}

TEST(ViewGeometry, ASmallerCopyCoversTheSameScreenPixels) {
    // 900 x 600 at 1/3 drawn from its half-size copy, scrolled.
    const ImagePlacement p = PlaceImage({900, 600}, 1.0 / 3, {200, 100}, {50, 20}, {450, 300});
    EXPECT_EQ(p.zoomed, (QSize{300, 200}));
    EXPECT_EQ(p.source, (PixelRect{75, 30, 375, 180}));
    EXPECT_NEAR(p.left, 0, 1e-9);
    EXPECT_NEAR(p.top, 0, 1e-9);
    EXPECT_NEAR(p.right, 200, 1e-9);
    EXPECT_NEAR(p.bottom, 100, 1e-9);
}

TEST(ViewGeometry, ZoomStepsGoToTheNextStepFromAnywhere) {
    struct Case {
        double from, in, out;
    };
    for (const Case& c : {Case{1, 1.5, 2.0 / 3}, Case{1.5, 2, 1}, Case{2.0 / 3, 1, 0.5},
                          Case{0.17, 0.25, 1.0 / 6}, Case{1.0 / 32, 1.0 / 24, 1.0 / 32},
                          Case{32, 32, 24}, Case{0.9, 1, 2.0 / 3}, Case{100, 32, 32}}) {
        EXPECT_DOUBLE_EQ(NextZoomIn(c.from), c.in) << c.from;
        EXPECT_DOUBLE_EQ(NextZoomOut(c.from), c.out) << c.from;
    }
}

TEST(ViewGeometry, ZoomTextIsWholePerCent) {
    EXPECT_EQ(ZoomText(1), "100%");
    EXPECT_EQ(ZoomText(0.25), "25%");
    EXPECT_EQ(ZoomText(16), "1600%");
    EXPECT_EQ(ZoomText(1.0 / 3), "33%");
    EXPECT_EQ(ZoomText(2.0 / 3), "67%");
    EXPECT_EQ(ZoomText(0.1666), "17%");
}

TEST(ViewGeometry, FitZoomFitsExactlyAndNeverEnlarges) {
    EXPECT_EQ(FitZoom({300, 200}, {800, 600}), 1);
    EXPECT_DOUBLE_EQ(FitZoom({4000, 3000}, {800, 800}), 0.2);
    // Over many shapes: the fitted image lies inside the view and fills it on one axis.
    for (int width : {1, 7, 333, 1001, 4000, 8000}) {
        for (int height : {1, 3, 599, 1080, 7999}) {
            for (const QSize view : {QSize{640, 480}, QSize{1920, 1017}, QSize{333, 1000}}) {
                const double zoom = FitZoom({width, height}, view);
                const QSize shown = ZoomedSize({width, height}, zoom);
                EXPECT_LE(zoom, 1);
                EXPECT_LE(shown.width(), view.width()) << width << "x" << height;
                EXPECT_LE(shown.height(), view.height()) << width << "x" << height;
                EXPECT_TRUE(zoom == 1 || shown.width() >= view.width() - 1 ||
                            shown.height() >= view.height() - 1)
                    << width << "x" << height;
            }
        }
    }
}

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
