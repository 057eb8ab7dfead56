// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "RowPainter.h"

#include "BmpImage.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>

namespace {

// Picture row r, counted from the top.
const std::uint8_t* Row(const BmpImage& image, std::int64_t r) {
    return image.pixelAddress(0, static_cast<std::int32_t>(image.height() - 1 - r));
}

qsizetype Stride(const BmpImage& image) {
    return 4 * static_cast<qsizetype>(image.width());
}

// The fourth byte is alpha only in a picture that has it; elsewhere it is 0 and means nothing.
QImage::Format FormatOf(const BmpImage& image) {
    return image.hasAlpha() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
}

// Qt copies an opaque row's fourth byte as it is onto a surface with alpha (Wayland's buffers),
// where that 0 would make the picture transparent; black laid under the drawn rectangle
// afterwards makes its pixels opaque and keeps their colours. Elsewhere it changes nothing.
void MakeOpaque(QPainter& painter, const BmpImage& image, const QRectF& drawn) {
    if (!image.hasAlpha()) {
        painter.save();
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
        painter.fillRect(drawn, Qt::black);
        painter.restore();
    }
}

constexpr int kSquare = 8;
constexpr QRgb kLightSquare = 0xFFDCDCDC;
constexpr QRgb kMidSquare = 0xFFA0A0A0;

} // namespace

void DrawRows(QPainter& painter, const BmpImage& image, QPoint at) {
    if (!image.hasImage()) {
        return;
    }
    const qreal ratio = painter.device()->devicePixelRatio();
    QRectF clip(0, 0, painter.device()->width(), painter.device()->height());
    if (painter.hasClipping()) {
        clip &= painter.clipBoundingRect();
    }
    const QRect deviceClip = QRectF(clip.topLeft() * ratio, clip.size() * ratio).toAlignedRect();
    const QRect target = QRect(at, QSize(image.width(), image.height())).intersected(deviceClip);
    // One row at a time: a bottom-up block cannot be described to Qt as one top-down image, and
    // rows handed over this way are drawn from the block itself. Each row says how many device
    // pixels it covers, so Qt draws it unscaled on any screen.
    for (int row = target.top(); row <= target.bottom(); ++row) {
        QImage line(Row(image, row - at.y()) + 4 * std::int64_t{target.left() - at.x()},
                    target.width(), 1, Stride(image), FormatOf(image));
        line.setDevicePixelRatio(ratio);
        painter.drawImage(QPointF(target.left() / ratio, row / ratio), line);
    }
    MakeOpaque(painter, image,
               QRectF(QPointF(target.topLeft()) / ratio, QSizeF(target.size()) / ratio));
}

void DrawScaledRows(QPainter& painter, const BmpImage& image, const PixelRect& source,
                    const QRectF& target, bool smooth) {
    if (!image.hasImage() || source.width() < 1 || source.height() < 1 || source.left < 0 ||
        source.top < 0 || source.right > image.width() || source.bottom > image.height() ||
        target.isEmpty()) {
        return;
    }
    // The source rows as one image over the picture's memory: the block holds them lowest row
    // first, so the image is drawn mirrored back.
    const QImage band(Row(image, source.bottom - 1) + 4 * std::int64_t{source.left}, source.width(),
                      source.height(), Stride(image), FormatOf(image));
    const qreal ratio = painter.device()->devicePixelRatio();
    const qreal scaleX = target.width() / source.width() / ratio;
    const qreal scaleY = target.height() / source.height() / ratio;
    painter.save();
    painter.setWorldTransform(
        QTransform(scaleX, 0, 0, -scaleY, target.left() / ratio, target.bottom() / ratio), true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    painter.drawImage(QPointF(0, 0), band);
    MakeOpaque(painter, image, QRectF(band.rect()));
    painter.restore();
}

void DrawCheckerboard(QPainter& painter, const QRectF& target, QPointF origin) {
    QImage squares(2 * kSquare, 2 * kSquare, QImage::Format_RGB32);
    squares.fill(kLightSquare);
    for (int y = 0; y < 2 * kSquare; ++y) {
        for (int x = 0; x < 2 * kSquare; ++x) {
            if ((x < kSquare) != (y < kSquare)) {
                squares.setPixel(x, y, kMidSquare);
            }
        }
    }
    // In device pixels, so that a square is 8 of them on any screen.
    const qreal ratio = painter.device()->devicePixelRatio();
    painter.save();
    painter.scale(1 / ratio, 1 / ratio);
    QBrush brush(squares);
    brush.setTransform(QTransform::fromTranslate(origin.x(), origin.y()));
    painter.fillRect(target, brush);
    painter.restore();
}
