// The whole-image edits: they change pixel bytes only, never a header field or the description.
#include "BmpImage.h"
#include "CropGeometry.h"
#include "LittleEndian.h"

#include <algorithm>
#include <cstring>

void CBmpImage::FlipX() {
    for (std::int32_t y = 0; y < m_nHeight; ++y) {
        std::uint8_t* left = GetPixelAddress(0, y);
        std::uint8_t* right = GetPixelAddress(m_nWidth - 1, y);
        for (; left < right; left += 4, right -= 4) {
            const std::uint32_t l = LoadU32(left);
            StoreU32(left, LoadU32(right));
            StoreU32(right, l);
        }
    }
}

void CBmpImage::FlipY() {
    const std::size_t rowBytes = 4 * static_cast<std::size_t>(m_nWidth);
    for (std::int32_t y = 0; y < m_nHeight / 2; ++y) {
        std::swap_ranges(GetPixelAddress(0, y), GetPixelAddress(0, y) + rowBytes,
                         GetPixelAddress(0, m_nHeight - 1 - y));
    }
}

void CBmpImage::InvertChannel(std::int32_t channel) {
    // Byte 2 of a pixel is red, byte 1 green, byte 0 blue.
    const int byteIndex = channel == 0 ? 2 : channel == 1 ? 1 : 0;
    const std::uint32_t mask = 0xFFu << (8 * byteIndex);
    if (!HasImage()) {
        return;
    }
    std::uint8_t* p = GetBits();
    const std::size_t pixels =
        static_cast<std::size_t>(m_nWidth) * static_cast<std::size_t>(m_nHeight);
    for (std::size_t i = 0; i < pixels; ++i, p += 4) {
        StoreU32(p, LoadU32(p) ^ mask);
    }
}

void CBmpImage::CropTo(CBmpImage& target, std::int32_t x, std::int32_t y, std::int32_t width,
                       std::int32_t height) const {
    if (!HasImage() || m_nWidth < 1 || m_nHeight < 1) {
        return;
    }
    const CropRect rect = ClampCrop(m_nWidth, m_nHeight, x, y, width, height);
    ImageBlock block = AllocateBlock(4, rect.width, rect.height);
    if (!block) {
        return;
    }
    // The new block is filled from the source before it replaces the target, so the target may
    // be this very record.
    const std::size_t rowBytes = 4 * static_cast<std::size_t>(rect.width);
    std::uint8_t* out = block.data() + 54;
    for (std::int32_t r = 0; r < rect.height; ++r, out += rowBytes) {
        std::memcpy(out, GetPixelAddress(rect.x, rect.bottomRow + r), rowBytes);
    }
    target.Adopt(std::move(block), rect.width, rect.height);
}
