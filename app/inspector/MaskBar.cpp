// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "MaskBar.h"

#include <QPainter>
#include <algorithm>

namespace {

constexpr int kBits = 32;

} // namespace

QString MaskText(std::uint32_t mask) {
    return QStringLiteral("0x") + QString::number(mask, 16).rightJustified(8, u'0').toUpper();
}

MaskBar::MaskBar(std::uint32_t mask, QColor colour, QWidget* parent)
    : QWidget(parent), m_mask(mask), m_colour(colour) {
    setToolTip(MaskText(mask));
}

// A cell as wide as a third of the font's height, at least 3 pixels: one for the outline.
int MaskBar::cellWidth() const {
    return std::max(3, fontMetrics().height() / 3);
}

QSize MaskBar::sizeHint() const {
    return {kBits * cellWidth() + 1, fontMetrics().height() * 2 / 3};
}

QRect MaskBar::bitRect(int bit) const {
    const int cell = cellWidth();
    const int top = (height() - sizeHint().height()) / 2;
    return {(kBits - 1 - bit) * cell, top, cell + 1, sizeHint().height()};
}

void MaskBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor outline = palette().color(QPalette::WindowText);
    for (int bit = 0; bit < kBits; ++bit) {
        const QRect cell = bitRect(bit).adjusted(0, 0, -1, -1);
        if (m_mask & (std::uint32_t{1} << bit)) {
            painter.fillRect(cell, m_colour);
        }
        painter.setPen(outline);
        painter.drawRect(cell);
    }
}
