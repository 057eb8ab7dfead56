// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ThumbnailDelegate.h"

#include "ThumbnailModel.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>

// Paints a cell in two layers: the style draws the item's panel, then the thumbnail or, for a
// refused file, a warning icon goes over it. Both are read through the index, and reading the
// decoration is also what makes ThumbnailModel request a thumbnail not yet asked for.
ThumbnailDelegate::ThumbnailDelegate(QSize cell, QObject* parent)
    : QStyledItemDelegate(parent), m_cell(cell) {}

void ThumbnailDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    QStyleOptionViewItem panel = option;
    initStyleOption(&panel, index);
    // initStyleOption has filled these in from the model; they are emptied so that the style draws
    // only the background and highlight.
    panel.text.clear();
    panel.icon = {};
    panel.features &= ~QStyleOptionViewItem::HasDecoration;
    const QWidget* widget = option.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &panel, painter, widget);
    const QVariant decoration = index.data(Qt::DecorationRole);
    if (decoration.canConvert<QImage>()) {
        QImage image = decoration.value<QImage>();
        // Drawn one image pixel to one device pixel: the loader scaled it to fit.
        const qreal ratio =
            painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1;
        // At a ratio of 2, an image 192 pixels wide covers 96 logical units, the units option.rect
        // is in.
        image.setDevicePixelRatio(ratio);
        const QSizeF size = QSizeF(image.size()) / ratio;
        const QPointF corner =
            QRectF(option.rect).center() - QPointF(size.width(), size.height()) / 2;
        painter->drawImage(QRectF(corner, size), image);
    } else if (index.data(ThumbnailModel::kFailedRole).toBool()) {
        // A cell of 104 by 104 gives an icon of side 34.
        const int side = std::min(option.rect.width(), option.rect.height()) / 3;
        const QIcon broken = style->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, widget);
        broken.paint(painter,
                     QRect(option.rect.center() - QPoint(side / 2, side / 2), QSize(side, side)));
    }
}

QSize ThumbnailDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return m_cell;
}
