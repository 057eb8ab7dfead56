// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// What the decoders' fuzz target feeds: the first byte picks the decoder, the next two the
// picture's width and height (1 to 256), and the rest is the decoder's input.
enum class DecodeTarget : std::uint8_t {
    Huffman1D,
    Rle24,
    Rgba64,
    Jpeg,
    Png,
    ColourProfile,
    BitmapArray,
    Os2Icon,
    Count
};

// An input for target from a decoder's own input, for the seed corpus.
std::vector<std::uint8_t> DecodeInputFor(DecodeTarget target, std::int32_t width,
                                         std::int32_t height,
                                         const std::vector<std::uint8_t>& input);

void RunDecodeInput(const std::uint8_t* data, std::size_t size);
