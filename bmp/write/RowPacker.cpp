// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "RowPacker.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// The nearest of levels + 1 evenly spaced levels to each byte value.
template <int Levels> constexpr std::array<std::uint16_t, 256> Narrowing() {
    std::array<std::uint16_t, 256> table{};
    for (int v = 0; v < 256; ++v) {
        // Adding 127 before dividing by 255 rounds to the nearest level; 255 is odd, so there are
        // no ties. With 31 levels, 4 gives 251 / 255 = 0 and 5 gives 282 / 255 = 1.
        table[static_cast<std::size_t>(v)] = static_cast<std::uint16_t>((v * Levels + 127) / 255);
    }
    return table;
}

constexpr auto kTo5 = Narrowing<31>();
constexpr auto kTo6 = Narrowing<63>();

// The order of the tests matters: a negative size is refused before the cast makes it huge, and
// used is checked before the subtraction, which would otherwise wrap.
bool Fits(std::int64_t size, std::span<std::uint8_t> out, std::size_t used) {
    return size >= 0 && used <= out.size() && static_cast<std::uint64_t>(size) <= out.size() - used;
}

void StoreU16(std::uint8_t* p, std::uint16_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

} // namespace

std::int64_t PackedRowSize(std::int64_t width, int bitCount) {
    // Adding 31 rounds the bits up to whole 32-bit words: 3 pixels of 24 bits are 72 bits, 103 /
    // 32 = 3 words, 12 bytes. A negative width counts as 0.
    return (std::max<std::int64_t>(width, 0) * bitCount + 31) / 32 * 4;
}

int BitsOf(PixelPacking packing) {
    return packing == PixelPacking::Bgr24 ? 24 : 16;
}

std::optional<std::size_t> PackPixelRow(PixelPacking packing, const std::uint8_t* pixels,
                                        std::int32_t width, std::span<std::uint8_t> out,
                                        std::size_t used) {
    // Without this a negative width would become an enormous count in the cast below; as 0 it
    // packs an empty row.
    width = std::max(width, 0);
    const std::int64_t size = PackedRowSize(width, BitsOf(packing));
    if (!Fits(size, out, used)) {
        return std::nullopt;
    }
    std::uint8_t* target = out.data() + used;
    const auto count = static_cast<std::size_t>(width);
    std::size_t written = 0;
    switch (packing) {
    case PixelPacking::Bgr24:
        for (std::size_t x = 0; x < count; ++x) {
            std::memcpy(target + 3 * x, pixels + 4 * x, 3);
        }
        written = 3 * count;
        break;
    case PixelPacking::Rgb555:
    case PixelPacking::Rgb565: {
        const bool wide = packing == PixelPacking::Rgb565;
        const auto& green = wide ? kTo6 : kTo5;
        // Red sits just above green, which starts at bit 5 and takes 5 or 6 bits.
        const int redShift = wide ? 11 : 10;
        for (std::size_t x = 0; x < count; ++x) {
            const std::uint8_t* p = pixels + 4 * x;
            StoreU16(target + 2 * x, static_cast<std::uint16_t>(kTo5[p[2]] << redShift |
                                                                green[p[1]] << 5 | kTo5[p[0]]));
        }
        written = 2 * count;
        break;
    }
    }
    // Three Bgr24 pixels write 9 of 12 bytes, so the last 3 are cleared here and keep nothing of
    // the buffer's former content.
    std::fill(target + written, target + size, std::uint8_t{0});
    return static_cast<std::size_t>(size);
}

std::optional<std::size_t> PackIndexRow(int bitCount, std::span<const std::uint8_t> indices,
                                        std::span<std::uint8_t> out, std::size_t used) {
    if (bitCount != 1 && bitCount != 4 && bitCount != 8) {
        return std::nullopt;
    }
    const std::int64_t size = PackedRowSize(static_cast<std::int64_t>(indices.size()), bitCount);
    if (!Fits(size, out, used)) {
        return std::nullopt;
    }
    std::uint8_t* target = out.data() + used;
    // Must come before the loop below, which only ORs bits in; it also clears the padding.
    std::fill(target, target + size, std::uint8_t{0});
    if (bitCount == 8) {
        std::copy(indices.begin(), indices.end(), target);
        return static_cast<std::size_t>(size);
    }
    const int perByte = 8 / bitCount;
    const unsigned mask = (1u << bitCount) - 1;
    for (std::size_t x = 0; x < indices.size(); ++x) {
        // At 1 bit, pixel 10 goes to byte 1 with shift 8 - 1 * (1 + 2) = 5.
        const int shift = 8 - bitCount * (1 + static_cast<int>(x % perByte));
        target[x / perByte] |= static_cast<std::uint8_t>((indices[x] & mask) << shift);
    }
    return static_cast<std::size_t>(size);
}
