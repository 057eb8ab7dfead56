// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ChunksMadeAhead.h"

#include <algorithm>
#include <new>
#include <system_error>
#include <utility>

ChunksMadeAhead::ChunksMadeAhead(ChunkSource source) : m_source(std::move(source)) {
    try {
        m_thread = std::thread([this] { MakeChunks(); });
    } catch (const std::system_error&) {
        // No thread to be had: Next makes each chunk when it is asked for.
    }
}

ChunksMadeAhead::~ChunksMadeAhead() {
    if (m_thread.joinable()) {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
}

std::span<const std::uint8_t> ChunksMadeAhead::Next() {
    if (!m_thread.joinable()) {
        return m_ended ? std::span<const std::uint8_t>() : MakeOne(m_taken++);
    }
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_made > m_taken || m_ended; });
    if (m_made == m_taken) {
        return {};
    }
    // Taking this chunk is being done with the one before: its buffer may be made again.
    const std::size_t turn = m_taken++ % 2;
    const std::span<const std::uint8_t> chunk(m_buffers[turn].data(), m_sizes[turn]);
    lock.unlock();
    m_changed.notify_all();
    return chunk;
}

void ChunksMadeAhead::MakeChunks() {
    for (std::size_t index = 0;; ++index) {
        {
            // Chunk index goes where chunk index - 2 was: wait until the caller has taken the
            // one between.
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [&] { return m_stopping || index <= m_taken; });
            if (m_stopping) {
                return;
            }
        }
        const bool made = !MakeOne(index).empty();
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

// Chunk index from the source into its buffer; empty, and the chunks ended, when there is none.
std::span<const std::uint8_t> ChunksMadeAhead::MakeOne(std::size_t index) {
    std::span<const std::uint8_t> chunk;
    std::vector<std::uint8_t>& buffer = m_buffers[index % 2];
    try {
        chunk = m_source();
        if (buffer.size() < chunk.size()) {
            buffer.resize(chunk.size());
        }
    } catch (const std::bad_alloc&) {
        chunk = {};
    }
    if (chunk.empty()) {
        const std::lock_guard lock(m_mutex);
        m_ended = true;
        return {};
    }
    std::copy(chunk.begin(), chunk.end(), buffer.begin());
    m_sizes[index % 2] = chunk.size();
    return {buffer.data(), chunk.size()};
}
