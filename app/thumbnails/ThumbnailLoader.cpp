// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ThumbnailLoader.h"

#include <QMetaObject>
#include <algorithm>
#include <thread>

ThumbnailLoader::ThumbnailLoader(ThumbnailCache cache, QObject* parent)
    : QObject(parent), m_cache(std::move(cache)),
      m_round(std::make_shared<std::atomic<unsigned>>(0)) {
    // A few: reading files is most of the work, and the window's own reading needs cores too.
    m_pool.setMaxThreadCount(
        static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u)));
    m_pool.setObjectName(QStringLiteral("thumbnails"));
}

ThumbnailLoader::~ThumbnailLoader() {
    cancelAll();
    m_pool.waitForDone();
}

void ThumbnailLoader::request(const std::filesystem::path& file, ThumbnailFolder folder,
                              QSize fit) {
    const unsigned round = *m_round;
    m_pool.start(
        [this, file, folder, fit, round, rounds = m_round] {
            if (*rounds != round) {
                return;
            }
            ThumbnailCache::Result result = m_cache.thumbnail(file, folder);
            QImage image = result.image;
            if (!image.isNull() && (image.width() > fit.width() || image.height() > fit.height())) {
                image = image.scaled(fit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            }
            const QString refusal =
                result.failed ? QString::fromStdString(result.why.empty() ? "refused" : result.why)
                              : QString();
            // Queued to the loader's thread (which the destructor waits for this to leave);
            // dropped when the round is over.
            QMetaObject::invokeMethod(
                this,
                [this, file, image, refusal, round, rounds, modified = result.modified] {
                    if (*rounds == round) {
                        emit ready(file, image, refusal, modified);
                    }
                },
                Qt::QueuedConnection);
        },
        ++m_priority);
}

void ThumbnailLoader::cancelAll() {
    m_pool.clear();
    ++*m_round;
}

void ThumbnailLoader::waitForDone() {
    m_pool.waitForDone();
}
