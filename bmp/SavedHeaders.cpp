// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "SavedHeaders.h"

#include "BmpHeaders.h"

// Writes the headers of a saved picture and computes its file size; both functions pick the header
// size by withAlpha, so a caller must pass the same value to each.
std::size_t WriteSavedHeaders(std::int32_t width, std::int32_t height, std::int32_t xPelsPerMeter,
                              std::int32_t yPelsPerMeter, bool withAlpha, std::uint8_t* bytes) {
    if (withAlpha) {
        WriteAlphaHeaders(width, height, xPelsPerMeter, yPelsPerMeter, bytes);
        return kAlphaHeadersSize;
    }
    // Multiplied in 64 bits: 30000 x 20000 pixels make 2,400,000,000 bytes, too many for a signed
    // 32-bit product.
    const auto pixelBytes = static_cast<std::uint32_t>(4 * std::int64_t{width} * height);
    WriteBlockHeaders(width, height, 32, pixelBytes, xPelsPerMeter, yPelsPerMeter, bytes);
    return kHeadersSize;
}

std::uint64_t SavedFileSize(std::int32_t width, std::int32_t height, bool withAlpha) {
    return 4 * std::uint64_t(width) * std::uint64_t(height) +
           (withAlpha ? kAlphaHeadersSize : kHeadersSize);
}
