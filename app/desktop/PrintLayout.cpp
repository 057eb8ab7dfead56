// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "PrintLayout.h"

#include "BmpImage.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Works out the size and place of a printed picture: the resolution from the image's info header
// turns pixels into inches, and the printer's resolution turns those into dots.
constexpr double kScreenPixelsPerInch = 96;
constexpr double kMetresPerInch = 0.0254;
// Where the pixels-per-metre fields are in the info header.
constexpr int kXPixelsPerMetreAt = 24;
constexpr int kYPixelsPerMetreAt = 28;

double PerInch(const BmpImage& image, int at) {
    std::int32_t perMetre = 0;
    std::memcpy(&perMetre, image.infoHeader() + at, sizeof perMetre); // little-endian, as here
    // 3780 pixels per metre gives about 96.01 per inch. Zero or a negative value takes the
    // default, so PrintedRect does not divide by zero.
    return perMetre > 0 ? perMetre * kMetresPerInch : kScreenPixelsPerInch;
}

} // namespace

QPointF PixelsPerInch(const BmpImage& image) {
    return {PerInch(image, kXPixelsPerMetreAt), PerInch(image, kYPixelsPerMetreAt)};
}

QRectF PrintedRect(QSize pixels, QPointF pixelsPerInch, const QRectF& area, double dotsPerInch) {
    QSizeF size(pixels.width() / pixelsPerInch.x() * dotsPerInch,
                pixels.height() / pixelsPerInch.y() * dotsPerInch);
    // 960 pixels at 96 per inch are 6000 dots at 600; an area 4800 wide shrinks both sides by 0.8.
    const double shrink =
        std::min({1.0, area.width() / size.width(), area.height() / size.height()});
    size *= shrink;
    QRectF rect(QPointF(), size);
    rect.moveCenter(area.center());
    return rect;
}
