// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "Os2BitmapHeader.h"

#include "LoadLittleEndian.h"
#include "RefusalText.h"

namespace {

// Reads the headers of one bitmap at any offset of a file, and works out the size of its colour
// table. The signature, pixel offset and header size are loaded first; the header size then
// decides which layout the remaining fields have, and its check against the file must come before
// they are read. Whatever does not fit or makes no sense ends in a refusal text and no header.
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kLargestInfoSize = 124;
constexpr std::uint64_t kFileHeaderSize = 14;
constexpr std::uint32_t kCompressionOffset = 16;
constexpr std::uint32_t kColoursUsedOffset = 32;

} // namespace

std::string SignatureName(std::uint16_t signature) {
    // The file's first byte is the low one: 0x4D42 gives "BM". Anything but two capitals is shown
    // as a number, which keeps unprintable bytes out of the refusals.
    const char first = static_cast<char>(signature & 0xFF);
    const char second = static_cast<char>(signature >> 8);
    if (first >= 'A' && first <= 'Z' && second >= 'A' && second <= 'Z') {
        return std::string{first, second};
    }
    return RefusalText("0x%04X", signature);
}

// Sets refusal only when it gives nothing; on success the caller's string is left as it was.
std::optional<Os2BitmapHeader> Os2BitmapHeader::read(std::span<const std::uint8_t> file,
                                                     std::uint64_t offset, std::string& refusal) {
    Os2BitmapHeader header;
    header.offset = offset;
    const std::uint64_t info = offset + kFileHeaderSize;
    const auto signature = LoadU16At(file, offset);
    const auto pixelOffset = LoadU32At(file, offset + 10);
    const auto infoSize = LoadU32At(file, info);
    if (!signature || !pixelOffset || !infoSize) {
        refusal = RefusalText("the bitmap header at %llu runs past the file's end (%zu bytes)",
                              static_cast<unsigned long long>(offset), file.size());
        return std::nullopt;
    }
    header.signature = *signature;
    header.pixelOffset = *pixelOffset;
    header.infoSize = *infoSize;
    // Accepts 12, and 16 to 124: a header of 13 to 15 bytes would end before its bit count, at
    // bytes 14 and 15.
    if (header.infoSize < kCoreHeaderSize || header.infoSize > kLargestInfoSize ||
        (header.infoSize > kCoreHeaderSize && header.infoSize < 16)) {
        refusal = RefusalText("the bitmap header at %llu has an unknown size (%u)",
                              static_cast<unsigned long long>(offset), header.infoSize);
        return std::nullopt;
    }
    // From here on every field inside infoSize can be loaded, which is why the optionals below are
    // dereferenced untested.
    if (info + header.infoSize > file.size()) {
        refusal = RefusalText("the bitmap header at %llu runs past the file's end (%zu bytes)",
                              static_cast<unsigned long long>(offset), file.size());
        return std::nullopt;
    }
    if (header.infoSize == kCoreHeaderSize) {
        // In the 12-byte header both are unsigned 16-bit fields, so the height is never negative
        // here.
        header.width = *LoadU16At(file, info + 4);
        header.height = *LoadU16At(file, info + 6);
        header.bitCount = *LoadU16At(file, info + 10);
        header.paletteEntrySize = 3;
    } else {
        header.width = static_cast<std::int32_t>(*LoadU32At(file, info + 4));
        // Signed in the longer headers: a negative height is kept and passes the check below,
        // which refuses only 0.
        header.height = static_cast<std::int32_t>(*LoadU32At(file, info + 8));
        header.bitCount = *LoadU16At(file, info + 14);
        header.paletteEntrySize = 4;
        // A header may stop before this field or the colour count; the compression then keeps its
        // initial value and the count is taken as 0.
        if (header.infoSize >= kCompressionOffset + 4) {
            header.compression = *LoadU32At(file, info + kCompressionOffset);
        }
    }
    const auto used = header.infoSize >= kColoursUsedOffset + 4
                          ? *LoadU32At(file, info + kColoursUsedOffset)
                          : std::uint32_t{0};
    // The test also bounds the shift, as the bit count has not been checked yet.
    const std::uint32_t full = header.bitCount <= 8 ? 1u << header.bitCount : 0;
    // A count of 0, or one above what the pixels can index, means the full table: at 8 bits, 0 and
    // 300 give 256 while 16 gives 16. Above 8 bits the count stands as written.
    header.paletteEntries = used != 0 && (full == 0 || used < full) ? used : full;
    if (header.width <= 0 || header.height == 0 || header.bitCount == 0 || header.bitCount > 64) {
        refusal = RefusalText("the bitmap header at %llu says %lld x %lld pixels of %u bits",
                              static_cast<unsigned long long>(offset),
                              static_cast<long long>(header.width),
                              static_cast<long long>(header.height), unsigned{header.bitCount});
        return std::nullopt;
    }
    // Comes last because the table's extent needs the entry count and entry size set above.
    if (header.end() > file.size()) {
        refusal = RefusalText("the colour table at %llu runs past the file's end (%zu bytes)",
                              static_cast<unsigned long long>(info + header.infoSize), file.size());
        return std::nullopt;
    }
    return header;
}
