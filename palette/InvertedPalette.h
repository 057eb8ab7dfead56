// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "Colour.h"

#include <cstdint>
#include <span>
#include <vector>

// The source palette of a picture whose channels were inverted since it was read: each pixel's
// bytes exclusive-ored with invertMask, as the edits that invert red, green or blue do (0xFF
// shifted to the channel's byte: blue 0, green 8, red 16). Each entry is inverted in place, so
// that the inverted picture's colours are all in it and index N stays index N. Only the red,
// green and blue bits of the mask count; an entry's fourth byte stays.
std::vector<Colour> InvertedPalette(std::span<const Colour> palette, std::uint32_t invertMask);
