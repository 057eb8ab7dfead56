// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "Colour.h"
#include "ColourHistogram.h"

#include <vector>

// Xiaolin Wu's colour quantizer ("Efficient statistical computations for optimal color
// quantization", Graphics Gems II, 1991): the colour cube is cut into boxes, each time the box
// of largest variance at the plane that most reduces the summed squared error, worked out from
// cumulative moments so that any box's sums cost eight look-ups. Gives at most `colours` entries
// (fewer when the histogram has fewer cells), each the mean of its box's pixels, with the mean
// alpha when alpha is kept. Deterministic.
std::vector<Colour> WuPalette(const ColourHistogram& histogram, int colours);
