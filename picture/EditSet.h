// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "BmpImage.h"

#include <cstdint>

// The whole-image edits as the one change they add up to: flips and inverts commute, so the
// flips count only by whether they happened an odd number of times, and each invert by channel.
struct EditSet {
    bool flipX = false;
    bool flipY = false;
    std::uint32_t invertMask = 0; // the bits a pixel's bytes are inverted by

    void addFlipX() { flipX = !flipX; }
    void addFlipY() { flipY = !flipY; }
    void addInvert(Channel channel) { invertMask ^= 0xFFu << (8 * static_cast<int>(channel)); }
};

// The edits but the flip top to bottom, applied to count rows of width pixels at rows; flipBand:
// the rows also swap places top to bottom (a flipped picture converted bottom first).
void EditRows(std::uint8_t* rows, std::int32_t count, std::int32_t width, const EditSet& edits,
              bool flipBand);
