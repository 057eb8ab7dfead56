// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ThumbnailStrip.h"

#include "PathString.h"
#include "ThumbnailDelegate.h"
#include "ThumbnailModel.h"

#include <QScrollBar>
#include <QTimer>
#include <cmath>

namespace {

// Room around each thumbnail for the highlight of the current one.
constexpr int kCellMargin = 4;

} // namespace

ThumbnailStrip::ThumbnailStrip(ThumbnailCache cache, QWidget* parent)
    : QListView(parent), m_model(new ThumbnailModel(std::move(cache), this)) {
    setObjectName(QStringLiteral("thumbnails"));
    setAccessibleName(tr("Thumbnails"));
    setModel(m_model);
    const int cell = kThumbnailSide + 2 * kCellMargin;
    setItemDelegate(new ThumbnailDelegate(QSize(cell, cell), this));
    setFlow(QListView::LeftToRight);
    setWrapping(false);
    setUniformItemSizes(true);
    setMovement(QListView::Static);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The keys are the window's (Space is Next): the strip takes the pointer only.
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QListView::clicked, this, &ThumbnailStrip::choose);
    connect(this, &QListView::activated, this, &ThumbnailStrip::choose);
    takeScreenScale();
}

QSize ThumbnailStrip::sizeHint() const {
    const int cell = kThumbnailSide + 2 * kCellMargin;
    return {QListView::sizeHint().width(),
            cell + 2 * frameWidth() + horizontalScrollBar()->sizeHint().height()};
}

void ThumbnailStrip::showFiles(const std::vector<std::filesystem::path>& files,
                               const std::filesystem::path& current) {
    m_model->setFiles(files);
    m_model->refresh(current); // changed on disk, or saved
    m_current = current;
    const int row = m_model->rowOf(current);
    if (row < 0) {
        clearSelection();
        return;
    }
    const QModelIndex index = m_model->index(row);
    setCurrentIndex(index);
    scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void ThumbnailStrip::choose(const QModelIndex& index) {
    const std::filesystem::path file =
        PathFromQString(index.data(ThumbnailModel::kPathRole).toString());
    // Back to the shown one until the window shows the other: the open may be cancelled.
    showFiles(m_model->files(), m_current);
    if (!file.empty() && file != m_current) {
        emit chosen(file);
    }
}

// Thumbnails of as many device pixels as the screen shows them at, from the cache's folder for
// that size: normal at scale 1, large at 1.5 and 2.
QSize ThumbnailStrip::thumbnailPixels() const {
    const int side = static_cast<int>(std::ceil(kThumbnailSide * devicePixelRatioF()));
    return {side, side};
}

void ThumbnailStrip::takeScreenScale() {
    m_model->setThumbnailPixels(thumbnailPixels());
}

void ThumbnailStrip::showEvent(QShowEvent* event) {
    takeScreenScale();
    QListView::showEvent(event);
}

// Narrowed (a dock opened beside it, the window made smaller), it keeps the shown one in view.
void ThumbnailStrip::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    // After the list has laid its items out again for the new width.
    QTimer::singleShot(0, this, [this] {
        if (currentIndex().isValid()) {
            scrollTo(currentIndex(), QAbstractItemView::PositionAtCenter);
        }
    });
}

// The window went to a screen of another scale: the thumbnails are asked for afresh, after
// this painting.
void ThumbnailStrip::paintEvent(QPaintEvent* event) {
    if (m_model->thumbnailPixels() != thumbnailPixels()) {
        QTimer::singleShot(0, this, [this] {
            takeScreenScale();
            showFiles(m_model->files(), m_current);
        });
    }
    QListView::paintEvent(event);
}
