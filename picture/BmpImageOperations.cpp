// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The whole-image edits: they change pixel bytes only, never a header field or the description.
#include "BmpImage.h"
#include "LittleEndian.h"

#include <algorithm>
#include <cstring>

void BmpImage::flipX() {
    for (std::int32_t y = 0; y < m_height; ++y) {
        std::uint8_t* left = pixelAddress(0, y);
        std::uint8_t* right = pixelAddress(m_width - 1, y);
        for (; left < right; left += 4, right -= 4) {
            const std::uint32_t l = LoadU32(left);
            StoreU32(left, LoadU32(right));
            StoreU32(right, l);
        }
    }
}

void BmpImage::flipY() {
    const std::size_t rowBytes = 4 * static_cast<std::size_t>(m_width);
    for (std::int32_t y = 0; y < m_height / 2; ++y) {
        std::swap_ranges(pixelAddress(0, y), pixelAddress(0, y) + rowBytes,
                         pixelAddress(0, m_height - 1 - y));
    }
}

void BmpImage::invertChannel(Channel channel) {
    const std::uint32_t mask = 0xFFu << (8 * static_cast<int>(channel));
    if (!hasImage()) {
        return;
    }
    std::uint8_t* p = bits();
    const std::size_t pixels =
        static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height);
    for (std::size_t i = 0; i < pixels; ++i, p += 4) {
        StoreU32(p, LoadU32(p) ^ mask);
    }
}

namespace {

// The rounded average of four pixels, all four bytes at once: two channels in each half of a
// 64-bit lane, so that sums of four cannot carry into a neighbour.
std::uint32_t Average4(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    const auto spread = [](std::uint32_t p) {
        const std::uint64_t wide = p;
        return (wide | wide << 24) & 0x00FF00FF00FF00FFull;
    };
    const std::uint64_t sum = spread(a) + spread(b) + spread(c) + spread(d) + 0x0002000200020002ull;
    const std::uint64_t mean = (sum >> 2) & 0x00FF00FF00FF00FFull;
    return static_cast<std::uint32_t>(mean | mean >> 24);
}

// The same for pixels with alpha: each colour weighted by its pixel's alpha, so that the colour
// of transparent pixels (often black, or anything) does not bleed into the visible ones.
std::uint32_t AlphaWeightedAverage4(std::uint32_t a, std::uint32_t b, std::uint32_t c,
                                    std::uint32_t d) {
    const std::uint32_t pixels[] = {a, b, c, d};
    std::uint32_t alpha = 0;
    for (const std::uint32_t p : pixels) {
        alpha += p >> 24;
    }
    if (alpha == 0) {
        return 0;
    }
    std::uint32_t mean = (alpha + 2) / 4 << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        std::uint32_t sum = 0;
        for (const std::uint32_t p : pixels) {
            sum += (p >> shift & 0xFF) * (p >> 24);
        }
        mean |= (sum + alpha / 2) / alpha << shift;
    }
    return mean;
}

} // namespace

void BmpImage::halveInto(BmpImage& target) const {
    if (!hasImage()) {
        return;
    }
    const std::int32_t width = (m_width + 1) / 2;
    const std::int32_t height = (m_height + 1) / 2;
    ImageBlock block = allocateBlock(4, width, height);
    if (!block) {
        return;
    }
    // Rows counted from the top: stored row m_height - 1 - r is picture row r.
    const auto pictureRow = [this](std::int32_t r) {
        return pixelAddress(0, m_height - 1 - std::min(r, m_height - 1));
    };
    const std::int32_t lastColumn = m_width - 1;
    // One loop for each average, each with its average inlined.
    const auto halve = [&](auto average) {
        for (std::int32_t row = 0; row < height; ++row) {
            const std::uint8_t* upper = pictureRow(2 * row);
            const std::uint8_t* lower = pictureRow(2 * row + 1);
            std::uint8_t* out =
                block.data() + kHeadersSize + 4 * std::int64_t{width} * (height - 1 - row);
            for (std::int32_t x = 0; x < width; ++x, out += 4) {
                const std::int64_t left = 4 * std::int64_t{2 * x};
                const std::int64_t right = 4 * std::int64_t{std::min(2 * x + 1, lastColumn)};
                StoreU32(out, average(LoadU32(upper + left), LoadU32(upper + right),
                                      LoadU32(lower + left), LoadU32(lower + right)));
            }
        }
    };
    if (m_hasAlpha) {
        halve([](auto... pixels) { return AlphaWeightedAverage4(pixels...); });
    } else {
        halve([](auto... pixels) { return Average4(pixels...); });
    }
    target.adopt(std::move(block), width, height);
    target.m_hasAlpha = m_hasAlpha;
    target.m_description.clear();
    target.m_rowsMissing = 0;
}
