// The conversion of pixels that pack red, green and blue into masked runs of bits of a 16-, 24-
// or 32-bit little-endian value; 16 bits uncompressed are the masks of 5-5-5.
#include "BmpFile.h"
#include "LittleEndian.h"

#include <bit>
#include <vector>

namespace {

// One channel: where its bits lie, and the nearest 8-bit value of each of its values.
class ChannelScale {
public:
    explicit ChannelScale(std::uint32_t mask)
        : m_nMask(mask), m_nShift(mask == 0 ? 0 : std::countr_zero(mask)),
          m_nLargest((std::uint64_t{1} << std::popcount(mask)) - 1) {
        if (m_nLargest < kTabled) {
            m_table.resize(m_nLargest + 1);
            for (std::uint64_t c = 0; c <= m_nLargest; ++c) {
                m_table[c] = Widen(c);
            }
        }
    }

    std::uint8_t operator()(std::uint32_t pixel) const {
        const std::uint64_t c = (pixel & m_nMask) >> m_nShift;
        return m_nLargest < kTabled ? m_table[c] : Widen(c);
    }

private:
    // Up to 16 bits are looked up; wider channels, rare, are worked out.
    static constexpr std::uint64_t kTabled = std::uint64_t{1} << 16;

    // (255c + (2^n - 1) / 2) / (2^n - 1): 5 bits give (255c + 15) / 31, 8 bits c itself.
    std::uint8_t Widen(std::uint64_t c) const {
        return m_nLargest == 0 ? 0
                               : static_cast<std::uint8_t>((255 * c + m_nLargest / 2) / m_nLargest);
    }

    std::uint32_t m_nMask;
    int m_nShift;
    std::uint64_t m_nLargest;
    std::vector<std::uint8_t> m_table;
};

std::uint32_t LoadPixel(const std::uint8_t* p, int bytes) {
    switch (bytes) {
    case 2:
        return LoadU16(p);
    case 3:
        return p[0] | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16);
    default:
        return LoadU32(p);
    }
}

} // namespace

void CBmpFile::ConvertBitFields(std::uint8_t* target) const {
    const ChannelScale red(m_masks[0]), green(m_masks[1]), blue(m_masks[2]);
    const auto colour = [&](std::uint32_t v) {
        return blue(v) | (std::uint32_t{green(v)} << 8) | (std::uint32_t{red(v)} << 16);
    };
    const int bytes = m_infoHeader.biBitCount / 8;
    // Every 16-bit value's colour, once: one lookup a pixel.
    std::vector<std::uint32_t> colours;
    if (bytes == 2) {
        colours.resize(1 << 16);
        for (std::uint32_t v = 0; v < colours.size(); ++v) {
            colours[v] = colour(v);
        }
    }
    for (std::int32_t y = 0; y < Height(); ++y) {
        const std::uint8_t* source = GetSourceRow(y);
        std::uint8_t* out = GetTargetRow(target, y);
        if (bytes == 2) {
            for (std::int32_t x = 0; x < Width(); ++x) {
                StoreU32(out + 4 * x, colours[LoadU16(source + 2 * x)]);
            }
            continue;
        }
        for (std::int32_t x = 0; x < Width(); ++x) {
            StoreU32(out + 4 * x, colour(LoadPixel(source + bytes * x, bytes)));
        }
    }
}
