// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ColourHistogram.h"

// Sorts pixels into coarse colour cells and adds up their exact values there. Rows pass from
// addRows through addRow, which joins equal neighbours into runs, to add, where a run goes either
// to the transparent count or to one cell and the visible count.
ColourHistogram::ColourHistogram(FourthByte fourth) : m_fourth(fourth), m_cells(kCellCount) {}

void ColourHistogram::add(Colour pixel, std::uint64_t count) {
    const Colour key = ColourKey(pixel, m_fourth);
    // Without alpha, key 0 is plain black and belongs in a cell.
    if (m_fourth == FourthByte::Alpha && key == 0) {
        m_transparent += count;
        return;
    }
    const int red = RedOf(key), green = GreenOf(key), blue = BlueOf(key);
    const int alpha = m_fourth == FourthByte::Alpha ? AlphaOf(key) : 255;
    m_anyTranslucent |= alpha != 255;
    // Red 255, green 128 and blue 3 shorten to 63, 32 and 0, which is cell 63 * 4096 + 32 * 64 =
    // 260096.
    Cell& cell = m_cells[static_cast<std::size_t>(cellOf(red, green, blue))];
    cell.count += count;
    cell.red += count * static_cast<std::uint64_t>(red);
    cell.green += count * static_cast<std::uint64_t>(green);
    cell.blue += count * static_cast<std::uint64_t>(blue);
    cell.alpha += count * static_cast<std::uint64_t>(alpha);
    cell.squares += count * static_cast<std::uint64_t>(red * red + green * green + blue * blue);
    m_visible += count;
}

void ColourHistogram::addRow(const std::uint8_t* row, std::int32_t width) {
    // Pixels repeat their left neighbour often enough that a run is added at once.
    std::int32_t x = 0;
    while (x < width) {
        const Colour pixel = LoadColour(row + 4 * std::int64_t{x});
        std::int32_t end = x + 1;
        while (end < width && LoadColour(row + 4 * std::int64_t{end}) == pixel) {
            ++end;
        }
        add(pixel, static_cast<std::uint64_t>(end - x));
        x = end;
    }
}

void ColourHistogram::addRows(const PixelRows& rows) {
    for (std::int32_t y = 0; y < rows.height; ++y) {
        addRow(rows.row(y), rows.width);
    }
}
