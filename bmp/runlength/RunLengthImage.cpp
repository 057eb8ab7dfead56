// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "RunLengthImage.h"

#include "OnThreads.h"
#include "RowSink.h"
#include "RunLengthDecoder.h"
#include "RunLengthScan.h"

#include <algorithm>
#include <atomic>
#include <mutex>

namespace {

// The pixels of a part of rows decoded by one thread at a time.
constexpr std::int64_t kPartPixels = 1 << 18;
// A part's stream, read from the file: a part's share of a detailed picture's stream is a few
// times this, and a chunk much larger would be read mostly for nothing.
constexpr std::int64_t kPartChunkBytes = 64 << 10;

// The whole picture, in one area.
class WholeImage final : public RowSink {
public:
    WholeImage(std::uint8_t* target, std::int64_t pixels) : m_area{target, 0, pixels, pixels} {}

    bool nextArea(std::int64_t position, std::int64_t, RowArea& area) override {
        area = m_area;
        return position < m_area.end;
    }

private:
    RowArea m_area;
};

// The pixels first to end - 1 of the picture, at target: the decoder, started at a state the
// first pass gave, goes on until nothing it does can change them.
class ImagePart final : public RowSink {
public:
    ImagePart(std::uint8_t* target, std::int64_t first, std::int64_t end, std::int64_t total,
              std::int64_t width)
        : m_area{target, first, end, end}, m_total(total), m_width(width) {}

    bool nextArea(std::int64_t position, std::int64_t lineEnd, RowArea& area) override {
        area = m_area;
        return !NothingMoreBelow(m_area.end, position, lineEnd, m_total, m_width);
    }

private:
    RowArea m_area;
    std::int64_t m_total;
    std::int64_t m_width;
};

bool DecodeOnThreads(const RunLengthStream& stream, std::uint8_t* target, unsigned threads,
                     std::int32_t partRows, std::int64_t& ranOutAt) {
    RunLengthScan scan(stream);
    if (!scan.isAllocated()) {
        stream.file.noteNoMemory();
        return false;
    }
    const std::int64_t width = stream.width;
    const auto height = static_cast<std::int32_t>(stream.height);
    if (partRows <= 0) {
        partRows =
            static_cast<std::int32_t>(std::clamp<std::int64_t>(kPartPixels / width, 1, height));
    }
    // The parts are taken in order, each with its state from the first pass, which goes on
    // under the lock only as far as the part taken.
    std::mutex taking;
    std::int32_t next = 0;
    std::atomic<bool> failed{false};
    RunOnThreads(threads, [&] {
        for (;;) {
            RunLengthState from;
            std::int32_t row;
            {
                const std::lock_guard lock(taking);
                if (failed || next >= height) {
                    return;
                }
                row = next;
                next += std::min(partRows, height - next);
                if (!scan.stateFor(row * width, from)) {
                    failed = true;
                    return;
                }
            }
            const std::int32_t rows = std::min(partRows, height - row);
            RunLengthDecoder decoder(stream, from, kPartChunkBytes);
            if (!decoder.isAllocated()) {
                stream.file.noteNoMemory();
                failed = true;
                return;
            }
            ImagePart part(target + 4 * row * width, row * width, (row + rows) * width,
                           stream.pixels(), width);
            if (!decoder.run(part)) {
                failed = true;
            }
            // Every part from where the stream ran out on meets the same cut step.
            if (decoder.ranOutAt() >= 0) {
                const std::lock_guard lock(taking);
                ranOutAt =
                    ranOutAt < 0 ? decoder.ranOutAt() : std::min(ranOutAt, decoder.ranOutAt());
            }
        }
    });
    return !failed;
}

bool DecodeOnThisThread(const RunLengthStream& stream, std::uint8_t* target,
                        std::int64_t& ranOutAt) {
    RunLengthDecoder decoder(stream);
    if (!decoder.isAllocated()) {
        stream.file.noteNoMemory();
        return false;
    }
    WholeImage image(target, stream.pixels());
    const bool decoded = decoder.run(image);
    ranOutAt = decoder.ranOutAt();
    return decoded;
}

} // namespace

bool DecodeRunLengthImage(const RunLengthStream& stream, std::uint8_t* target, unsigned threads,
                          std::int32_t partRows, std::int64_t* ranOutAt) {
    std::int64_t ranOut = -1;
    const bool decoded = threads > 1 ? DecodeOnThreads(stream, target, threads, partRows, ranOut)
                                     : DecodeOnThisThread(stream, target, ranOut);
    if (ranOutAt != nullptr) {
        *ranOutAt = ranOut;
    }
    return decoded;
}
