// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The conversion of pixels that pack red, green and blue (and alpha, where the file declares it)
// into masked runs of bits of a 16-, 24- or 32-bit little-endian value; 16 bits uncompressed are
// the masks of 5-5-5.
#include "LittleEndian.h"
#include "StoredRows.h"

#include <bit>
#include <vector>

namespace {

// A channel's table lookup as plain values.
struct Lookup {
    const std::uint8_t* table;
    std::uint32_t mask;
    int shift;
    std::uint32_t operator()(std::uint32_t pixel) const { return table[(pixel & mask) >> shift]; }
};

// One channel: where its bits lie, and the nearest 8-bit value of each of its values,
// (255c + (2^n - 1) / 2) / (2^n - 1): 5 bits give (255c + 15) / 31, 8 bits c itself.
class ChannelScale {
public:
    explicit ChannelScale(std::uint32_t mask)
        : m_mask(mask), m_shift(mask == 0 ? 0 : std::countr_zero(mask)),
          m_largest((std::uint64_t{1} << std::popcount(mask)) - 1) {
        if (isTabled()) {
            m_table.resize(m_largest + 1);
            for (std::uint64_t c = 0; c <= m_largest; ++c) {
                m_table[c] = widen(c);
            }
        }
    }

    // Up to 16 bits are looked up; wider channels, rare, are worked out for each pixel.
    bool isTabled() const { return m_largest < (std::uint64_t{1} << 16); }

    Lookup lookup() const { return {m_table.data(), m_mask, m_shift}; }
    std::uint32_t computed(std::uint32_t pixel) const {
        return widen((std::uint64_t{pixel} & m_mask) >> m_shift);
    }

private:
    std::uint8_t widen(std::uint64_t c) const {
        return m_largest == 0 ? 0
                              : static_cast<std::uint8_t>((255 * c + m_largest / 2) / m_largest);
    }

    std::uint32_t m_mask;
    int m_shift;
    std::uint64_t m_largest;
    std::vector<std::uint8_t> m_table;
};

template <int Bytes> std::uint32_t LoadPixel(const std::uint8_t* p) {
    if constexpr (Bytes == 2) {
        return LoadU16(p);
    } else if constexpr (Bytes == 3) {
        return p[0] | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16);
    } else {
        return LoadU32(p);
    }
}

struct Channels {
    ChannelScale red, green, blue, alpha;
};

template <int Bytes, bool Tabled, bool Alpha>
void ConvertRow(const std::uint8_t* source, std::uint8_t* out, std::int32_t width,
                const Channels& c) {
    if constexpr (Tabled) {
        // Plain locals: the stores to out cannot then be taken to change the tables.
        const Lookup red = c.red.lookup(), green = c.green.lookup(), blue = c.blue.lookup(),
                     alpha = c.alpha.lookup();
        for (std::int32_t x = 0; x < width; ++x) {
            const std::uint32_t v = LoadPixel<Bytes>(source + Bytes * x);
            const std::uint32_t a = Alpha ? alpha(v) << 24 : 0;
            StoreU32(out + 4 * x, blue(v) | green(v) << 8 | red(v) << 16 | a);
        }
    } else {
        for (std::int32_t x = 0; x < width; ++x) {
            const std::uint32_t v = LoadPixel<Bytes>(source + Bytes * x);
            const std::uint32_t a = Alpha ? c.alpha.computed(v) << 24 : 0;
            StoreU32(out + 4 * x,
                     c.blue.computed(v) | c.green.computed(v) << 8 | c.red.computed(v) << 16 | a);
        }
    }
}

template <int Bytes, bool Alpha> auto RowConverter(const Channels& c) {
    const bool tabled =
        c.red.isTabled() && c.green.isTabled() && c.blue.isTabled() && c.alpha.isTabled();
    return tabled ? &ConvertRow<Bytes, true, Alpha> : &ConvertRow<Bytes, false, Alpha>;
}

template <int Bytes> auto RowConverter(const Channels& c, bool alpha) {
    return alpha ? RowConverter<Bytes, true>(c) : RowConverter<Bytes, false>(c);
}

} // namespace

void ConvertBitFields(const StoredRows& rows, std::uint8_t* target) {
    const FileLayout& layout = rows.layout;
    const Channels channels{ChannelScale(layout.masks[0]), ChannelScale(layout.masks[1]),
                            ChannelScale(layout.masks[2]), ChannelScale(layout.alphaMask)};
    const bool alpha = layout.alphaMask != 0;
    const std::int32_t width = layout.width();
    const std::uint16_t bits = layout.infoHeader.bitCount;
    const std::int64_t pixels = std::int64_t{width} * rows.count;
    if (bits == 16 && pixels > (1 << 16)) {
        // Every 16-bit value's colour, once: a single lookup a pixel. (A 16-bit mask is never
        // wider than a table holds.)
        const Lookup red = channels.red.lookup(), green = channels.green.lookup(),
                     blue = channels.blue.lookup(), alphas = channels.alpha.lookup();
        std::vector<std::uint32_t> colours(1 << 16);
        for (std::uint32_t v = 0; v < colours.size(); ++v) {
            colours[v] = blue(v) | green(v) << 8 | red(v) << 16 | alphas(v) << 24;
        }
        const std::uint32_t* lookup = colours.data();
        for (std::int32_t y = rows.first; y < rows.first + rows.count; ++y) {
            const std::uint8_t* source = rows.source(y);
            std::uint8_t* out = rows.target(target, y);
            for (std::int32_t x = 0; x < width; ++x) {
                StoreU32(out + 4 * x, lookup[LoadU16(source + 2 * x)]);
            }
        }
        return;
    }
    const auto convertRow = bits == 16   ? RowConverter<2>(channels, alpha)
                            : bits == 24 ? RowConverter<3>(channels, alpha)
                                         : RowConverter<4>(channels, alpha);
    for (std::int32_t y = rows.first; y < rows.first + rows.count; ++y) {
        convertRow(rows.source(y), rows.target(target, y), width, channels);
    }
}
