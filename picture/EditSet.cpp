// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "EditSet.h"

#include "LittleEndian.h"

#include <algorithm>

void EditRows(std::uint8_t* rows, std::int32_t count, std::int32_t width, const EditSet& edits,
              bool flipBand) {
    const std::size_t rowBytes = 4 * static_cast<std::size_t>(width);
    if (flipBand) {
        // Converted bottom to top, the band's rows go out top to bottom.
        for (std::int32_t i = 0; i < count / 2; ++i) {
            // With count 5, rows 0 and 4 swap, then 1 and 3; row 2 stays put.
            std::swap_ranges(rows + i * rowBytes, rows + (i + 1) * rowBytes,
                             rows + (count - 1 - i) * rowBytes);
        }
    }
    for (std::int32_t r = 0; r < count; ++r) {
        std::uint8_t* row = rows + r * rowBytes;
        if (edits.flipX) {
            for (std::uint8_t *left = row, *right = row + rowBytes - 4; left < right;
                 left += 4, right -= 4) {
                const std::uint32_t l = LoadU32(left);
                StoreU32(left, LoadU32(right));
                StoreU32(right, l);
            }
        }
        // A zero mask would store every pixel back unchanged, so the pass is skipped.
        if (edits.invertMask != 0) {
            for (std::uint8_t* p = row; p < row + rowBytes; p += 4) {
                StoreU32(p, LoadU32(p) ^ edits.invertMask);
            }
        }
    }
}
