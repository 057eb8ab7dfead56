// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ColourQuantizer.h"

#include "ColourCensus.h"
#include "ExactPalette.h"
#include "PaletteRefinement.h"
#include "WuPalette.h"

#include <algorithm>

namespace {

// Turns a picture into a palette and one index a pixel. QuantizePicture counts the colours first;
// if they fit, an exact palette maps the rows without loss. If not, it reads the rows again for a
// histogram, lets ChoosePalette pick entries from that, and reads them once more to diffuse the
// picture onto those entries.
constexpr int kRefinementRounds = 8;

} // namespace

int DiffusionStrengthFor(int colours) {
    return colours <= 2 ? 6 : 12;
}

std::vector<Colour> ChoosePalette(const ColourHistogram& histogram, int colours) {
    colours = std::clamp(colours, 1, 256);
    const bool transparent =
        histogram.fourthByte() == FourthByte::Alpha && histogram.transparentCount() > 0;
    // One entry is set aside for the transparent pixels, so 256 colours leave 255 for the boxes.
    const int visible = transparent ? colours - 1 : colours;
    std::vector<Colour> palette = WuPalette(histogram, visible);
    RefinePalette(histogram, palette, kRefinementRounds);
    if (transparent) {
        palette.push_back(0);
    }
    // Moves the transparent 0 to the front and brings equal entries together, which std::unique
    // needs.
    std::sort(palette.begin(), palette.end());
    // Two boxes can settle on one colour; a repeated entry is only a wasted one.
    palette.erase(std::unique(palette.begin(), palette.end()), palette.end());
    return palette;
}

QuantizedPicture QuantizePicture(const PixelRows& rows, const QuantizeOptions& options) {
    QuantizedPicture result;
    if (rows.width <= 0 || rows.height <= 0) {
        return result;
    }
    const int colours = std::clamp(options.colours, 2, 256);
    result.indices.resize(static_cast<std::size_t>(rows.width) *
                          static_cast<std::size_t>(rows.height));
    const auto out = [&](std::int32_t y) {
        return result.indices.data() + static_cast<std::size_t>(y) * rows.width;
    };
    ColourCensus census(colours, options.fourth);
    // Only the number of colours matters here, so the loop ends on overLimit() and does not wait
    // for finished().
    for (std::int32_t y = 0; y < rows.height && !census.overLimit(); ++y) {
        census.addRow(rows.row(y), rows.width);
    }
    if (!census.overLimit()) {
        // The census holds at most `colours` entries and make() gets that same number as its
        // capacity, so it does return a palette.
        const auto exact = ExactPalette::make(census.colours(), colours, options.fourth);
        result.palette = exact->entries();
        for (std::int32_t y = 0; y < rows.height; ++y) {
            exact->mapRow(rows.row(y), rows.width, out(y));
        }
        return result;
    }
    ColourHistogram histogram(options.fourth);
    histogram.addRows(rows);
    result.palette = ChoosePalette(histogram, colours);
    const DiffusionOptions diffusionOptions{
        .strength = options.strength.value_or(DiffusionStrengthFor(colours)),
        .serpentine = options.serpentine};
    ErrorDiffusion diffusion(result.palette, rows.width, options.fourth, diffusionOptions);
    // Rows must go in order, since each one takes up the errors left by the one before.
    for (std::int32_t y = 0; y < rows.height; ++y) {
        diffusion.mapRow(rows.row(y), out(y));
    }
    return result;
}
