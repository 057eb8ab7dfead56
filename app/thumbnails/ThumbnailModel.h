// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "ThumbnailCache.h"

#include <QAbstractListModel>
#include <QImage>
#include <QSize>
#include <filesystem>
#include <map>
#include <vector>

class ThumbnailLoader;

// The files of the strip, one row each, with their thumbnails as they come: a row's is asked for
// the first time the strip draws it, so that a folder of thousands costs only what is seen.
class ThumbnailModel : public QAbstractListModel {
    Q_OBJECT

public:
    // Where each row's file is, as a QString of the path (see PathString).
    static constexpr int kPathRole = Qt::UserRole;
    // Whether the row's file gave no thumbnail (refused); its tooltip then says why.
    static constexpr int kFailedRole = Qt::UserRole + 1;

    explicit ThumbnailModel(ThumbnailCache cache, QObject* parent = nullptr);
    ~ThumbnailModel() override;

    // The files in their order; the thumbnails already had are kept for those still there.
    void setFiles(const std::vector<std::filesystem::path>& files);
    const std::vector<std::filesystem::path>& files() const { return m_files; }
    // The thumbnail of file asked for again when the file has changed since it was made.
    void refresh(const std::filesystem::path& file);
    // The row of file; -1 when it is none of them.
    int rowOf(const std::filesystem::path& file) const;
    // The thumbnails fit in fit device pixels, taken from the cache's folder for that size;
    // those had at another size are asked for again.
    void setThumbnailPixels(QSize fit);
    QSize thumbnailPixels() const { return m_fit; }
    // Waits for the thumbnails being made; for tests.
    void waitForThumbnails();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    struct Entry {
        QImage image;
        bool asked = false;
        QString refusal;     // why the file gave none; empty: not refused
        qint64 modified = 0; // the file's time the answer is of
    };
    void take(const std::filesystem::path& file, const QImage& image, const QString& refusal,
              qint64 modified);

    ThumbnailLoader* m_loader;
    std::vector<std::filesystem::path> m_files;
    std::map<std::filesystem::path, int> m_rows;
    mutable std::map<std::filesystem::path, Entry> m_entries;
    QSize m_fit{96, 96};
};
