// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointF>
#include <QRectF>
#include <QSize>

class BmpImage;

// The picture's resolution in pixels per inch, across and down: the file's where it gives one,
// else 96, a screen's.
QPointF PixelsPerInch(const BmpImage& image);

// Where a picture of pixels at pixelsPerInch goes on an area of dotsPerInch: at its own size,
// or shrunk to fit if larger (never enlarged), centred.
QRectF PrintedRect(QSize pixels, QPointF pixelsPerInch, const QRectF& area, double dotsPerInch);
