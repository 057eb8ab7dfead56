// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QStyledItemDelegate>

// A cell of the strip: the thumbnail centred in it at its own size in device pixels, over the
// style's highlight when it is the current picture; a refused file's cell shows the style's mark
// of a broken file; one still coming, the cell alone.
class ThumbnailDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    ThumbnailDelegate(QSize cell, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QSize m_cell;
};
