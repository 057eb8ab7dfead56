// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "WholeImageDecoder.h"

#include "BmpFile.h"
#include "ColourProfile.h"
#include "EmbeddedJpegDecoder.h"
#include "EmbeddedPngDecoder.h"
#include "EmbeddedStream.h"
#include "Huffman1DDecoder.h"
#include "LoadLittleEndian.h"
#include "Os2ContainerLayout.h"
#include "Os2Icon.h"
#include "RefusalText.h"
#include "Rgba64Converter.h"
#include "Rle24Decoder.h"

#include <algorithm>
#include <new>
#include <vector>

namespace {

// The V5 header's intents (its LCS_GM_ values).
ColourProfile::Intent IntentOf(std::uint32_t stated) {
    switch (stated) {
    case 1:
        return ColourProfile::Intent::Saturation;
    case 2:
        return ColourProfile::Intent::RelativeColorimetric;
    case 8:
        return ColourProfile::Intent::AbsoluteColorimetric;
    // The header's perceptual value, 4, lands here together with any value not known.
    default:
        return ColourProfile::Intent::Perceptual;
    }
}

// The profile's bytes within file, or an empty span when they do not all lie in it. The offset is
// tested first so that the subtraction cannot wrap: in 1000 bytes, a profile of 200 at 900 fails
// because only 100 are left. A profile of size 0 gives an empty span too, so callers must look at
// profileSize to tell the two apart.
std::span<const std::uint8_t> ProfileBytes(const FileLayout& layout,
                                           std::span<const std::uint8_t> file) {
    if (layout.profileOffset > file.size() ||
        layout.profileSize > file.size() - layout.profileOffset) {
        return {};
    }
    return file.subspan(static_cast<std::size_t>(layout.profileOffset), layout.profileSize);
}

// The pixels alone, after the headers that open the block; the block must be at least kHeadersSize
// long.
std::span<std::uint8_t> Rows(ImageBlock& block) {
    return {block.data() + kHeadersSize, block.size() - kHeadersSize};
}

// Decoders that give every pixel they describe as opaque: a picture that is opaque throughout
// keeps 0 in its fourth bytes, as every other opaque picture the reader gives does.
bool KeepAlphaIfUsed(std::span<std::uint8_t> rows) {
    bool used = false;
    // Looks at the fourth bytes first and changes them only once all are known to be 255. A single
    // pixel with another value, 0 included, keeps every alpha as decoded.
    for (std::size_t i = 3; i < rows.size(); i += 4) {
        if (rows[i] != 0xFF) {
            used = true;
            break;
        }
    }
    if (!used) {
        for (std::size_t i = 3; i < rows.size(); i += 4) {
            rows[i] = 0;
        }
    }
    return used;
}

// The test for rows whose alpha comes straight from the file: there 0 throughout means that alpha
// is not in use, whereas KeepAlphaIfUsed looks for 255 throughout.
bool AnyAlpha(std::span<const std::uint8_t> rows) {
    for (std::size_t i = 3; i < rows.size(); i += 4) {
        if (rows[i] != 0) {
            return true;
        }
    }
    return false;
}

// Decodes one row of packed bits at a time into row and looks each bit up in the palette. The rows
// must be taken in order, since the decoder moves through the stream. A refusal midway leaves the
// earlier rows written; DecodeWholeImage then drops the block.
std::string DecodeHuffman(const FileLayout& layout, const BmpPalette& palette,
                          std::span<const std::uint8_t> stream, const DecodedRows& target) {
    Huffman1DDecoder decoder(stream, layout.width(), layout.height());
    std::vector<std::uint8_t> row;
    try {
        row.resize(Huffman1DDecoder::rowBytes(layout.width()));
    } catch (const std::bad_alloc&) {
        return RefusalText("not enough memory for a row of %d pixels", layout.width());
    }
    for (std::int32_t y = 0; y < layout.height(); ++y) {
        if (!decoder.decodeRow(row)) {
            return "the Huffman 1D stream: " + decoder.refusal();
        }
        const std::span<std::uint8_t> pixels = target.row(y);
        for (std::int32_t x = 0; x < layout.width(); ++x) {
            // The leftmost pixel is a byte's highest bit: pixel 10 is in byte 1, shifted right by
            // 7 - 2 = 5.
            const int index = (row[static_cast<std::size_t>(x / 8)] >> (7 - x % 8)) & 1;
            const std::uint32_t colour = palette[static_cast<std::size_t>(index)];
            pixels[4 * static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(colour);
            pixels[4 * static_cast<std::size_t>(x) + 1] = static_cast<std::uint8_t>(colour >> 8);
            pixels[4 * static_cast<std::size_t>(x) + 2] = static_cast<std::uint8_t>(colour >> 16);
            pixels[4 * static_cast<std::size_t>(x) + 3] = 0;
        }
    }
    return {};
}

// The bitmap an array or an icon shows, into block.
std::string DecodeContained(const FileLayout& layout, std::span<const std::uint8_t> file,
                            ImageBlock& block, bool& alpha) {
    std::string why;
    const std::uint16_t signature = LoadU16At(file, layout.shownOffset).value_or(0);
    std::optional<Os2Icon> icon;
    if (IsIconSignature(signature)) {
        icon = Os2Icon::read(file, layout.shownOffset, why);
        if (!icon) {
            return why;
        }
        // Without a colour bitmap the icon's masks alone make the picture, so no inner file is
        // opened.
        if (!icon->colour) {
            const DecodedRows rows =
                DecodedRows::packed(Rows(block), layout.width(), layout.height(), true);
            if (!DecodeMonochromeIcon(file, *icon, rows)) {
                return "the icon's mask does not match its picture";
            }
            alpha = KeepAlphaIfUsed(Rows(block));
            return {};
        }
    }
    // The bitmap shown is copied out as a file of its own and goes through the whole reader again,
    // so its own header decides how its pixels are decoded.
    const BmpFile shown(CopyBitmapAsFile(file, icon ? icon->colour->offset : layout.shownOffset));
    if (!shown.isLoaded()) {
        return shown.refusal().empty() ? "not enough memory for the bitmap shown" : shown.refusal();
    }
    ImageBlock converted = shown.createConvertedImage(&why);
    // The sizes must agree because the converted block takes the place of the caller's, and the
    // row views below are laid out from layout's width and height.
    if (!converted || converted.size() != block.size()) {
        return why.empty() ? "the bitmap shown is not of the picture's size" : why;
    }
    block = std::move(converted);
    if (!icon) {
        // Both are needed: an alpha channel that is declared but 0 in every pixel would make the
        // whole picture transparent.
        alpha = shown.declaresAlpha() && AnyAlpha(Rows(block));
        return {};
    }
    if (!ApplyIconMask(file, *icon,
                       DecodedRows::packed(Rows(block), layout.width(), layout.height(), true))) {
        return "the icon's mask does not match its picture";
    }
    alpha = KeepAlphaIfUsed(Rows(block));
    return {};
}

// Picks the decoder for the file's form and fills the rows of block, whose size must already match
// layout. An empty string means success, and anything else is the reason for refusal. Branches
// that do not set alpha, such as Huffman 1D, leave the caller's value.
std::string DecodeForm(const FileLayout& layout, const BmpPalette& palette,
                       std::span<const std::uint8_t> file,
                       const std::function<bool(std::uint8_t*)>& convertPlain, ImageBlock& block,
                       bool& alpha) {
    if (layout.container != 0) {
        return DecodeContained(layout, file, block, alpha);
    }
    const std::uint64_t offset = layout.fileHeader.pixelOffset;
    // An offset past the file's end gives an empty span, as subspan must not begin beyond it.
    const std::span<const std::uint8_t> pixelData =
        offset <= file.size() ? file.subspan(static_cast<std::size_t>(offset))
                              : std::span<const std::uint8_t>();
    // Rows in the order the file stores them: from the bottom unless the header says the top.
    const DecodedRows stored =
        DecodedRows::packed(Rows(block), layout.width(), layout.height(), layout.topDown);
    // A JPEG or PNG stream is stored from the top whatever the header says.
    const DecodedRows fromTop =
        DecodedRows::packed(Rows(block), layout.width(), layout.height(), true);
    if (layout.isHuffman1D()) {
        return DecodeHuffman(layout, palette, pixelData, stored);
    }
    if (layout.isRle24() || layout.isRgba64()) {
        // What the stream or the rows leave undescribed is transparent black; the other
        // decoders write every pixel or refuse, and a large block is not touched in vain.
        std::fill(Rows(block).begin(), Rows(block).end(), std::uint8_t{0});
    }
    if (layout.isRle24()) {
        const Rle24Result result = DecodeRle24(pixelData, stored);
        // Pixels the stream skipped still hold the 0 from the fill above, which is not 255, so a
        // picture with gaps counts as having alpha.
        alpha = KeepAlphaIfUsed(Rows(block));
        return result.refusal.empty() ? std::string() : "the RLE24 stream: " + result.refusal;
    }
    if (layout.isEmbeddedJpeg() || layout.isEmbeddedPng()) {
        const bool jpeg = layout.isEmbeddedJpeg();
        const EmbeddedStream stream =
            LocateEmbeddedStream(file, offset, layout.infoHeader.imageSize, jpeg ? "JPEG" : "PNG");
        if (!stream.refusal.empty()) {
            return stream.refusal;
        }
        std::string why = jpeg ? DecodeEmbeddedJpeg(stream.bytes, fromTop)
                               : DecodeEmbeddedPng(stream.bytes, fromTop);
        if (!why.empty()) {
            return std::string(jpeg ? "the embedded JPEG stream: " : "the embedded PNG stream: ") +
                   why;
        }
        alpha = KeepAlphaIfUsed(Rows(block));
        return {};
    }
    if (layout.isRgba64()) {
        const Rgba64Result result = ConvertRgba64(pixelData, stored);
        if (!result.refusal.empty()) {
            return result.refusal;
        }
        alpha = KeepAlphaIfUsed(Rows(block));
        return {};
    }
    // Plain rows are left to the caller's function, which gets the address just after the headers
    // and must fill all the rows in converted order.
    if (!convertPlain(Rows(block).data())) {
        return "its rows cannot be read";
    }
    alpha = layout.alphaMask != 0 && AnyAlpha(Rows(block));
    return {};
}

} // namespace

// Allocates the block, writes its headers, decodes the pixels and last applies an embedded
// profile, which needs finished colours to work on. The result has either a block or a refusal,
// not both. For a contained bitmap, the headers written here are replaced along with the block.
WholeImage DecodeWholeImage(const FileLayout& layout, const BmpPalette& palette,
                            std::span<const std::uint8_t> file,
                            const std::function<bool(std::uint8_t* rows)>& convertPlain) {
    WholeImage image;
    const auto size = static_cast<std::uint32_t>(layout.convertedSize());
    image.block = ImageBlock::allocate(size);
    if (!image.block) {
        image.refusal = RefusalText("not enough memory to hold %d x %d pixels", layout.width(),
                                    layout.height());
        return image;
    }
    WriteBlockHeaders(layout.width(), layout.height(), 32, size - kHeadersSize,
                      layout.infoHeader.xPixelsPerMetre, layout.infoHeader.yPixelsPerMetre,
                      image.block.data());
    image.refusal = DecodeForm(layout, palette, file, convertPlain, image.block, image.hasAlpha);
    if (!image.refusal.empty()) {
        // A decoder may have stopped partway, so the half-filled block is released and not handed
        // on.
        image.block = ImageBlock();
        return image;
    }
    if (layout.profile == FileLayout::Profile::Embedded) {
        const ColourProfile profile(ProfileBytes(layout, file), IntentOf(layout.profileIntent));
        profile.apply(DecodedRows::packed(Rows(image.block), layout.width(), layout.height()));
        // A profile that has a problem does not refuse the picture: the note goes beside the
        // block, which is still returned.
        image.profileProblem = profile.problem();
    }
    return image;
}

// Gives the profile's problem without decoding a pixel, from the held bytes if the profile lies in
// them, else by reading it from the open file. An empty result can also mean that the profile
// could not be fetched, so it does not prove the profile usable.
std::string EmbeddedProfileProblem(const FileLayout& layout, const FileBytes& bytes) {
    if (layout.profile != FileLayout::Profile::Embedded) {
        return {};
    }
    const ImageBlock& held = bytes.held();
    std::span<const std::uint8_t> profile = ProfileBytes(layout, {held.data(), held.size()});
    // Declared out here because profile may come to point into it and is used after the block
    // below ends.
    std::vector<std::uint8_t> read;
    // Empty with a size stated means that the profile lies outside the held bytes; with size 0
    // there is nothing to fetch, and the empty span goes on to ColourProfile.
    if (profile.empty() && layout.profileSize != 0) {
        if (!bytes.isOpen()) {
            return {}; // not known from the bytes held
        }
        try {
            read.resize(layout.profileSize);
        } catch (const std::bad_alloc&) {
            return {};
        }
        if (!bytes.read(layout.profileOffset, read.data(), read.size())) {
            return {};
        }
        profile = read;
    }
    return ColourProfile(profile, IntentOf(layout.profileIntent)).problem();
}
