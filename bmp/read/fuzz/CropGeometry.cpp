// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "CropGeometry.h"

#include <cstring>
#include <vector>

// Gathers the clamped rectangle's rows, lowest first, into a packed buffer and makes the new image
// from that.
BmpImage CropOf(const BmpImage& source, std::int32_t x, std::int32_t y, std::int32_t width,
                std::int32_t height) {
    BmpImage crop;
    // ClampCrop needs sides of at least 1: an extent of 0 would turn a start of 0 into -1.
    if (!source.hasImage() || source.width() < 1 || source.height() < 1) {
        return crop;
    }
    const CropRect rect = ClampCrop(source.width(), source.height(), x, y, width, height);
    const std::size_t rowBytes = 4 * static_cast<std::size_t>(rect.width);
    std::vector<std::uint8_t> rows(rowBytes * static_cast<std::size_t>(rect.height));
    // With 10 source rows, y 2 and height 3, bottomRow is 5, so stored rows 5 to 7 are copied.
    for (std::int32_t r = 0; r < rect.height; ++r) {
        std::memcpy(rows.data() + r * rowBytes, source.pixelAddress(rect.x, rect.bottomRow + r),
                    rowBytes);
    }
    crop.createFromPixels(4, rect.width, rect.height, rows.data());
    return crop;
}
