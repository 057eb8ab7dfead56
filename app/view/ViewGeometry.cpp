// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ViewGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace {

// Turns an image size, a zoom, a view size and a scroll position into places on screen and back,
// in functions that keep no state. Width and height go separately through the same one-axis
// helpers, and lengths on screen come from ZoomedLength, so drawing, hit testing and scroll ranges
// agree to the pixel. The two functions that compute a scroll position do not clamp it, so the
// caller sets the new scroll range before applying it. The steps must stay in ascending order: the
// searches below stop at the first one past the zoom.
constexpr std::array<double, 21> kSteps = {
    1.0 / 32, 1.0 / 24, 1.0 / 16, 1.0 / 12, 1.0 / 8, 1.0 / 6, 1.0 / 4, 1.0 / 3, 1.0 / 2, 2.0 / 3, 1,
    3.0 / 2,  2,        3,        4,        6,       8,       12,      16,      24,      32};

// Fitted zooms land between steps; closer than this counts as on the step.
constexpr double kSameZoom = 1e-9;

// Keeps scroll ranges and device coordinates well inside int.
constexpr std::int64_t kLargestSide = 1 << 30;

// The lower limit keeps later divisions by the zoomed length valid: 10 pixels at 1/32 round to 0
// and become 1. Rounding in 64 bits lets a product too large for int reach the clamp intact.
int ZoomedLength(std::int32_t length, double zoom) {
    const auto zoomed = static_cast<std::int64_t>(std::llround(length * zoom));
    return static_cast<int>(std::clamp<std::int64_t>(zoomed, 1, kLargestSide));
}

struct Axis {
    int origin;
    int visibleBegin, visibleEnd;
    int sourceBegin, sourceEnd;
    double begin, end;
};

// Length may be that of a smaller copy, while zoomed is the whole image's length on screen. With
// length 100, zoomed 150, view 100 and scroll 25, the origin is -25, the source runs from 16 to 84
// and its edges land at -1 and 101.
Axis PlaceAxis(std::int32_t length, int zoomed, int view, int scroll) {
    Axis axis{};
    axis.origin = view > zoomed ? (view - zoomed) / 2 : -scroll;
    axis.visibleBegin = std::max(0, axis.origin);
    axis.visibleEnd = std::min(view, axis.origin + zoomed);
    // Nothing shows, as in a view of no width; the source stays empty.
    if (axis.visibleEnd <= axis.visibleBegin) {
        axis.visibleEnd = axis.visibleBegin;
        return axis;
    }
    // Taken from the rounded length, not the zoom, so that the last source pixel ends exactly at
    // the zoomed edge.
    const double scale = static_cast<double>(zoomed) / length;
    const auto toSource = [&](int device) { return (device - axis.origin) / scale; };
    // Rounded outwards, so that pixels cut by the view's edge are still drawn in part.
    axis.sourceBegin = std::clamp(static_cast<int>(std::floor(toSource(axis.visibleBegin))), 0,
                                  static_cast<int>(length));
    axis.sourceEnd = std::clamp(static_cast<int>(std::ceil(toSource(axis.visibleEnd))), 0,
                                static_cast<int>(length));
    axis.begin = axis.origin + axis.sourceBegin * scale;
    axis.end = axis.origin + axis.sourceEnd * scale;
    return axis;
}

int KeepPoint(std::int32_t length, double from, double to, int view, int scroll, int anchor) {
    const int before = ZoomedLength(length, from);
    const int after = ZoomedLength(length, to);
    // An axis that fits is centred, and its scroll range is just 0.
    if (after <= view) {
        return 0;
    }
    // The image point under the anchor, in image pixels; a centred image's middle if the anchor
    // was off it.
    const int origin = view > before ? (view - before) / 2 : -scroll;
    const double point = std::clamp((anchor - origin) * static_cast<double>(length) / before, 0.0,
                                    static_cast<double>(length));
    // For length 1000, zoom 1 to 2, view 500, scroll 100 and anchor 250, the point is 350 and the
    // new scroll 700 - 250 = 450.
    return static_cast<int>(std::lround(point * after / length - anchor));
}

} // namespace

double NextZoomIn(double zoom) {
    for (const double step : kSteps) {
        // The tolerance stops a zoom a rounding error below a step from moving only to that step;
        // 0.3 goes to 1/3.
        if (step > zoom + kSameZoom) {
            return step;
        }
    }
    return kSteps.back();
}

double NextZoomOut(double zoom) {
    for (auto step = kSteps.rbegin(); step != kSteps.rend(); ++step) {
        if (*step < zoom - kSameZoom) {
            return *step;
        }
    }
    return kSteps.front();
}

double FitZoom(QSize image, QSize view) {
    if (image.width() < 1 || image.height() < 1 || view.width() < 1 || view.height() < 1) {
        return 1;
    }
    // The tighter axis decides: 4000 x 1000 in a view of 1000 x 800 gives 0.25.
    const double zoom = std::min({1.0, static_cast<double>(view.width()) / image.width(),
                                  static_cast<double>(view.height()) / image.height()});
    // Rounding must not make the fitted size one pixel too large.
    return ZoomedLength(image.width(), zoom) > view.width() ||
                   ZoomedLength(image.height(), zoom) > view.height()
               ? zoom * (1 - 1e-9)
               : zoom;
}

QString ZoomText(double zoom) {
    return QString::number(std::llround(zoom * 100)) + '%';
}

QSize ZoomedSize(QSize image, double zoom) {
    return {ZoomedLength(image.width(), zoom), ZoomedLength(image.height(), zoom)};
}

ImagePlacement PlaceImage(QSize image, double zoom, QSize view, QPoint scroll, QSize drawnFrom) {
    ImagePlacement placement;
    if (image.width() < 1 || image.height() < 1) {
        return placement;
    }
    if (drawnFrom.width() < 1 || drawnFrom.height() < 1) {
        drawnFrom = image;
    }
    placement.zoomed = ZoomedSize(image, zoom);
    // The copy's length is paired with the full image's zoomed length: a 500-pixel copy of 1000
    // pixels at 0.3 fills 300, a scale of 0.6.
    const Axis x = PlaceAxis(drawnFrom.width(), placement.zoomed.width(), view.width(), scroll.x());
    const Axis y =
        PlaceAxis(drawnFrom.height(), placement.zoomed.height(), view.height(), scroll.y());
    placement.origin = {x.origin, y.origin};
    placement.visible = {x.visibleBegin, y.visibleBegin, x.visibleEnd, y.visibleEnd};
    placement.source = {x.sourceBegin, y.sourceBegin, x.sourceEnd, y.sourceEnd};
    placement.left = x.begin;
    placement.top = y.begin;
    placement.right = x.end;
    placement.bottom = y.end;
    return placement;
}

std::optional<QPoint> ImagePixelAt(QSize image, double zoom, QSize view, QPoint scroll,
                                   QPointF at) {
    if (image.width() < 1 || image.height() < 1 || at.x() < 0 || at.y() < 0 ||
        at.x() >= view.width() || at.y() >= view.height()) {
        return std::nullopt;
    }
    const ImagePlacement placed = PlaceImage(image, zoom, view, scroll);
    // Of the pixels that the zoomed image spreads over its length on screen.
    const auto pixel = [](double offset, int zoomed, std::int32_t length) {
        // Floor, because a cast would turn -0.5, just left of the image, into pixel 0.
        return static_cast<std::int64_t>(std::floor(offset * length / zoomed));
    };
    const std::int64_t x = pixel(at.x() - placed.origin.x(), placed.zoomed.width(), image.width());
    const std::int64_t y =
        pixel(at.y() - placed.origin.y(), placed.zoomed.height(), image.height());
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) {
        return std::nullopt;
    }
    return QPoint(static_cast<int>(x), static_cast<int>(y));
}

QPoint ScrollKeepingPoint(QSize image, double from, double to, QSize view, QPoint scroll,
                          QPoint anchor) {
    return {KeepPoint(image.width(), from, to, view.width(), scroll.x(), anchor.x()),
            KeepPoint(image.height(), from, to, view.height(), scroll.y(), anchor.y())};
}

QPoint ScrollAfterTurn(QSize image, double zoom, QSize view, QPoint scroll, bool clockwise) {
    const QSize zoomed = ZoomedSize(image, zoom);
    // Where the view's centre lies across the image, 0 to 1 on each axis (the middle on an
    // axis where the whole image fits).
    const auto across = [](int length, int shown, int position) {
        return length <= shown ? 0.5 : (position + shown / 2.0) / length;
    };
    const double x = across(zoomed.width(), view.width(), scroll.x());
    const double y = across(zoomed.height(), view.height(), scroll.y());
    // Turned clockwise, the left edge becomes the top and the bottom the left.
    const double turnedX = clockwise ? 1 - y : y;
    const double turnedY = clockwise ? x : 1 - x;
    const QSize turned(zoomed.height(), zoomed.width());
    return {static_cast<int>(std::lround(turnedX * turned.width() - view.width() / 2.0)),
            static_cast<int>(std::lround(turnedY * turned.height() - view.height() / 2.0))};
}
