// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <thread>

// The chunks of a source, each made on a thread of its own while the caller writes the one
// before, so that making the data and writing it overlap. So that nothing is copied, the source
// must keep each chunk it gives valid until its call after next (two buffers taking turns, say).
// The source is called on that thread only, never after the destructor has returned; what it
// shares with the caller may be read once this is gone.
class ChunkPrefetcher {
public:
    // Each call gives the next chunk; an empty one after the last, or when it cannot be made.
    using Source = std::function<std::span<const std::uint8_t>()>;

    explicit ChunkPrefetcher(Source source);
    ~ChunkPrefetcher();
    ChunkPrefetcher(const ChunkPrefetcher&) = delete;
    ChunkPrefetcher& operator=(const ChunkPrefetcher&) = delete;

    // The next chunk, valid until the next call; empty after the source's last or failed one.
    std::span<const std::uint8_t> next();

    // Whether the chunks are made on a thread of their own (none could be started: here).
    bool isAhead() const { return m_thread.joinable(); }

private:
    void makeChunks();
    bool makeOne(std::size_t index);

    Source m_source;
    std::span<const std::uint8_t> m_chunks[2]; // chunk i in m_chunks[i % 2]
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::size_t m_made = 0;  // chunks ready
    std::size_t m_taken = 0; // chunks given to the caller; all but the last are done with
    bool m_ended = false;    // the source gave its last chunk or failed
    bool m_stopping = false;
    std::thread m_thread;
};
