// The conversion of uncompressed files whose 8-bit pixels are palette indices.
#include "BmpFile.h"
#include "LittleEndian.h"

void CBmpFile::ConvertIndexed(std::uint8_t* target) const {
    // An 8-bit index always lies inside the 256-entry table, whose missing entries are black.
    const std::uint32_t* palette = m_palette.data();
    for (std::int32_t y = 0; y < Height(); ++y) {
        const std::uint8_t* source = GetSourceRow(y);
        std::uint8_t* out = GetTargetRow(target, y);
        for (std::int32_t x = 0; x < Width(); ++x) {
            StoreU32(out + 4 * x, palette[source[x]]);
        }
    }
}
