// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Chunks made on a thread of their own arrive whole and in order, from a source that reuses its
// two buffers by turns as the real ones do; the source is never run more than a chunk ahead,
// never after it failed, and never after the chunks are dropped.
#include "ChunkPrefetcher.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <new>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Chunk = std::vector<std::uint8_t>;

// A source that gives chunks of the given sizes, each filled from its index, from two buffers it
// overwrites by turns; then nothing. Counts the calls it has begun and finished.
struct CountingSource {
    explicit CountingSource(std::vector<std::size_t> chunkSizes, std::size_t failingCall = SIZE_MAX,
                            bool throws = false)
        : sizes(std::move(chunkSizes)), failAt(failingCall), throwInstead(throws) {}

    std::vector<std::size_t> sizes;
    std::size_t failAt; // the call that fails (gives nothing) instead
    bool throwInstead;  // and fails by running out of memory
    std::atomic<std::size_t> calls{0}, finished{0};
    Chunk buffers[2];

    static Chunk Expected(std::size_t index, std::size_t size) {
        Chunk chunk(size);
        for (std::size_t i = 0; i < size; ++i) {
            chunk[i] = static_cast<std::uint8_t>(index * 31 + i * 7 + i / 251);
        }
        return chunk;
    }

    ChunkPrefetcher::Source Source() {
        return [this]() -> std::span<const std::uint8_t> {
            const std::size_t index = calls++;
            const struct Finish {
                std::atomic<std::size_t>& count;
                ~Finish() { ++count; }
            } finish{finished};
            if (index == failAt) {
                if (throwInstead) {
                    throw std::bad_alloc();
                }
                return {};
            }
            if (index >= sizes.size()) {
                return {};
            }
            buffers[index % 2] = Expected(index, sizes[index]);
            return buffers[index % 2];
        };
    }
};

// Every chunk, each looked at only once the source has made the next (so that a chunk given
// while its buffer is being made again shows), or a second has passed.
std::vector<Chunk> TakeAll(ChunkPrefetcher& ahead, const CountingSource& source) {
    std::vector<Chunk> taken;
    for (std::span<const std::uint8_t> chunk; !(chunk = ahead.next()).empty();) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (source.finished < taken.size() + 2 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
        }
        taken.emplace_back(chunk.begin(), chunk.end());
    }
    return taken;
}

TEST(ChunkPrefetcher, GivesEveryChunkWholeAndInOrder) {
    const struct {
        const char* name;
        std::vector<std::size_t> sizes;
    } cases[] = {
        {"none", {}},
        {"one", {54}},
        {"headers then bands", {54, 1 << 20, 1 << 20, 1 << 20, 4000}},
        {"a chunk larger than all before it", {3, 100, 5 << 20, 1, 5 << 20, 2}},
    };
    for (const auto& test : cases) {
        CountingSource source(test.sizes);
        ChunkPrefetcher ahead(source.Source());
        EXPECT_TRUE(ahead.isAhead());
        const std::vector<Chunk> taken = TakeAll(ahead, source);
        ASSERT_EQ(taken.size(), test.sizes.size()) << test.name;
        for (std::size_t i = 0; i < taken.size(); ++i) {
            EXPECT_TRUE(taken[i] == CountingSource::Expected(i, test.sizes[i]))
                << test.name << ", chunk " << i;
        }
        EXPECT_TRUE(ahead.next().empty()) << test.name; // and stays ended
        EXPECT_EQ(source.calls, test.sizes.size() + 1) << test.name;
    }
}

TEST(ChunkPrefetcher, AFailedChunkEndsThemAndTheSourceIsNotAskedAgain) {
    for (const bool throwInstead : {false, true}) {
        CountingSource source({10, 20, 30, 40, 50}, 3, throwInstead);
        ChunkPrefetcher ahead(source.Source());
        const std::vector<Chunk> taken = TakeAll(ahead, source);
        ASSERT_EQ(taken.size(), 3u) << "throws " << throwInstead;
        EXPECT_TRUE(taken[2] == CountingSource::Expected(2, 30));
        EXPECT_TRUE(ahead.next().empty());
        EXPECT_EQ(source.calls, 4u) << "throws " << throwInstead;
    }
}

TEST(ChunkPrefetcher, NeverRunsMoreThanAChunkAheadAndStopsWhenDropped) {
    CountingSource source(std::vector<std::size_t>(100, 1000));
    {
        ChunkPrefetcher ahead(source.Source());
        ASSERT_FALSE(ahead.next().empty());
        ASSERT_FALSE(ahead.next().empty());
        // The writer is slow: the maker may have made the third chunk, but not a fourth.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_LE(source.calls, 3u);
    }
    const std::size_t calls = source.calls;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(source.calls, calls);
}

} // namespace
