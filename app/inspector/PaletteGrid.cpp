// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "PaletteGrid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {

// Lays out palette entries in rows of equal cells, paints them and turns a click back into an
// entry. The font sets the cell's size and the widget's width the number of columns; painting,
// height and hit testing all start from these two, so a click finds the entry drawn under it. New
// colours or a new width change the number of rows, and the minimum height is then set again.
constexpr int kGap = 4; // around each cell's text and between cells

} // namespace

// The top byte is masked off and short values are padded: 0x0000000A gives "#00000A".
QString ColourValueText(std::uint32_t rgb) {
    return u'#' + QString::number(rgb & 0xFFFFFF, 16).rightJustified(6, u'0').toUpper();
}

PaletteGrid::PaletteGrid(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::PointingHandCursor);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// The colours are stored first because heightForWidth() counts them.
void PaletteGrid::setColours(std::vector<std::uint32_t> colours) {
    m_colours = std::move(colours);
    setMinimumHeight(heightForWidth(width()));
    updateGeometry();
    update();
}

// A swatch as wide as the value's text, over two lines of text: the index and the value.
QSize PaletteGrid::cellSize() const {
    const QFontMetrics metrics = fontMetrics();
    const int width = metrics.horizontalAdvance(QStringLiteral("#DDDDDD")) + 2 * kGap;
    return {width, metrics.height() * 2 + 2 * metrics.lineSpacing() + kGap};
}

int PaletteGrid::columns(int width) const {
    // At least one column, even in a widget narrower than a cell: swatchRect() and
    // heightForWidth() divide by this.
    return std::max(1, width / cellSize().width());
}

int PaletteGrid::heightForWidth(int width) const {
    const int count = static_cast<int>(m_colours.size());
    // Rounded up, so a part-filled last row counts: 20 entries in 8 columns give (20 + 7) / 8 = 3
    // rows. An empty palette gives 0.
    const int rows = (count + columns(width) - 1) / columns(width);
    return rows * cellSize().height();
}

QSize PaletteGrid::sizeHint() const {
    const int width = cellSize().width() * 8;
    return {width, heightForWidth(width)};
}

QRect PaletteGrid::swatchRect(int index) const {
    const QSize cell = cellSize();
    const int across = columns(width());
    // Entries run left to right, then down: with 8 columns, index 10 is in column 2 of row 1.
    const QPoint corner((index % across) * cell.width(), (index / across) * cell.height());
    return {corner + QPoint(kGap, kGap),
            QSize(cell.width() - 2 * kGap, fontMetrics().height() * 2)};
}

std::optional<int> PaletteGrid::entryAt(QPoint point) const {
    const QSize cell = cellSize();
    const int across = columns(width());
    // Without this, the strip right of the last column would count as the next row's first entry,
    // and a slightly negative coordinate would be divided to 0 and hit the first row or column.
    if (point.x() < 0 || point.y() < 0 || point.x() >= across * cell.width()) {
        return std::nullopt;
    }
    const int index = (point.y() / cell.height()) * across + point.x() / cell.width();
    if (index >= static_cast<int>(m_colours.size())) {
        return std::nullopt;
    }
    return index;
}

void PaletteGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const QColor text = palette().color(QPalette::WindowText);
    for (int index = 0; index < static_cast<int>(m_colours.size()); ++index) {
        const QRect swatch = swatchRect(index);
        painter.fillRect(swatch, QColor::fromRgb(m_colours[static_cast<std::size_t>(index)]));
        painter.setPen(text);
        // Moved out by a pixel at the top left, the outline runs just around the swatch and covers
        // none of its colour.
        painter.drawRect(swatch.adjusted(-1, -1, 0, 0));
        QRect line(swatch.left(), swatch.bottom() + 1 + kGap / 2, swatch.width(),
                   metrics.lineSpacing());
        painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop, QString::number(index));
        line.translate(0, metrics.lineSpacing());
        painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop,
                         ColourValueText(m_colours[static_cast<std::size_t>(index)]));
    }
}

void PaletteGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return QWidget::mousePressEvent(event);
    }
    // The gaps and the text belong to their cell; a click past the last entry leaves the clipboard
    // as it was.
    if (const std::optional<int> index = entryAt(event->position().toPoint())) {
        const QString value = ColourValueText(m_colours[static_cast<std::size_t>(*index)]);
        QGuiApplication::clipboard()->setText(value);
        emit copied(*index, value);
    }
}

void PaletteGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    setMinimumHeight(heightForWidth(width()));
}
