// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "FileLayout.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The colour table of an indexed picture: 256 entries, each as blue, green, red, 0, the entries
// the file does not hold black; all black for a picture without one.
using BmpPalette = std::array<std::uint32_t, 256>;

// The palette stage: the table from the file's first held bytes. It follows the info header
// (and, after a 40-byte one, its masks), and holds the entries that lie wholly before the pixel
// data.
BmpPalette ReadBmpPalette(const FileLayout& layout, const std::uint8_t* bytes, std::size_t held);
// How many of the table's entries ReadBmpPalette takes from the first held bytes: 0 for a
// picture that is not indexed.
std::size_t BmpPaletteEntries(const FileLayout& layout, std::size_t held);
