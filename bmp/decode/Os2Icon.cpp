// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "Os2Icon.h"

#include "RefusalText.h"

namespace {

// Reads the headers of an OS/2 icon and turns its mask into alpha over 4-byte pixels.
// Os2Icon::read checks the mask, works out where its two halves start and, for a colour signature,
// reads the second header. ApplyIconMask and DecodeMonochromeIcon then index the same bytes
// through MaskBit, relying on the range check in read, so they need the file the icon was read
// from. A colour picture must be decoded into rows before ApplyIconMask; a black-and-white one
// gets its colours in DecodeMonochromeIcon.
bool IsColourSignature(std::uint16_t signature) {
    return signature == kSignatureColourIcon || signature == kSignatureColourPointer;
}

// The pixel loops run to the icon's sizes, so this equality keeps them inside rows and lets y be
// cast to 32 bits without loss.
bool Fits(const Os2Icon& icon, const DecodedRows& rows) {
    return rows.isValid() && rows.width == icon.width && rows.height == icon.height;
}

// The mask bit of column x in the half starting at half, for row y counted from the top.
bool MaskBit(std::span<const std::uint8_t> file, const Os2Icon& icon, std::uint64_t half,
             std::int64_t x, std::int64_t y) {
    // Rows are stored from the bottom: in an icon 32 high with a stride of 4, y = 0 is stored row
    // 31, at half + 124.
    const std::uint64_t row =
        half + static_cast<std::uint64_t>(icon.height - 1 - y) * icon.mask.stride();
    // The leftmost pixel is the highest bit: x = 10 is bit 0x20 of byte 1.
    return (file[row + static_cast<std::uint64_t>(x / 8)] & (0x80 >> (x % 8))) != 0;
}

// Takes the colour in the palette's own order, blue first; x = 5 fills bytes 20 to 23 of the row.
void Store(std::span<std::uint8_t> row, std::int64_t x, const std::uint8_t* bgr,
           std::uint8_t alpha) {
    const auto at = static_cast<std::size_t>(4 * x);
    row[at] = bgr[0];
    row[at + 1] = bgr[1];
    row[at + 2] = bgr[2];
    row[at + 3] = alpha;
}

} // namespace

bool IsIconSignature(std::uint16_t signature) {
    return signature == kSignatureIcon || signature == kSignaturePointer ||
           IsColourSignature(signature);
}

std::optional<Os2Icon> Os2Icon::read(std::span<const std::uint8_t> file, std::uint64_t offset,
                                     std::string& refusal) {
    const auto mask = Os2BitmapHeader::read(file, offset, refusal);
    if (!mask) {
        return std::nullopt;
    }
    const std::string name = SignatureName(mask->signature);
    if (!IsIconSignature(mask->signature)) {
        refusal = RefusalText("the bitmap at %llu is not an icon or pointer (%s)",
                              static_cast<unsigned long long>(offset), name.c_str());
        return std::nullopt;
    }
    // Each half needs at least one row, and both the same number, for the split below to hold.
    if (mask->bitCount != 1 || mask->compression != 0 || mask->height <= 0 ||
        mask->height % 2 != 0) {
        refusal =
            RefusalText("the %s mask at %llu is %lld x %lld pixels of %u bits with "
                        "compression %u, not an uncompressed 1-bit bitmap of even height",
                        name.c_str(), static_cast<unsigned long long>(offset),
                        static_cast<long long>(mask->width), static_cast<long long>(mask->height),
                        unsigned{mask->bitCount}, mask->compression);
        return std::nullopt;
    }
    Os2Icon icon;
    icon.signature = mask->signature;
    icon.width = mask->width;
    icon.height = mask->height / 2;
    icon.mask = *mask;
    icon.xorRows = mask->pixelOffset;
    // The AND half starts right after the XOR half. A 32 x 64 mask at 100 has a stride of 4, so
    // its halves start at 100 and 228 and end at 356.
    icon.andRows = mask->pixelOffset + static_cast<std::uint64_t>(icon.height) * mask->stride();
    const std::uint64_t maskEnd =
        icon.andRows + static_cast<std::uint64_t>(icon.height) * mask->stride();
    // The halves adjoin, so this one comparison covers every row MaskBit can reach.
    if (maskEnd > file.size()) {
        refusal = RefusalText("the %s mask's rows at %u run past the file's end (%llu of %zu "
                              "bytes)",
                              name.c_str(), mask->pixelOffset,
                              static_cast<unsigned long long>(maskEnd), file.size());
        return std::nullopt;
    }
    if (IsColourSignature(mask->signature)) {
        // With the mask's header at 0, an infoSize of 12 and two 3-byte palette entries, the
        // second header is read at 14 + 12 + 6 = 32.
        icon.colour = Os2BitmapHeader::read(file, mask->end(), refusal);
        if (!icon.colour) {
            // The failed read has put its reason in refusal; it is kept behind the prefix.
            refusal = "the " + name + " colour picture: " + refusal;
            return std::nullopt;
        }
        if (icon.colour->width != icon.width || icon.colour->height != icon.height) {
            refusal = RefusalText("the %s colour picture is %lld x %lld pixels, its mask's half "
                                  "%lld x %lld",
                                  name.c_str(), static_cast<long long>(icon.colour->width),
                                  static_cast<long long>(icon.colour->height),
                                  static_cast<long long>(icon.width),
                                  static_cast<long long>(icon.height));
            return std::nullopt;
        }
    }
    return icon;
}

bool ApplyIconMask(std::span<const std::uint8_t> file, const Os2Icon& icon,
                   const DecodedRows& rows) {
    if (!Fits(icon, rows)) {
        return false;
    }
    static constexpr std::uint8_t kBlack[3] = {0, 0, 0};
    for (std::int64_t y = 0; y < icon.height; ++y) {
        const std::span<std::uint8_t> row = rows.row(static_cast<std::int32_t>(y));
        for (std::int64_t x = 0; x < icon.width; ++x) {
            if (MaskBit(file, icon, icon.andRows, x, y)) {
                Store(row, x, kBlack, 0);
            } else {
                // Only alpha is set: the colour already in the row stays, whatever alpha it was
                // decoded with.
                row[static_cast<std::size_t>(4 * x + 3)] = 0xFF;
            }
        }
    }
    return true;
}

bool DecodeMonochromeIcon(std::span<const std::uint8_t> file, const Os2Icon& icon,
                          const DecodedRows& rows) {
    // A mask bit picks palette entry 0 or 1, so a shorter palette is turned down too, before a
    // pixel is written.
    if (!Fits(icon, rows) || icon.mask.paletteEntries < 2) {
        return false;
    }
    const std::uint64_t palette = icon.mask.offset + 14 + icon.mask.infoSize;
    for (std::int64_t y = 0; y < icon.height; ++y) {
        const std::span<std::uint8_t> row = rows.row(static_cast<std::int32_t>(y));
        for (std::int64_t x = 0; x < icon.width; ++x) {
            const std::uint64_t entry = MaskBit(file, icon, icon.xorRows, x, y) ? 1 : 0;
            Store(row, x, &file[palette + entry * icon.mask.paletteEntrySize], 0xFF);
        }
    }
    // This comes last because it blackens the transparent pixels, which the colours stored above
    // would otherwise overwrite.
    return ApplyIconMask(file, icon, rows);
}
