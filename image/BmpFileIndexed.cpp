// The conversion of uncompressed files whose 8-bit pixels are palette indices.
#include "BmpFile.h"
#include "LittleEndian.h"

void CBmpFile::ConvertIndexed(std::uint8_t* target) const {
    for (std::int32_t y = 0; y < Height(); ++y) {
        const std::uint8_t* source = GetSourceRow(y);
        std::uint8_t* out = GetTargetRow(target, y);
        for (std::int32_t x = 0; x < Width(); ++x) {
            StoreU32(out + 4 * x, GetPaletteColour(source[x]));
        }
    }
}
