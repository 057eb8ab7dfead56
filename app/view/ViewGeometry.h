// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>
#include <optional>

// Where the image lies in the view, all in device pixels.

// A rectangle of whole pixels; right and bottom are past its last column and row.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};
//
// A zoom is the number of device pixels that one image pixel spans on each axis: 1 is the
// picture at its natural size, one device pixel for each image pixel, on every screen.

// The steps of Zoom In and Out, 1/32 to 32.
double NextZoomIn(double zoom);  // the first step above zoom; the largest stays
double NextZoomOut(double zoom); // the first step below zoom; the smallest stays
// The largest zoom at which the whole image fits into the view, never above 1.
double FitZoom(QSize image, QSize view);
// "100%", "25%", "1600%": whole per cent.
QString ZoomText(double zoom);

// The image's size on screen at a zoom: at least 1 x 1, and small enough for a scroll range.
QSize ZoomedSize(QSize image, double zoom);

struct ImagePlacement {
    QSize zoomed;      // the image's size on screen
    QPoint origin;     // where its top-left corner lies in the view; negative when scrolled past
    PixelRect visible; // the part of the view that shows the image; empty when none does
    PixelRect source;  // the image pixels that cover visible, whole pixels
    // Where source's edges fall in the view: fractional at zooms that are not whole numbers.
    double left = 0, top = 0, right = 0, bottom = 0;
};

// On each axis on which the zoomed image fits, it is centred (an odd margin leaves the extra
// pixel on the right or at the bottom); on the others it starts at minus the scroll position.
// The source rectangle is in the pixels of a picture of drawnFrom's size that fills the zoomed
// image (a smaller copy of the image, say); by default the image's own.
ImagePlacement PlaceImage(QSize image, double zoom, QSize view, QPoint scroll,
                          QSize drawnFrom = {});

// The image pixel (column, row from the top) under a point of the view, in device pixels, with
// the image placed as PlaceImage places it; none when the point is off the image.
std::optional<QPoint> ImagePixelAt(QSize image, double zoom, QSize view, QPoint scroll, QPointF at);

// The scroll position after a zoom from one value to another that keeps the image point under
// anchor (a point of the view) under it, where the image is larger than the view on that axis;
// not yet clamped to the new scroll range.
QPoint ScrollKeepingPoint(QSize image, double from, double to, QSize view, QPoint scroll,
                          QPoint anchor);

// The scroll position after a quarter turn of the image (of its size before the turn) that
// keeps the image point at the view's centre there: a picture scrolled to its top-left corner
// shows its top-right corner after a clockwise turn. Not yet clamped to the new scroll range.
QPoint ScrollAfterTurn(QSize image, double zoom, QSize view, QPoint scroll, bool clockwise);
