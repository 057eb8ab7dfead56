// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "BmpPalette.h"

#include <algorithm>

namespace {

std::uint64_t TableStart(const BmpInfoHeader& header) {
    // Summed in 64 bits, so a header size near the 32-bit limit cannot wrap round to a small
    // offset.
    return std::uint64_t{kFileHeaderSize} + header.headerSize + MasksAfterHeader(header);
}

std::uint64_t EntrySize(const BmpInfoHeader& header) {
    return header.headerSize == kCoreHeaderSize ? 3 : 4;
}

} // namespace

std::size_t BmpPaletteEntries(const FileLayout& layout, std::size_t held) {
    if (!layout.indexed) {
        return 0;
    }
    const BmpInfoHeader& header = layout.infoHeader;
    const std::uint64_t start = TableStart(header);
    const std::uint64_t end = std::min<std::uint64_t>(layout.fileHeader.pixelOffset, held);
    // Testing the order first keeps the unsigned difference from wrapping; a partly held entry is
    // dropped. With a 40-byte header, no masks and pixels at 118, (118 - 54) / 4 gives 16 entries.
    std::uint64_t entries = end > start ? (end - start) / EntrySize(header) : 0;
    if (header.coloursUsed != 0) {
        // A declared count can only lower what the space allows; 0 leaves the space to decide.
        entries = std::min<std::uint64_t>(entries, header.coloursUsed);
    }
    // This cap keeps ReadBmpPalette's writes inside the array.
    return static_cast<std::size_t>(std::min<std::uint64_t>(entries, BmpPalette().size()));
}

BmpPalette ReadBmpPalette(const FileLayout& layout, const std::uint8_t* bytes, std::size_t held) {
    BmpPalette palette{};
    const std::size_t entries = BmpPaletteEntries(layout, held);
    const std::uint64_t entrySize = EntrySize(layout.infoHeader);
    const std::uint8_t* table = bytes + TableStart(layout.infoHeader);
    for (std::size_t i = 0; i < entries; ++i) {
        const std::uint8_t* entry = table + entrySize * i;
        // A fourth byte is never read, so the top byte stays 0: bytes 10, 20, 30 (hex) give
        // 0x302010.
        palette[i] = entry[0] | (std::uint32_t{entry[1]} << 8) | (std::uint32_t{entry[2]} << 16);
    }
    return palette;
}
