// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "PrintImage.h"

#include "BmpImage.h"
#include "ClipboardImage.h"
#include "PrintLayout.h"

#include <QPainter>
#include <QPrinter>

// Prints one image on one page. PreparePrinter sets the name and orientation, a square picture
// getting portrait; PrintImage then paints with whatever page layout the printer holds by that
// time.
void PreparePrinter(QPrinter& printer, const BmpImage& image, const QString& name) {
    printer.setDocName(name);
    printer.setPageOrientation(image.width() > image.height() ? QPageLayout::Landscape
                                                              : QPageLayout::Portrait);
}

bool PrintImage(QPrinter& printer, const BmpImage& image) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    // The painter's origin is the printable area's corner.
    const QRectF area(QPointF(), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    // Printers have far more dots per inch than most pictures, so pixels are drawn enlarged;
    // without smoothing they keep hard edges.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(PrintedRect(QSize(image.width(), image.height()), PixelsPerInch(image), area,
                                  printer.resolution()),
                      QImageOf(image));
    painter.end();
    return true;
}
