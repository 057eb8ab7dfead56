// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "DecodeInput.h"

#include "BitmapArray.h"
#include "ColourProfile.h"
#include "EmbeddedJpegDecoder.h"
#include "EmbeddedPngDecoder.h"
#include "Huffman1DDecoder.h"
#include "Os2Icon.h"
#include "Rgba64Converter.h"
#include "Rle24Decoder.h"

#include <algorithm>
#include <span>

namespace {

// Maps a fuzzer's bytes to one decoder call. RunDecodeInput reads a 3-byte header, makes a zeroed
// picture block of the size it gives and passes the remaining bytes to the chosen decoder;
// DecodeInputFor writes that same layout, so the two must change together.
constexpr std::size_t kHeaderBytes = 3;

void DecodeIcon(std::span<const std::uint8_t> input) {
    std::string refusal;
    const auto icon = Os2Icon::read(input, 0, refusal);
    // Icons take their size from their own headers, not from the input's; this limit keeps the
    // block to 4 MiB.
    if (!icon || icon->width > 1024 || icon->height > 1024) {
        return;
    }
    std::vector<std::uint8_t> block(4 * static_cast<std::size_t>(icon->width * icon->height));
    const DecodedRows rows = DecodedRows::packed(block, static_cast<std::int32_t>(icon->width),
                                                 static_cast<std::int32_t>(icon->height));
    if (icon->isColour()) {
        // The colour picture is not decoded here: the mask is applied over the zeroed block.
        ApplyIconMask(input, *icon, rows);
    } else {
        DecodeMonochromeIcon(input, *icon, rows);
    }
}

} // namespace

std::vector<std::uint8_t> DecodeInputFor(DecodeTarget target, std::int32_t width,
                                         std::int32_t height,
                                         const std::vector<std::uint8_t>& input) {
    std::vector<std::uint8_t> out(kHeaderBytes + input.size());
    out[0] = static_cast<std::uint8_t>(target);
    // Sizes are stored less one so that 256 fits a byte as 255; a size outside 1 to 256 would
    // wrap.
    out[1] = static_cast<std::uint8_t>(width - 1);
    out[2] = static_cast<std::uint8_t>(height - 1);
    std::copy(input.begin(), input.end(), out.begin() + kHeaderBytes);
    return out;
}

void RunDecodeInput(const std::uint8_t* data, std::size_t size) {
    if (size < kHeaderBytes) {
        return;
    }
    // The remainder makes any first byte a decoder: with 8 targets, 10 picks Rgba64. Adding a
    // target changes what existing inputs select.
    const auto target = static_cast<DecodeTarget>(data[0] % static_cast<int>(DecodeTarget::Count));
    const std::int32_t width = data[1] + 1;
    const std::int32_t height = data[2] + 1;
    const std::span<const std::uint8_t> input(data + kHeaderBytes, size - kHeaderBytes);
    std::vector<std::uint8_t> block(4 * static_cast<std::size_t>(width * height));
    const DecodedRows rows = DecodedRows::packed(block, width, height);
    switch (target) {
    case DecodeTarget::Huffman1D: {
        // Widths here run from 16 to 4096 in steps of 16, wider than the other decoders' pictures.
        Huffman1DDecoder decoder(input, width * 16, height);
        std::vector<std::uint8_t> row(Huffman1DDecoder::rowBytes(width * 16));
        // One row buffer is reused until decodeRow returns false, which alone ends the loop.
        while (decoder.decodeRow(row)) {
        }
        break;
    }
    case DecodeTarget::Rle24:
        DecodeRle24(input, rows);
        break;
    case DecodeTarget::Rgba64:
        ConvertRgba64(input, rows);
        break;
    case DecodeTarget::Jpeg:
        DecodeEmbeddedJpeg(input, rows);
        break;
    case DecodeTarget::Png:
        DecodeEmbeddedPng(input, rows);
        break;
    case DecodeTarget::ColourProfile:
        ColourProfile(input).apply(rows);
        break;
    case DecodeTarget::BitmapArray:
        WalkBitmapArray(input);
        break;
    case DecodeTarget::Os2Icon:
        DecodeIcon(input);
        break;
    // The remainder above is always below Count, so this case is not reached.
    case DecodeTarget::Count:
        break;
    }
}
