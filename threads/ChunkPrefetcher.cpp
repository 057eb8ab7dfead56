// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ChunkPrefetcher.h"

#include <new>
#include <system_error>
#include <utility>

ChunkPrefetcher::ChunkPrefetcher(Source source) : m_source(std::move(source)) {
    try {
        m_thread = std::thread([this] { makeChunks(); });
    } catch (const std::system_error&) {
        // No thread to be had: next() makes each chunk when it is asked for.
    }
}

ChunkPrefetcher::~ChunkPrefetcher() {
    if (m_thread.joinable()) {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
}

std::span<const std::uint8_t> ChunkPrefetcher::next() {
    if (!m_thread.joinable()) {
        return !m_ended && makeOne(m_taken) ? m_chunks[m_taken++ % 2]
                                            : std::span<const std::uint8_t>();
    }
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_made > m_taken || m_ended; });
    if (m_made == m_taken) {
        return {};
    }
    // Taking this chunk is being done with the one before: the source may be asked for the
    // next, and may reuse what that one was in.
    const std::span<const std::uint8_t> chunk = m_chunks[m_taken++ % 2];
    lock.unlock();
    m_changed.notify_all();
    return chunk;
}

void ChunkPrefetcher::makeChunks() {
    for (std::size_t index = 0;; ++index) {
        {
            // Chunk index may reuse what chunk index - 2 was in: wait until the caller has
            // taken the one between.
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [&] { return m_stopping || index <= m_taken; });
            if (m_stopping) {
                return;
            }
        }
        const bool made = makeOne(index);
        {
            const std::lock_guard lock(m_mutex);
            if (made) {
                m_made = index + 1;
            }
        }
        m_changed.notify_all();
        if (!made) {
            return;
        }
    }
}

// Chunk index from the source; false, and the chunks ended, when there is none.
bool ChunkPrefetcher::makeOne(std::size_t index) {
    std::span<const std::uint8_t> chunk;
    try {
        chunk = m_source();
    } catch (const std::bad_alloc&) {
        chunk = {};
    }
    const std::lock_guard lock(m_mutex);
    if (chunk.empty()) {
        m_ended = true;
        return false;
    }
    m_chunks[index % 2] = chunk;
    return true;
}
