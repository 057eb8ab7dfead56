// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "Rgba64Converter.h"

#include "RefusalText.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Converts linear 16-bit channels to 8-bit ones through two tables, built on first use and shared
// by all the functions here. ConvertRgba64 checks the target, counts the whole rows in the data
// and passes each to ConvertRgba64Row; the single-value functions read the same tables, so their
// results agree with the rows'.
constexpr int kOne = 8192; // 1.0 in s2.13

// One entry more than kOne, as 8192 itself is an index.
struct Tables {
    std::array<std::uint8_t, kOne + 1> srgb;
    std::array<std::uint8_t, kOne + 1> alpha;
};

const Tables& TablesOf() {
    static const Tables tables = [] {
        Tables t;
        for (int v = 0; v <= kOne; ++v) {
            const double linear = static_cast<double>(v) / kOne;
            const double encoded =
                linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
            // Half intensity, v = 4096, encodes to about 0.7354 and is stored as 188, while the
            // same value as alpha gives 128.
            t.srgb[static_cast<std::size_t>(v)] =
                static_cast<std::uint8_t>(std::lround(std::clamp(encoded, 0.0, 1.0) * 255.0));
            t.alpha[static_cast<std::size_t>(v)] =
                static_cast<std::uint8_t>(std::lround(linear * 255.0));
        }
        return t;
    }();
    return tables;
}

// Keeps the index inside the tables: -1 becomes 0 and 12000 becomes 8192.
std::size_t Clamped(std::int16_t value) {
    return static_cast<std::size_t>(std::clamp<int>(value, 0, kOne));
}

// The bytes 00 20 give 8192, FF FF give -1.
std::int16_t LoadI16(const std::uint8_t* p) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
}

} // namespace

std::uint8_t SrgbOfLinear(std::int16_t value) {
    return TablesOf().srgb[Clamped(value)];
}

std::uint8_t AlphaOfLinear(std::int16_t value) {
    return TablesOf().alpha[Clamped(value)];
}

bool ConvertRgba64Row(std::span<const std::uint8_t> stored, std::span<std::uint8_t> pixels,
                      std::int32_t width) {
    // A negative width is ruled out before the casts, which would make it huge; dividing the sizes
    // avoids a product that could overflow.
    if (width < 0 || stored.size() / 8 < static_cast<std::size_t>(width) ||
        pixels.size() / 4 < static_cast<std::size_t>(width)) {
        return false;
    }
    const Tables& tables = TablesOf();
    const std::uint8_t* in = stored.data();
    std::uint8_t* out = pixels.data();
    for (std::int32_t x = 0; x < width; ++x, in += 8, out += 4) {
        out[0] = tables.srgb[Clamped(LoadI16(in))];
        out[1] = tables.srgb[Clamped(LoadI16(in + 2))];
        out[2] = tables.srgb[Clamped(LoadI16(in + 4))];
        out[3] = tables.alpha[Clamped(LoadI16(in + 6))];
    }
    return true;
}

Rgba64Result ConvertRgba64(std::span<const std::uint8_t> pixelData, const DecodedRows& target) {
    Rgba64Result result;
    if (!target.isValid()) {
        result.refusal = RefusalText("no room for %d x %d pixels in %zu bytes", target.width,
                                     target.height, target.bytes.size());
        return result;
    }
    const std::size_t rowBytes = 8 * static_cast<std::size_t>(target.width);
    // Rounds down, so a partial last row is not converted: at width 3 a row takes 24 bytes, and 60
    // bytes hold 2 rows.
    const std::size_t held = pixelData.size() / rowBytes;
    result.completeRows = static_cast<std::int32_t>(
        std::min<std::size_t>(held, static_cast<std::size_t>(target.height)));
    for (std::int32_t y = 0; y < target.height; ++y) {
        const std::span<std::uint8_t> row = target.row(y);
        if (y < result.completeRows) {
            ConvertRgba64Row(pixelData.subspan(static_cast<std::size_t>(y) * rowBytes, rowBytes),
                             row, target.width);
        } else {
            std::fill(row.begin(), row.end(), std::uint8_t{0});
        }
    }
    return result;
}
