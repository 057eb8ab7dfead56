// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "BmpHeaders.h"

#include <cstdint>
#include <limits>
#include <optional>

// Sizes formed from header fields are worked out in 64 bits and checked against the 32-bit
// limits of the format before anything is allocated from them.

constexpr std::int64_t kMaxBlockSize = std::numeric_limits<std::int32_t>::max();

// Bytes of a complete block of 32-bpp pixels (headers included), or nothing when it would not
// fit a signed 32-bit size or the picture has no pixels.
inline std::optional<std::int32_t> BlockSizeFor(std::int64_t bytesPerPixel, std::int64_t width,
                                                std::int64_t height) {
    if (bytesPerPixel < 1 || width < 1 || height < 1) {
        return std::nullopt;
    }
    constexpr std::int64_t headers = kHeadersSize;
    // Each factor is below 2^31 and bytesPerPixel is small, so the product cannot overflow
    // 64 bits before the limit is tested step by step.
    const std::int64_t row = bytesPerPixel * width;
    if (row > kMaxBlockSize || height > (kMaxBlockSize - headers) / row) {
        return std::nullopt;
    }
    const std::int64_t size = row * height + headers;
    if (size > kMaxBlockSize) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(size);
}

// The most pixels a block can hold, for people: (2^31 - 1 - 54) / 4, with its thousands marked.
constexpr std::int64_t kLargestPixelCount = (kMaxBlockSize - kHeadersSize) / 4;
constexpr const char* kLargestPixelCountText = "536,870,898";
static_assert(kLargestPixelCount == 536'870'898);

// The format's row stride of an uncompressed file: rows padded to whole 32-bit words.
inline std::int64_t RowStride(std::int64_t width, std::int64_t bitCount) {
    return (width * bitCount + 31) / 32 * 4;
}
