// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "BmpPalette.h"

#include <algorithm>

BmpPalette ReadBmpPalette(const FileLayout& layout, const std::uint8_t* bytes, std::size_t held) {
    BmpPalette palette{};
    if (!layout.indexed) {
        return palette;
    }
    const BmpInfoHeader& header = layout.infoHeader;
    const std::uint64_t start =
        std::uint64_t{kFileHeaderSize} + header.headerSize + MasksAfterHeader(header);
    const std::uint64_t entrySize = header.headerSize == kCoreHeaderSize ? 3 : 4;
    const std::uint64_t end = std::min<std::uint64_t>(layout.fileHeader.pixelOffset, held);
    std::uint64_t entries = end > start ? (end - start) / entrySize : 0;
    if (header.coloursUsed != 0) {
        entries = std::min<std::uint64_t>(entries, header.coloursUsed);
    }
    entries = std::min<std::uint64_t>(entries, palette.size());
    const std::uint8_t* table = bytes + start;
    for (std::uint64_t i = 0; i < entries; ++i) {
        const std::uint8_t* entry = table + entrySize * i;
        palette[i] = entry[0] | (std::uint32_t{entry[1]} << 8) | (std::uint32_t{entry[2]} << 16);
    }
    return palette;
}
