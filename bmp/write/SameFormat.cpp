// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "SameFormat.h"

#include "InvertedPalette.h"
#include "RefusalText.h"

#include <algorithm>
#include <array>
#include <bit>

namespace {

using Masks = std::array<std::uint32_t, 3>;

// Turns the layout of a loaded BMP file into a target for writing it again, and collects the
// reasons why the result would differ from the file. SameFormatOf takes the format from
// NearestFormat, which leaves files with channel masks to NearestBitFields, and then settles row
// order and colour table against the format chosen, so the format has to come first. Each step
// hands its reason to AddReason, and a text still empty at the end means that no step found a
// difference. NamedFormatOf and AfterInversion derive further targets from such a result without
// reading the pixels.
constexpr Masks kMasks555 = {0x7C00, 0x03E0, 0x001F};
constexpr Masks kMasks565 = {0xF800, 0x07E0, 0x001F};
constexpr Masks kMasks888 = {0x00FF0000, 0x0000FF00, 0x000000FF};
constexpr std::uint32_t kAlpha8 = 0xFF000000;

struct Nearest {
    BmpFormat format;
    std::string why; // empty when it is the file's own
};

// The 64-byte header needs a test of its own because it lies above the range that ends before
// kInfoHeaderSize; other sizes from kInfoHeaderSize up are not OS/2.
bool IsOs2Header(const BmpInfoHeader& header) {
    return header.headerSize == kCoreHeaderSize ||
           (header.headerSize >= 16 && header.headerSize < kInfoHeaderSize) ||
           header.headerSize == 64;
}

// Counts the set bits of each mask, wherever they lie: 0x3FF00000 has 10 and is too wide,
// 0x00FF0000 has 8 and is not.
bool WiderThan8Bits(const Masks& masks) {
    return std::any_of(masks.begin(), masks.end(),
                       [](std::uint32_t mask) { return std::popcount(mask) > 8; });
}

// Four hex digits a mask for 16-bit pixels, eight for the others: the 5-6-5 masks read "F800,
// 07E0, 001F".
std::string MasksText(const Masks& masks, int bits) {
    const char* form = bits == 16 ? "%04X, %04X, %04X" : "%08X, %08X, %08X";
    return RefusalText(form, masks[0], masks[1], masks[2]);
}

// The tests run from the general to the particular, and the first that holds decides. Only two
// cases give an empty reason: 5-6-5 without alpha, and 8 bits a channel with the top byte as alpha
// under compression 3.
Nearest NearestBitFields(const FileLayout& layout) {
    const int bits = layout.infoHeader.bitCount;
    const Masks& masks = layout.masks;
    const bool alpha = layout.alphaMask != 0;
    // Comes before the tests by pixel size, so that a 16-bit file with a 9-bit mask is also caught
    // here. Alpha forces 32 bits whatever the pixel size, since 24 bits have no room for it.
    if (WiderThan8Bits(masks)) {
        return {bits == 32 || alpha ? BmpFormat::Bits32 : BmpFormat::Bits24,
                "masks wider than 8 bits a channel are written at 8 bits a channel"};
    }
    if (bits == 16) {
        // Has to precede the mask comparisons, which look at the three colours only: 5-5-5 with
        // alpha in 0x8000 would otherwise match kMasks555 and lose its alpha.
        if (alpha) {
            return {BmpFormat::Bits32, "16-bit bit fields with alpha are written as 32 bits, "
                                       "which keep it"};
        }
        if (masks == kMasks565) {
            return {BmpFormat::Bits16Rgb565, {}};
        }
        if (masks == kMasks555) {
            return {BmpFormat::Bits16, "5-5-5 bit fields are written as 16 bits without masks, "
                                       "the same pixels"};
        }
        return {BmpFormat::Bits24, "16-bit masks " + MasksText(masks, bits) +
                                       " are written as 24 bits, which hold every colour"};
    }
    if (bits == 24 && !alpha) {
        return {BmpFormat::Bits24, masks == kMasks888
                                       ? "24-bit bit fields are written without masks, the same "
                                         "pixels"
                                       : "24-bit masks " + MasksText(masks, bits) +
                                             " are written as blue, green, red"};
    }
    // The compression is part of the test: the same masks under compression 6 go on to the last
    // return and get a reason there.
    if (masks == kMasks888 && layout.alphaMask == kAlpha8 &&
        layout.infoHeader.compression == kCompressionBitFields) {
        return {BmpFormat::Bits32, {}}; // as saving writes a picture with alpha
    }
    if (masks == kMasks888 && !alpha) {
        return {BmpFormat::Bits32, "32-bit bit fields without alpha are written without masks, "
                                   "the same pixels"};
    }
    return {BmpFormat::Bits32, "32-bit bit fields " + MasksText(masks, 32) +
                                   (alpha ? " with alpha" : "") +
                                   " are written as 8 bits a channel, blue, green, red, alpha"};
}

// Chooses by compression first, and by bits a pixel only for uncompressed files. OS/2 headers give
// compression values 3 and 4 other meanings, so those cases ask for the header's kind before
// anything else.
Nearest NearestFormat(const FileLayout& layout) {
    const BmpInfoHeader& header = layout.infoHeader;
    const bool os2 = IsOs2Header(header);
    switch (header.compression) {
    case kCompressionRgb:
        switch (header.bitCount) {
        case 1:
            return {BmpFormat::Bits1, {}};
        case 2:
            return {BmpFormat::Bits4, "2 bits a pixel are written as 4"};
        case 4:
            return {BmpFormat::Bits4, {}};
        case 8:
            return {BmpFormat::Bits8, {}};
        case 16:
            return {BmpFormat::Bits16, {}};
        case 24:
            return {BmpFormat::Bits24, {}};
        case 32:
            return {BmpFormat::Bits32, {}};
        default:
            return {BmpFormat::Bits32,
                    RefusalText("%u bits a pixel are written as 32", unsigned{header.bitCount})};
        }
    case kCompressionRle8:
        return {BmpFormat::Bits8Rle, {}};
    case kCompressionRle4:
        return {BmpFormat::Bits4Rle, {}};
    case kCompressionBitFields:
        // Under an OS/2 header this value means Huffman-coded 1-bit rows, which have no masks, so
        // NearestBitFields must not be asked.
        if (os2) {
            return {BmpFormat::Bits1, "Huffman coding is written uncompressed"};
        }
        return NearestBitFields(layout);
    case kCompressionAlphaBitFields: {
        Nearest nearest = NearestBitFields(layout);
        // Only 5-6-5 without alpha gets here with an empty reason. Its pixels keep their format,
        // but the compression number changes, and that alone makes the file differ.
        if (nearest.why.empty()) {
            nearest.why = "compression 6 is written as bit fields (compression 3)";
        }
        return nearest;
    }
    case kCompressionJpeg:
        if (os2) {
            return {BmpFormat::Bits24, "RLE24 is written as uncompressed 24 bits"};
        }
        return {BmpFormat::Bits32, "a JPEG inside a BMP is written as its pixels, 32 bits"};
    case kCompressionPng:
        return {BmpFormat::Bits32, "a PNG inside a BMP is written as its pixels, 32 bits"};
    default:
        return {BmpFormat::Bits32,
                RefusalText("compression %u is written as 32 bits", header.compression)};
    }
}

// An empty reason adds nothing, not even a separator, so callers can pass every result on
// unchecked. An OS/2 file of 2 bits a pixel gives "an OS/2 header is written as a 40-byte one; 2
// bits a pixel are written as 4".
void AddReason(std::string& reasons, const std::string& reason) {
    if (!reason.empty()) {
        reasons += (reasons.empty() ? "" : "; ") + reason;
    }
}

} // namespace

SameFormat SameFormatOf(const BmpFile& file) {
    const FileLayout& layout = file.layout();
    const BmpInfoHeader& header = layout.infoHeader;
    SameFormat same;
    BmpTarget& target = same.target;
    target.xPelsPerMeter = header.xPixelsPerMetre;
    target.yPelsPerMeter = header.yPixelsPerMetre;
    target.sourceEntries = SourceEntries::Whole;
    if (IsOs2Header(header)) {
        AddReason(same.notExactly, "an OS/2 header is written as a 40-byte one");
    }
    Nearest nearest = NearestFormat(layout);
    target.format = nearest.format;
    AddReason(same.notExactly, nearest.why);
    // Depends on the format chosen above, not on the file's compression. When a run-length format
    // drops the order from the top, the next test reports it.
    target.topDown = layout.topDown && !IsRunLength(target.format);
    if (layout.topDown && IsRunLength(target.format)) {
        AddReason(same.notExactly, "a run-length file stored from the top is written from the "
                                   "bottom, as the format has it");
    }
    const int capacity = PaletteCapacity(target.format);
    // Both are needed: a format that holds a palette, and a file whose pixels are indices into
    // one.
    if (capacity > 0 && layout.indexed) {
        // The pixels index no entry past what their bits hold.
        const std::size_t indexable = std::size_t{1} << std::min<int>(header.bitCount, 8);
        const std::size_t held = file.paletteEntries();
        // The smallest of three limits. A 2-bit file with a table of 16 entries, written as 4
        // bits, can index 1 << 2 = 4, so 4 are kept and the reason names 16 and 4.
        const std::size_t kept = std::min({held, indexable, static_cast<std::size_t>(capacity)});
        if (kept < held) {
            AddReason(same.notExactly,
                      RefusalText("a colour table of %u entries is written as the %u that %u-bit "
                                  "pixels index",
                                  static_cast<unsigned>(held), static_cast<unsigned>(kept),
                                  unsigned{header.bitCount}));
        }
        const BmpPalette& palette = file.palette();
        SourcePalette source;
        source.entries.assign(palette.begin(), palette.begin() + static_cast<std::ptrdiff_t>(kept));
        // An uncut table keeps the header's own count, even a 0, which in a BMP stands for the
        // full table. A cut one must state its new length, or the count would exceed the entries
        // written.
        source.coloursUsed = kept < held ? static_cast<std::uint32_t>(kept) : header.coloursUsed;
        target.sourcePalette = std::move(source);
    }
    return same;
}

// Starts from a fresh target, so the row order of same is not carried over.
BmpTarget NamedFormatOf(BmpFormat format, const BmpTarget& same) {
    BmpTarget target;
    target.format = format;
    target.xPelsPerMeter = same.xPelsPerMeter;
    target.yPelsPerMeter = same.yPelsPerMeter;
    if (PaletteCapacity(format) > 0) {
        target.sourcePalette = same.sourcePalette;
    }
    target.sourceEntries = SourceEntries::UsedOnly;
    return target;
}

BmpTarget NamedFormatOf(BmpFormat format, const BmpFile& file) {
    return NamedFormatOf(format, SameFormatOf(file).target);
}

// The target is taken by value, so the caller's own stays as it was; one without a colour table
// comes back unchanged.
BmpTarget AfterInversion(BmpTarget target, std::uint32_t invertMask) {
    if (target.sourcePalette) {
        target.sourcePalette->entries = InvertedPalette(target.sourcePalette->entries, invertMask);
    }
    return target;
}
