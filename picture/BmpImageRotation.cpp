// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Quarter turns: a transpose in square blocks that fit the caches, with the rows of the turned
// picture shared out among a few threads.
#include "BmpImage.h"
#include "LittleEndian.h"
#include "OnThreads.h"

#include <algorithm>
#include <atomic>

namespace {

// Blocks of 64 x 64 pixels: 16 KiB read and 16 KiB written, well inside the first-level cache.
constexpr std::int32_t kBlock = 64;
constexpr unsigned kMostThreads = 4;
// Below this many pixels the turn is over before threads would pay for themselves.
constexpr std::int64_t kPixelsWorthThreads = 1 << 20;

} // namespace

void BmpImage::rotateClockwise() {
    rotate(true);
}

void BmpImage::rotateCounterClockwise() {
    rotate(false);
}

void BmpImage::rotate(bool clockwise) {
    if (!hasImage()) {
        return;
    }
    const std::int32_t width = m_width, height = m_height;
    // The turned picture is height wide and width high; its resolutions swap too.
    ImageBlock block = allocateBlock(4, height, width);
    const std::uint8_t* info = m_block.data() + kFileHeaderSize;
    std::uint8_t* turnedInfo = block.data() + kFileHeaderSize;
    StoreU32(turnedInfo + kInfoXResolutionOffset, LoadU32(info + kInfoYResolutionOffset));
    StoreU32(turnedInfo + kInfoYResolutionOffset, LoadU32(info + kInfoXResolutionOffset));
    // The rows start 54 bytes into the block: pixels are loaded and stored unaligned.
    const std::uint8_t* from = bits();
    std::uint8_t* to = block.data() + kHeadersSize;
    // Rows counted from the bottom. Clockwise, turned pixel (x, y) is the pixel at column
    // width - 1 - y of stored row x; counter-clockwise, column y of stored row height - 1 - x.
    std::atomic<std::int32_t> nextBand{0};
    const auto work = [&] {
        for (std::int32_t top = nextBand.fetch_add(kBlock); top < width;
             top = nextBand.fetch_add(kBlock)) {
            const std::int32_t bottom = std::min(top + kBlock, width);
            for (std::int32_t left = 0; left < height; left += kBlock) {
                const std::int32_t right = std::min(left + kBlock, height);
                for (std::int32_t y = top; y < bottom; ++y) {
                    std::uint8_t* out = to + 4 * std::int64_t{y} * height;
                    const std::uint8_t* in = from + 4 * std::int64_t{clockwise ? width - 1 - y : y};
                    for (std::int32_t x = left; x < right; ++x) {
                        const std::int32_t row = clockwise ? x : height - 1 - x;
                        StoreU32(out + 4 * x, LoadU32(in + 4 * std::int64_t{row} * width));
                    }
                }
            }
        }
    };
    const bool large = std::int64_t{width} * height >= kPixelsWorthThreads;
    RunOnThreads(large ? std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads) : 1,
                 work);
    adopt(std::move(block), height, width);
}
