// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "Dc.h"

#include "QtText.h"
#include "Wnd.h"

#include <QApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPalette>
#include <cstdlib>
#include <cstring>

namespace {

std::int32_t HeaderField32(const std::uint8_t* header, int offset) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) {
        v = (v << 8) | header[offset + i];
    }
    return static_cast<std::int32_t>(v);
}

QColor ToQColor(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

} // namespace

UINT CDC::SetTextAlign(UINT flags) {
    return std::exchange(m_nTextAlign, flags);
}

COLORREF CDC::SetTextColor(COLORREF color) {
    return std::exchange(m_textColor, color);
}

int CDC::SetBkMode(int mode) {
    return std::exchange(m_nBkMode, mode);
}

bool CDC::TextOut(int x, int y, const std::wstring& text, int length) {
    if (m_pPainter == nullptr) {
        return false;
    }
    const QString shown = ToQString(text.substr(0, static_cast<std::size_t>(std::max(0, length))));
    const QFontMetrics metrics = m_pPainter->fontMetrics();
    if ((m_nTextAlign & TA_CENTER) == TA_CENTER) {
        x -= metrics.horizontalAdvance(shown) / 2;
    }
    if ((m_nTextAlign & TA_BASELINE) != TA_BASELINE) {
        y += metrics.ascent(); // the top of the text at y
    }
    m_pPainter->save();
    m_pPainter->setPen(ToQColor(m_textColor));
    m_pPainter->setBackgroundMode(m_nBkMode == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
    m_pPainter->drawText(QPoint(x, y), shown);
    m_pPainter->restore();
    return true;
}

CPaintDC::CPaintDC(CWnd* window) : CDC(window != nullptr ? window->CurrentPainter() : nullptr) {}

COLORREF GetSysColor(int index) {
    const QPalette palette = QApplication::palette();
    const QColor color =
        index == COLOR_WINDOWTEXT ? palette.color(QPalette::Text) : palette.color(QPalette::Base);
    return RGB(color.red(), color.green(), color.blue());
}

namespace {

// The rows of a 32-bpp uncompressed bitmap as its info header describes them.
struct Rows {
    const std::uint8_t* pixels = nullptr;
    std::int32_t width = 0;
    std::int64_t height = 0;
    std::int64_t stride = 0;
    bool bottomUp = true;

    // Picture row r, counted from the top.
    const std::uint8_t* Row(std::int64_t r) const {
        return pixels + (bottomUp ? height - 1 - r : r) * stride;
    }
};

bool ReadRows(const void* bits, const BITMAPINFO* info, Rows& rows) {
    if (bits == nullptr || info == nullptr) {
        return false;
    }
    const auto* header = reinterpret_cast<const std::uint8_t*>(info);
    // The fields of a 40-byte info header: width, height, bit count, compression.
    constexpr int kWidth = 4, kHeight = 8, kBitCount = 14, kCompression = 16;
    const std::int32_t width = HeaderField32(header, kWidth);
    const std::int32_t height = HeaderField32(header, kHeight);
    const int bitCount = header[kBitCount] | (header[kBitCount + 1] << 8);
    if (bitCount != 32 || HeaderField32(header, kCompression) != 0 || width <= 0 || height == 0 ||
        height == INT32_MIN) {
        return false;
    }
    rows = {static_cast<const std::uint8_t*>(bits), width, std::abs(std::int64_t{height}),
            std::int64_t{width} * 4, height > 0};
    return true;
}

qreal RatioOf(const QPainter* painter) {
    return painter->device()->devicePixelRatio();
}

} // namespace

double CDC::GetDevicePixelRatio() const {
    return m_pPainter != nullptr ? RatioOf(m_pPainter) : 1.0;
}

CRect CDC::GetClipBoxInDevicePixels() const {
    if (m_pPainter == nullptr) {
        return {};
    }
    const qreal ratio = RatioOf(m_pPainter);
    const QPaintDevice* device = m_pPainter->device();
    QRectF box(0, 0, device->width(), device->height());
    if (m_pPainter->hasClipping()) {
        box &= m_pPainter->clipBoundingRect();
    }
    const QRect deviceBox = QRectF(box.topLeft() * ratio, box.size() * ratio).toAlignedRect();
    return {deviceBox.left(), deviceBox.top(), deviceBox.right() + 1, deviceBox.bottom() + 1};
}

int CDC::SetStretchBltMode(int mode) {
    return std::exchange(m_nStretchMode, mode);
}

int SetDIBitsToDevice(CDC* dc, int x, int y, DWORD width, DWORD height, int sourceX, int sourceY,
                      UINT /*startScan*/, UINT scanLines, const void* bits, const BITMAPINFO* info,
                      UINT /*colorUse*/) {
    QPainter* painter = dc != nullptr ? dc->GetPainter() : nullptr;
    Rows bitmap;
    if (painter == nullptr || !ReadRows(bits, info, bitmap)) {
        return 0;
    }
    const std::int64_t rows = std::min<std::int64_t>(bitmap.height, scanLines);

    // Only the part of the destination that is inside the bitmap, the device and the clip.
    const CRect clip = dc->GetClipBoxInDevicePixels();
    QRect target(x, y, static_cast<int>(std::min<std::int64_t>(width, bitmap.width - sourceX)),
                 static_cast<int>(std::min<std::int64_t>(height, rows - sourceY)));
    target &= QRect(QPoint(clip.left, clip.top), QPoint(clip.right - 1, clip.bottom - 1));
    if (target.isEmpty()) {
        return 0;
    }
    // One row at a time: a bottom-up block cannot be described to Qt as one top-down image, and
    // rows handed over this way are drawn from the block itself, never copied first. Each row
    // says how many device pixels it covers, so Qt draws it unscaled on any screen.
    const qreal ratio = RatioOf(painter);
    for (int row = target.top(); row <= target.bottom(); ++row) {
        const std::uint8_t* first =
            bitmap.Row(sourceY + (row - y)) + 4 * std::int64_t{sourceX + target.left() - x};
        QImage line(first, target.width(), 1, static_cast<qsizetype>(bitmap.stride),
                    QImage::Format_RGB32);
        line.setDevicePixelRatio(ratio);
        painter->drawImage(QPointF(target.left() / ratio, row / ratio), line);
    }
    return static_cast<int>(rows);
}

int StretchDIBits(CDC* dc, double xDest, double yDest, double destWidth, double destHeight,
                  int xSrc, int ySrc, int srcWidth, int srcHeight, const void* bits,
                  const BITMAPINFO* info, UINT /*colorUse*/, DWORD rop) {
    QPainter* painter = dc != nullptr ? dc->GetPainter() : nullptr;
    Rows bitmap;
    if (painter == nullptr || rop != SRCCOPY || !ReadRows(bits, info, bitmap) || srcWidth < 1 ||
        srcHeight < 1 || xSrc < 0 || ySrc < 0 || xSrc + std::int64_t{srcWidth} > bitmap.width ||
        ySrc + std::int64_t{srcHeight} > bitmap.height || destWidth <= 0 || destHeight <= 0) {
        return 0;
    }
    // The source rows as one image over the caller's memory: a bottom-up block holds them
    // lowest row first, so the image is drawn mirrored back.
    const std::int64_t lowest = bitmap.bottomUp ? ySrc + std::int64_t{srcHeight} - 1 : ySrc;
    const QImage band(bitmap.Row(lowest) + 4 * std::int64_t{xSrc}, srcWidth, srcHeight,
                      static_cast<qsizetype>(bitmap.stride), QImage::Format_RGB32);
    const qreal ratio = RatioOf(painter);
    const qreal scaleX = destWidth / srcWidth / ratio;
    const qreal scaleY = destHeight / srcHeight / ratio;
    const QTransform toDevice =
        bitmap.bottomUp
            ? QTransform(scaleX, 0, 0, -scaleY, xDest / ratio, (yDest + destHeight) / ratio)
            : QTransform(scaleX, 0, 0, scaleY, xDest / ratio, yDest / ratio);
    painter->save();
    painter->setWorldTransform(toDevice, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, dc->GetStretchBltMode() == HALFTONE);
    painter->drawImage(QPointF(0, 0), band);
    painter->restore();
    return srcHeight;
}
