// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "PngColourChoice.h"

namespace {

// The most colours a palette PNG holds.
constexpr int kPaletteLimit = 256;

// The fewest bits, of 1, 2, 4 and 8, that index count entries.
int IndexBits(std::size_t count) {
    // Doubling visits only the widths a palette PNG may have. Five entries pass 1 and 2 bits (room
    // for 2 and 4) and stop at 4; 256 stop at 8. More than 256 would give 16, so callers must keep
    // to kPaletteLimit.
    int bits = 1;
    while ((std::size_t{1} << bits) < count) {
        bits *= 2;
    }
    return bits;
}

} // namespace

// Rows go in through addRows(), which feeds the census and the record of fully transparent
// colours; layout() then decides from those two, preferring grey, then a palette, then RGB or
// RGBA.
PngColourChoice::PngColourChoice(std::int64_t width, std::int64_t height, bool withAlpha,
                                 std::span<const std::uint32_t> sourcePalette)
    : m_width(width), m_height(height), m_withAlpha(withAlpha),
      m_source(sourcePalette.begin(), sourcePalette.end()),
      m_census(kPaletteLimit, withAlpha ? FourthByte::Alpha : FourthByte::Padding) {}

void PngColourChoice::addRows(const std::uint8_t* first, std::ptrdiff_t stride,
                              std::int64_t count) {
    const auto width = static_cast<std::int32_t>(m_width);
    for (std::int64_t r = 0; r < count && !finished(); ++r) {
        const std::uint8_t* row = first + r * stride;
        m_census.addRow(row, width);
        // Hidden colours bear only on the palette choice, so the scan is skipped once too many
        // colours, or two differing hidden ones, have ruled a palette out.
        if (m_withAlpha && !m_census.overLimit() && !m_hiddenColoursDiffer) {
            noteHiddenColours(row);
        }
    }
}

// Checks that all fully transparent pixels store the same colour. The first one found is kept
// across rows: 0x00FF0000 followed by 0x00000000 sets m_hiddenColoursDiffer.
void PngColourChoice::noteHiddenColours(const std::uint8_t* row) {
    for (std::int64_t x = 0; x < m_width; ++x) {
        const Colour pixel = LoadColour(row + 4 * x);
        if ((pixel >> 24) != 0) {
            continue;
        }
        if (!m_hiddenColour) {
            m_hiddenColour = pixel;
        } else if (*m_hiddenColour != pixel) {
            m_hiddenColoursDiffer = true;
            return;
        }
    }
}

PngLayout PngColourChoice::layout() {
    PngLayout layout{.width = m_width, .height = m_height, .palette = {}};
    const bool translucent = m_census.anyTranslucent();
    // Cleared first, so that after the call m_palette is set only when the layout is a palette
    // one, even if an earlier call made one.
    m_palette.reset();
    if (m_census.allGrey() && !translucent) {
        layout.colourType = PngColourType::Grey;
        return layout;
    }
    // One colour stands for all fully transparent entries, so differing hidden colours would be
    // lost in a palette; such a picture falls through to RGBA.
    if (!m_census.overLimit() && !m_hiddenColoursDiffer) {
        const std::vector<Colour>& colours = m_census.colours();
        const int bits = IndexBits(colours.size());
        // An opaque picture whose fourth byte is alpha is matched against the source's table,
        // whose fourth bytes are not alpha, by its colours alone.
        const FourthByte fourth = translucent ? FourthByte::Alpha : FourthByte::Padding;
        std::vector<Colour> keys;
        keys.reserve(colours.size());
        for (const Colour colour : colours) {
            keys.push_back(ColourKey(colour, fourth));
        }
        // The limit is what the index width can address, not the number of colours: 5 colours need
        // 4 bits, which allows 16 entries.
        m_palette = ExactPalette::make(keys, 1 << bits, fourth, m_source);
        if (m_palette) {
            layout.colourType = PngColourType::Palette;
            // Measured again from the palette actually made, since the pixel indices must reach
            // its entries, however many colours were counted.
            layout.bitDepth = IndexBits(m_palette->entries().size());
            for (const Colour entry : m_palette->entries()) {
                // Fully transparent pixels all stand for the one colour they share.
                const Colour shown = fourth == FourthByte::Alpha && AlphaOf(entry) == 0
                                         ? m_hiddenColour.value_or(entry)
                                         : entry;
                layout.palette.push_back({.red = static_cast<std::uint8_t>(RedOf(shown)),
                                          .green = static_cast<std::uint8_t>(GreenOf(shown)),
                                          .blue = static_cast<std::uint8_t>(BlueOf(shown)),
                                          .alpha = static_cast<std::uint8_t>(
                                              fourth == FourthByte::Alpha ? AlphaOf(entry) : 255)});
            }
            return layout;
        }
    }
    // Reached when a palette was ruled out or could not be made.
    layout.colourType = translucent ? PngColourType::Rgba : PngColourType::Rgb;
    return layout;
}
