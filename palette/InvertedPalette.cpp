// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "InvertedPalette.h"

// Copies the palette and flips the masked colour bits in the copy, leaving the caller's entries as
// they were.
std::vector<Colour> InvertedPalette(std::span<const Colour> palette, std::uint32_t invertMask) {
    std::vector<Colour> inverted(palette.begin(), palette.end());
    for (Colour& entry : inverted) {
        entry ^= invertMask & kRgbMask;
    }
    return inverted;
}
