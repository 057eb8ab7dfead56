// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "ThumbnailCache.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QThreadPool>
#include <atomic>
#include <filesystem>
#include <memory>

// Thumbnails got from the cache (or made and written there) on a few threads of their own, never
// on the window's: each request is answered by ready, on the window's thread, with the image
// scaled to fit the size asked for. The newest requests are served first, as they are what the
// strip shows now.
class ThumbnailLoader : public QObject {
    Q_OBJECT

public:
    explicit ThumbnailLoader(ThumbnailCache cache, QObject* parent = nullptr);
    ~ThumbnailLoader() override;

    // The thumbnail of file from folder, scaled down to fit fit (device pixels).
    void request(const std::filesystem::path& file, ThumbnailFolder folder, QSize fit);
    // The requests not started yet are dropped, and those running answer no more.
    void cancelAll();
    // Waits for the running requests; for tests and the end.
    void waitForDone();

signals:
    // The thumbnail, or a null image and why there is none (the file is refused), of the file
    // as it was at modified (seconds).
    void ready(const std::filesystem::path& file, const QImage& image, const QString& refusal,
               qint64 modified);

private:
    ThumbnailCache m_cache;
    std::shared_ptr<std::atomic<unsigned>> m_round; // requests of an older round answer nothing
    int m_priority = 0;
    QThreadPool m_pool;
};
