// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "FileLayout.h"

#include "FileSignature.h"
#include "LittleEndian.h"
#include "Os2BitmapHeader.h"
#include "Os2ContainerLayout.h"
#include "Os2Icon.h"
#include "RefusalText.h"
#include "SizeLimits.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace {

// A mask is one run of set bits, or none, inside a pixel of bits bits.
bool IsUsableMask(std::uint32_t mask, std::uint16_t bits) {
    if (mask == 0) {
        return true;
    }
    if (bits < 32 && mask >> bits != 0) {
        return false;
    }
    const std::uint64_t run = mask >> std::countr_zero(mask);
    return (run & (run + 1)) == 0;
}

// The stages in order; each gives the reason of a refusal, or an empty text.

std::string CheckHeaderSize(std::uint32_t size) {
    if (size < kCoreHeaderSize || (size > kCoreHeaderSize && size < 16)) {
        return RefusalText("unsupported header size %u", size);
    }
    return {};
}

std::string CheckPixelFormat(const FileLayout& layout) {
    const BmpInfoHeader& header = layout.infoHeader;
    const std::uint32_t compression = header.compression;
    const std::uint16_t bits = header.bitCount;
    bool accepted = false;
    switch (compression) {
    case kCompressionRgb:
        accepted = bits == 1 || bits == 2 || bits == 4 || bits == 8 || bits == 16 || bits == 24 ||
                   bits == 32 || (bits == 64 && header.headerSize >= kInfoHeaderSize);
        break;
    case kCompressionRle8:
        accepted = bits == 8;
        break;
    case kCompressionRle4:
        accepted = bits == 4;
        break;
    case kCompressionBitFields:
        if (layout.isHuffman1D()) {
            accepted = bits == 1;
            break;
        }
        [[fallthrough]];
    case kCompressionAlphaBitFields:
        accepted = bits == 16 || bits == 24 || bits == 32;
        break;
    case kCompressionJpeg:
        // OS/2 RLE24 at 24 bits; the bits of an embedded JPEG stream are the stream's own.
        accepted = !layout.isRle24() || bits == 24;
        break;
    case kCompressionPng:
        accepted = true;
        break;
    default:
        return RefusalText("unsupported compression %u", compression);
    }
    if (!accepted) {
        return RefusalText("unsupported bit count %u with compression %u", unsigned{bits},
                           compression);
    }
    return {};
}

// A pixel offset inside the headers (0, say) cannot be where the pixels are: they follow the
// headers, the masks after a 40-byte header and a colour table of the entries the header
// declares (all that the bits can index, for a palette picture that declares none).
void WorkOutPixelOffset(FileLayout& layout) {
    const BmpInfoHeader& header = layout.infoHeader;
    const std::uint64_t headersEnd = std::uint64_t{kFileHeaderSize} + header.headerSize;
    if (layout.fileHeader.pixelOffset >= headersEnd) {
        return;
    }
    std::uint64_t offset = headersEnd + MasksAfterHeader(header);
    std::uint64_t entries = header.coloursUsed;
    // An embedded JPEG or PNG stream's bit count of 0 indexes no table.
    if (entries == 0 && header.bitCount >= 1 && header.bitCount <= 8) {
        entries = std::uint64_t{1} << header.bitCount;
    }
    offset += entries * (header.headerSize == kCoreHeaderSize ? 3 : 4);
    layout.fileHeader.pixelOffset = static_cast<std::uint32_t>(
        std::min<std::uint64_t>(offset, std::numeric_limits<std::uint32_t>::max()));
}

// Bit-field masks lie at offsets 54, 58 and 62 (and the alpha one at 66), right after a 40-byte
// header or inside a longer one, and always before the pixel data.
std::string ReadMasks(const std::uint8_t* bytes, std::size_t held, FileLayout& layout) {
    const std::uint32_t compression = layout.infoHeader.compression;
    if (compression != kCompressionBitFields && compression != kCompressionAlphaBitFields) {
        layout.masks = {0x7C00, 0x03E0, 0x001F}; // 5-5-5, used at 16 bits uncompressed
        return {};
    }
    const std::uint32_t end = compression == kCompressionAlphaBitFields ? 70 : 66;
    const std::uint32_t pixelOffset = layout.fileHeader.pixelOffset;
    if (pixelOffset < end) {
        return RefusalText("bit-field masks overlap the pixel data (offset %u)", pixelOffset);
    }
    if (layout.fileSize < end) {
        return RefusalText("bit-field masks beyond the end of the file (%llu bytes)",
                           static_cast<unsigned long long>(layout.fileSize));
    }
    const std::uint16_t bits = layout.infoHeader.bitCount;
    const char* names[] = {"red", "green", "blue"};
    for (int i = 0; i < 3; ++i) {
        layout.masks[i] = LoadU32(bytes + kHeadersSize + 4 * i);
        if (!IsUsableMask(layout.masks[i], bits)) {
            return RefusalText("bad %s bit-field mask 0x%08X at %u bits", names[i], layout.masks[i],
                               unsigned{bits});
        }
    }
    // One that is not a single run of bits inside the pixel, apart from the colours, is
    // ignored, as files written with a careless mask must still open.
    const std::uint32_t alpha = StatedAlphaMask(layout.infoHeader, bytes, held);
    const bool apart = (alpha & (layout.masks[0] | layout.masks[1] | layout.masks[2])) == 0;
    layout.alphaMask = apart && IsUsableMask(alpha, bits) ? alpha : 0;
    return {};
}

std::string CheckDimensions(std::int32_t width, std::int32_t height) {
    if (width < 1) {
        return RefusalText("width %d below 1", width);
    }
    if (height == 0 || height == std::numeric_limits<std::int32_t>::min()) {
        return RefusalText("height %d", height);
    }
    if (!BlockSizeFor(4, width, height < 0 ? -std::int64_t{height} : height)) {
        return RefusalText("too large: %d x %d pixels (the largest picture Tavrio holds is 2 GiB, "
                           "%s pixels)",
                           width, height < 0 ? -height : height, kLargestPixelCountText);
    }
    return {};
}

// A V5 header's colour space: an embedded profile must lie in the file; a linked one is only
// noted.
constexpr std::uint32_t kProfileEmbedded = 0x4D424544; // "MBED"
constexpr std::uint32_t kProfileLinked = 0x4C494E4B;   // "LINK"
constexpr std::size_t kColourSpaceOffset = kFileHeaderSize + 56;
constexpr std::size_t kIntentOffset = kFileHeaderSize + 108;
constexpr std::size_t kProfileDataOffset = kFileHeaderSize + 112;
constexpr std::size_t kProfileSizeOffset = kFileHeaderSize + 116;

std::string ReadProfile(const std::uint8_t* bytes, std::size_t held, FileLayout& layout) {
    if (layout.infoHeader.headerSize < kV5HeaderSize || held < std::size_t{kAlphaHeadersSize}) {
        return {};
    }
    const std::uint32_t space = LoadU32(bytes + kColourSpaceOffset);
    if (space == kProfileLinked) {
        layout.profile = FileLayout::Profile::Linked;
        return {};
    }
    if (space != kProfileEmbedded) {
        return {};
    }
    layout.profile = FileLayout::Profile::Embedded;
    layout.profileIntent = LoadU32(bytes + kIntentOffset);
    layout.profileOffset = std::uint64_t{kFileHeaderSize} + LoadU32(bytes + kProfileDataOffset);
    layout.profileSize = LoadU32(bytes + kProfileSizeOffset);
    if (layout.profileOffset > layout.fileSize ||
        layout.profileSize > layout.fileSize - layout.profileOffset) {
        return RefusalText("the embedded colour profile of %u bytes at %llu runs past the end of "
                           "the file (%llu bytes)",
                           layout.profileSize,
                           static_cast<unsigned long long>(layout.profileOffset),
                           static_cast<unsigned long long>(layout.fileSize));
    }
    return {};
}

std::string CheckPixelOffset(const FileLayout& layout) {
    if (layout.fileHeader.pixelOffset > layout.fileSize) {
        return RefusalText("pixel data beyond the end of the file (offset %u, %llu bytes)",
                           layout.fileHeader.pixelOffset,
                           static_cast<unsigned long long>(layout.fileSize));
    }
    return {};
}

// Every stored row must lie in the file; only the padding of the last one may be cut off. A
// compressed stream (a stride of 0) describes what it describes, and its decoder says the rest.
// Where rows are missing and that is accepted, the rows held whole are all there is (at least
// one).
std::string CheckRowsPresent(FileLayout& layout, MissingRows missingRows) {
    layout.rowsPresent = layout.height();
    if (layout.stride == 0) {
        return {};
    }
    const std::int64_t needed = layout.stride * (layout.height() - 1) + layout.rowBytes();
    const auto held = static_cast<std::int64_t>(layout.fileSize - layout.fileHeader.pixelOffset);
    if (held >= needed) {
        return {};
    }
    if (missingRows == MissingRows::Transparent && held >= layout.rowBytes()) {
        layout.rowsPresent =
            static_cast<std::int32_t>((held - layout.rowBytes()) / layout.stride + 1);
        return {};
    }
    return RefusalText("rows missing: %lld of %lld bytes of pixel data",
                       static_cast<long long>(held), static_cast<long long>(needed));
}

} // namespace

std::uint32_t StatedAlphaMask(const BmpInfoHeader& header, const std::uint8_t* bytes,
                              std::size_t held) {
    const bool declared =
        header.compression == kCompressionAlphaBitFields ||
        (header.compression == kCompressionBitFields && header.headerSize >= kAlphaMaskHeaderSize);
    return declared && held >= kAlphaMaskOffset + 4 ? LoadU32(bytes + kAlphaMaskOffset) : 0;
}

bool NeedsWholeFileForHeaders(const std::uint8_t* bytes, std::size_t held) {
    if (held < 2) {
        return false;
    }
    const auto signature = static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
    return signature == kSignatureArray || IsIconSignature(signature);
}

namespace {

bool ReadBitmapLayout(const std::uint8_t* bytes, std::size_t held, std::uint64_t fileSize,
                      FileLayout& layout, std::string& refusal, MissingRows missingRows) {
    layout = {};
    layout.fileSize = fileSize;
    if (fileSize < static_cast<std::uint64_t>(kHeadersSize)) {
        // Too short to tell what it is, an empty file is only that.
        const std::string notABmp = held >= 2 ? NotABmpReason(bytes, held) : std::string();
        refusal = notABmp.empty() ? RefusalText("too short for a BMP file (%llu bytes)",
                                                static_cast<unsigned long long>(fileSize))
                                  : notABmp;
        return false;
    }
    layout.fileHeader = ReadFileHeader(bytes);
    const std::uint32_t headerSize = LoadU32(bytes + kFileHeaderSize);
    std::string why = CheckHeaderSize(headerSize);
    if (why.empty()) {
        layout.infoHeader = ReadAnyInfoHeader(bytes + kFileHeaderSize, headerSize);
        why = CheckPixelFormat(layout);
    }
    if (why.empty()) {
        WorkOutPixelOffset(layout);
        why = ReadMasks(bytes, held, layout);
    }
    if (why.empty()) {
        why = CheckDimensions(layout.width(), layout.height());
    }
    if (why.empty()) {
        why = CheckPixelOffset(layout);
    }
    if (why.empty()) {
        why = ReadProfile(bytes, held, layout);
    }
    if (why.empty()) {
        BmpInfoHeader& header = layout.infoHeader;
        layout.indexed =
            header.bitCount <= 8 && !layout.isEmbeddedJpeg() && !layout.isEmbeddedPng();
        layout.topDown = header.height < 0;
        header.height = layout.topDown ? -header.height : header.height;
        const bool stream = layout.isRunLengthEncoded() || layout.isHuffman1D() ||
                            layout.isRle24() || layout.isEmbeddedJpeg() || layout.isEmbeddedPng();
        layout.stride = stream ? 0 : RowStride(header.width, header.bitCount);
        layout.statedAlphaMask = StatedAlphaMask(header, bytes, held);
        why = CheckRowsPresent(layout, missingRows);
    }
    if (!why.empty()) {
        // Read from what is not a BMP file at all, the fields would only mislead.
        const std::string notABmp = NotABmpReason(bytes, held);
        refusal = notABmp.empty() ? why : notABmp;
        return false;
    }
    return true;
}

} // namespace

bool ReadFileLayout(const std::uint8_t* bytes, std::size_t held, std::uint64_t fileSize,
                    FileLayout& layout, std::string& refusal, MissingRows missingRows) {
    if (!NeedsWholeFileForHeaders(bytes, held)) {
        return ReadBitmapLayout(bytes, held, fileSize, layout, refusal, missingRows);
    }
    // Held in part only when it is too large to be read whole.
    std::string why =
        NotABmpReason(bytes, held) + RefusalText(", too large to be read whole (%llu bytes)",
                                                 static_cast<unsigned long long>(fileSize));
    if (held >= fileSize && ReadOs2ContainerLayout({bytes, held}, layout, why)) {
        // An array or icon is read whole, its bitmap's rows all there.
        layout.rowsPresent = layout.height();
        return true;
    }
    // The signature is not checked otherwise: a bitmap's headers under it are read as such.
    if (ReadBitmapLayout(bytes, held, fileSize, layout, refusal, missingRows)) {
        return true;
    }
    refusal = why;
    return false;
}

std::size_t FileLayout::bytesUsed() const {
    if (isDecodedWhole()) {
        return static_cast<std::size_t>(fileSize);
    }
    const std::uint64_t offset = fileHeader.pixelOffset;
    const std::uint64_t pixels = std::uint64_t(width()) * std::uint64_t(height());
    const std::uint64_t data =
        isRunLengthEncoded() ? std::min<std::uint64_t>(fileSize - offset,
                                                       2 * pixels + 4 * std::uint64_t(height()) + 4)
                             : std::uint64_t(stride) * std::uint64_t(height() - 1) +
                                   static_cast<std::uint64_t>(rowBytes());
    return static_cast<std::size_t>(std::min<std::uint64_t>(offset + data, fileSize));
}

std::uint64_t FileLayout::declaredEnd() const {
    const std::uint64_t rows = isRunLengthEncoded()
                                   ? bytesUsed()
                                   : fileHeader.pixelOffset + std::uint64_t(stride) * height();
    return std::max<std::uint64_t>(rows, fileHeader.fileSize);
}

std::int32_t FileLayout::convertedSize() const {
    return BlockSizeFor(4, width(), height()).value_or(0);
}
