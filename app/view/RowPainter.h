// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "ViewGeometry.h"

#include <QPoint>
#include <QRectF>

class BmpImage;
class QPainter;

// Draws a picture's bottom-up 32-bpp rows straight from its memory, never copied first, in
// device pixels whatever the screen's scale: one image pixel on one device pixel is the picture
// at its natural size.

// The picture 1:1 with its top-left corner at device pixel at, only where the painter's clip
// lets pixels through.
void DrawRows(QPainter& painter, const BmpImage& image, QPoint at);

// The source rectangle of the picture (rows counted from its top) scaled onto target, in device
// pixels, whose edges may fall between pixels: smooth (bilinear) or each pixel a sharp block.
void DrawScaledRows(QPainter& painter, const BmpImage& image, const PixelRect& source,
                    const QRectF& target, bool smooth);

// What shows through a picture's transparent pixels: squares of light and mid grey, 8 device
// pixels wide, over target (in device pixels), the first square's corner at origin. A picture
// with alpha is drawn over it with each pixel's alpha, not premultiplied.
void DrawCheckerboard(QPainter& painter, const QRectF& target, QPointF origin);
