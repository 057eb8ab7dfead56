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

int SetDIBitsToDevice(CDC* dc, int x, int y, DWORD width, DWORD height, int sourceX, int sourceY,
                      UINT /*startScan*/, UINT scanLines, const void* bits, const BITMAPINFO* info,
                      UINT /*colorUse*/) {
    QPainter* painter = dc != nullptr ? dc->GetPainter() : nullptr;
    if (painter == nullptr || bits == nullptr || info == nullptr) {
        return 0;
    }
    const auto* header = reinterpret_cast<const std::uint8_t*>(info);
    const std::int32_t bitmapWidth = HeaderField32(header, 4);
    const std::int32_t bitmapHeight = HeaderField32(header, 8);
    const int bitCount = header[14] | (header[15] << 8);
    if (bitCount != 32 || HeaderField32(header, 16) != 0 || bitmapWidth <= 0 || bitmapHeight == 0 ||
        bitmapHeight == INT32_MIN) {
        return 0;
    }
    const bool bottomUp = bitmapHeight > 0;
    const std::int64_t storedRows = std::abs(std::int64_t{bitmapHeight});
    const std::int64_t rows = std::min<std::int64_t>(storedRows, scanLines);
    const std::int64_t stride = std::int64_t{bitmapWidth} * 4;

    // Only the part of the destination that is inside the bitmap, the device and the clip.
    QRect target(x, y, static_cast<int>(std::min<std::int64_t>(width, bitmapWidth - sourceX)),
                 static_cast<int>(std::min<std::int64_t>(height, rows - sourceY)));
    target &= QRect(QPoint(0, 0), QSize(painter->device()->width(), painter->device()->height()));
    if (painter->hasClipping()) {
        target &= painter->clipBoundingRect().toAlignedRect();
    }
    if (target.isEmpty()) {
        return 0;
    }
    // One row at a time: a bottom-up block cannot be described to Qt as one top-down image, and
    // rows handed over this way are drawn from the block itself, never copied first.
    const auto* pixels = static_cast<const std::uint8_t*>(bits);
    for (int row = target.top(); row <= target.bottom(); ++row) {
        const std::int64_t pictureRow = sourceY + (row - y);
        const std::int64_t stored = bottomUp ? storedRows - 1 - pictureRow : pictureRow;
        const std::uint8_t* first = pixels + stored * stride + 4 * (sourceX + target.left() - x);
        const QImage line(first, target.width(), 1, static_cast<qsizetype>(stride),
                          QImage::Format_RGB32);
        painter->drawImage(target.left(), row, line);
    }
    return static_cast<int>(rows);
}
