// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "Colour.h"
#include "ColourHistogram.h"

#include <vector>

// Lloyd's k-means refinement of a palette over the histogram's cells (each at the mean of its
// pixels, weighted by their count): every cell goes to its nearest entry, every entry moves to
// the mean of its cells, for up to `rounds` rounds or until no entry moves. A box quantizer's
// cuts are straight planes; this lets the entries settle where the pixels are. Entries no cell
// chose stay where they were. Deterministic.
void RefinePalette(const ColourHistogram& histogram, std::vector<Colour>& palette, int rounds);
