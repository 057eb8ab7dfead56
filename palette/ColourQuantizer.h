// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "Colour.h"
#include "ColourHistogram.h"
#include "ErrorDiffusion.h"

#include <cstdint>
#include <optional>
#include <vector>

struct QuantizeOptions {
    int colours = 256; // 2 to 256
    FourthByte fourth = FourthByte::Padding;
    // Sixteenths of each error handed on (see DiffusionOptions); unset, DiffusionStrengthFor.
    std::optional<int> strength = std::nullopt;
    bool serpentine = true;
};

// The share of each error handed on that keeps the reduced picture closest to the original
// (by mean squared error) while its gradients still show: the whole error scatters dots of a
// far entry over flat areas, all the more the fewer entries there are.
int DiffusionStrengthFor(int colours);

// A palette of at most `colours` entries for the histogram's picture: Wu's boxes, refined by
// k-means, with one transparent entry (0) first when alpha is kept and some pixel is fully
// transparent. The entries are in ascending order, as an exact palette's are. Deterministic.
std::vector<Colour> ChoosePalette(const ColourHistogram& histogram, int colours);

struct QuantizedPicture {
    std::vector<Colour> palette;
    std::vector<std::uint8_t> indices; // width x height, rows in the order of the source
};

// The picture in at most options.colours colours: exactly, with the palette of ExactPalette,
// when its colours fit; else reduced by ChoosePalette and error diffusion. Throws
// std::bad_alloc when the memory cannot be had.
QuantizedPicture QuantizePicture(const PixelRows& rows, const QuantizeOptions& options);
