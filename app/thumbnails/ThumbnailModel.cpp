// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ThumbnailModel.h"

#include "PathString.h"
#include "ThumbnailLoader.h"

#include <QCoreApplication>
#include <sys/stat.h>

namespace fs = std::filesystem;

// Turns a list of paths into rows whose thumbnails are fetched on demand. The first read of a
// row's decoration sends a request to the loader; its answer comes back through take, which stores
// it and emits dataChanged so that the view reads the row again. Answers are kept by path, not by
// row, so they outlive a change of the list.
ThumbnailModel::ThumbnailModel(ThumbnailCache cache, QObject* parent)
    : QAbstractListModel(parent), m_loader(new ThumbnailLoader(std::move(cache), this)) {
    connect(m_loader, &ThumbnailLoader::ready, this, &ThumbnailModel::take);
}

ThumbnailModel::~ThumbnailModel() = default;

void ThumbnailModel::setFiles(const std::vector<fs::path>& files) {
    // ThumbnailStrip hands the model its own files() back; stopping here leaves the requests under
    // way alone.
    if (files == m_files) {
        return;
    }
    beginResetModel();
    m_loader->cancelAll();
    m_files = files;
    m_rows.clear();
    std::map<fs::path, Entry> kept;
    for (std::size_t i = 0; i < m_files.size(); ++i) {
        // For a path listed twice emplace keeps the first row, so rowOf gives that one.
        m_rows.emplace(m_files[i], static_cast<int>(i));
        // Those half made are asked for again: their answers were cancelled.
        if (const auto had = m_entries.find(m_files[i]);
            had != m_entries.end() &&
            (!had->second.image.isNull() || !had->second.refusal.isEmpty())) {
            kept.insert(*had);
        }
    }
    m_entries = std::move(kept);
    endResetModel();
}

int ThumbnailModel::rowOf(const fs::path& file) const {
    const auto at = m_rows.find(file);
    return at == m_rows.end() ? -1 : at->second;
}

void ThumbnailModel::setThumbnailPixels(QSize fit) {
    if (fit == m_fit) {
        return;
    }
    beginResetModel();
    // Cancelled before the entries go, or a late answer scaled to the old size would be stored as
    // current.
    m_loader->cancelAll();
    m_fit = fit;
    m_entries.clear();
    endResetModel();
}

void ThumbnailModel::waitForThumbnails() {
    m_loader->waitForDone();
    // The workers post their answers to this thread's event loop, so take runs only once the
    // events are processed.
    QCoreApplication::processEvents();
}

int ThumbnailModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_files.size());
}

QVariant ThumbnailModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const fs::path& file = m_files[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DecorationRole: {
        // Marked as asked before the answer is there, so that repeated painting sends one request.
        // A fit of 96 takes the folder of 128, one of 192 that of 256.
        Entry& entry = m_entries[file];
        if (!entry.asked) {
            entry.asked = true;
            m_loader->request(file, ThumbnailFolderFor(std::max(m_fit.width(), m_fit.height())),
                              m_fit);
        }
        return entry.image.isNull() ? QVariant() : QVariant(entry.image);
    }
    case Qt::ToolTipRole: {
        const QString name = EscapedText(QStringFromPath(file.filename()));
        // Looked up with find, since a tooltip should not create an entry.
        const auto at = m_entries.find(file);
        return at == m_entries.end() || at->second.refusal.isEmpty()
                   ? name
                   : QStringLiteral("%1\n%2").arg(name, EscapedText(at->second.refusal));
    }
    case Qt::AccessibleTextRole:
    case Qt::DisplayRole:
        return EscapedText(QStringFromPath(file.filename()));
    case kPathRole:
        return QStringFromPath(file);
    case kFailedRole: {
        const auto at = m_entries.find(file);
        return at != m_entries.end() && !at->second.refusal.isEmpty();
    }
    default:
        return {};
    }
}

void ThumbnailModel::refresh(const fs::path& file) {
    const auto at = m_entries.find(file);
    const int row = rowOf(file);
    struct stat status {};
    // Left alone: a file never asked for, not listed, still awaited, or with the modification
    // second its answer was made for. When stat fails the entry is dropped too.
    if (at == m_entries.end() || row < 0 ||
        (at->second.image.isNull() && at->second.refusal.isEmpty()) ||
        (::stat(file.c_str(), &status) == 0 && status.st_mtim.tv_sec == at->second.modified)) {
        return;
    }
    m_entries.erase(at); // asked for again when drawn
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {Qt::DecorationRole, Qt::ToolTipRole, kFailedRole});
}

void ThumbnailModel::take(const fs::path& file, const QImage& image, const QString& refusal,
                          qint64 modified) {
    const int row = rowOf(file);
    // Checked before the entry is touched, because operator[] would create one for an unlisted
    // file.
    if (row < 0) {
        return;
    }
    Entry& entry = m_entries[file];
    entry.asked = true;
    entry.image = image;
    entry.refusal = refusal;
    entry.modified = modified;
    const QModelIndex at = index(row);
    emit dataChanged(at, at, {Qt::DecorationRole, Qt::ToolTipRole, kFailedRole});
}
