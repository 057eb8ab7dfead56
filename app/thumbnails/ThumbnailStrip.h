// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QListView>
#include <filesystem>
#include <vector>

class ThumbnailCache;
class ThumbnailModel;

// The strip along the bottom of the window: the thumbnails of the files Next walks, in that
// order, the picture's own selected and scrolled into view; a click (or Return) on another asks
// for it to be opened.
class ThumbnailStrip : public QListView {
    Q_OBJECT

public:
    // Each thumbnail fits a square of this many pixels (device-independent).
    static constexpr int kThumbnailSide = 96;

    ThumbnailStrip(ThumbnailCache cache, QWidget* parent = nullptr);

    // The files and the one among them that is shown (none: empty).
    void showFiles(const std::vector<std::filesystem::path>& files,
                   const std::filesystem::path& current);
    ThumbnailModel& model() const { return *m_model; }
    QSize sizeHint() const override;

signals:
    void chosen(const std::filesystem::path& file);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QSize thumbnailPixels() const;
    void takeScreenScale();
    void choose(const QModelIndex& index);

    ThumbnailModel* m_model;
    std::filesystem::path m_current;
};
