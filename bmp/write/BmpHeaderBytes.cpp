// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "BmpHeaderBytes.h"

#include "BmpHeaders.h"
#include "LittleEndian.h"

namespace {

// Lays out the bytes of a BMP that come before its pixels. A 32-bit layout with alpha is written
// by WriteAlphaHeaders; any other gets the file header, the info header, the masks if it has them,
// and the palette, one after another. HeadersSize sets the buffer's length and HeaderBytes fills
// it without checking again, so the two must agree on which parts a layout has.
constexpr std::size_t kMasksSize = 12;

bool HasMasksAfterHeader(const WrittenLayout& layout) {
    return layout.format == BmpFormat::Bits16Rgb565;
}

bool HasAlphaHeader(const WrittenLayout& layout) {
    return layout.alpha && KeepsAlpha(layout.format);
}

} // namespace

std::size_t HeadersSize(const WrittenLayout& layout) {
    if (HasAlphaHeader(layout)) {
        return kAlphaHeadersSize;
    }
    // Four bytes an entry: 256 colours add 1024.
    return kHeadersSize + (HasMasksAfterHeader(layout) ? kMasksSize : 0) +
           4 * layout.palette.size();
}

std::vector<std::uint8_t> HeaderBytes(const WrittenLayout& layout, std::uint32_t pixelBytes) {
    std::vector<std::uint8_t> bytes(HeadersSize(layout));
    const std::int32_t storedHeight = layout.topDown ? -layout.height : layout.height;
    if (HasAlphaHeader(layout)) {
        WriteAlphaHeaders(layout.width, layout.height, layout.xPelsPerMeter, layout.yPelsPerMeter,
                          bytes.data());
        // The alpha headers are made with the positive height, so the signed one goes over it
        // afterwards: 100 rows from the top are stored as -100.
        StoreI32(bytes.data() + kFileHeaderSize + kInfoHeightOffset, storedHeight);
        return bytes;
    }
    BmpFileHeader file = MakeFileHeader(pixelBytes);
    // The buffer ends where the pixels begin, so its size is their offset.
    file.pixelOffset = static_cast<std::uint32_t>(bytes.size());
    file.fileSize = file.pixelOffset + pixelBytes;
    WriteFileHeader(file, bytes.data());
    BmpInfoHeader info = MakeInfoHeader(layout.width, storedHeight,
                                        static_cast<std::uint16_t>(BitsPerPixel(layout.format)),
                                        pixelBytes, layout.xPelsPerMeter, layout.yPelsPerMeter);
    info.compression = CompressionOf(layout.format);
    info.coloursUsed = layout.coloursUsed;
    WriteInfoHeader(info, bytes.data() + kFileHeaderSize);
    std::uint8_t* at = bytes.data() + kHeadersSize;
    if (HasMasksAfterHeader(layout)) {
        // Red, green, then blue, ahead of any palette.
        StoreU32(at, 0xF800);
        StoreU32(at + 4, 0x07E0);
        StoreU32(at + 8, 0x001F);
        at += kMasksSize;
    }
    for (const Colour entry : layout.palette) {
        StoreU32(at, entry & kRgbMask);
        at += 4;
    }
    return bytes;
}
