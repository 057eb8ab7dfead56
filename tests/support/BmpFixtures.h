// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "BmpBuilder.h"

#include <string>
#include <utility>
#include <vector>

// Small files that the tests share and that seed the fuzz target's corpus.

// Six distinct colours of a 3 x 2 picture, top row first.
inline const std::vector<std::vector<std::uint32_t>> kPicture3x2 = {
    {0x112233, 0x445566, 0x778899},
    {0xAABBCC, 0xDDEEFF, 0x102030},
};

// The 3 x 2 picture as a 24-bpp file; topDown stores it top row first (negative height).
BmpLayout Picture3x2Layout(bool topDown = false);
Bytes Picture3x2(bool topDown = false);

// A 2 x 2, 32-bpp file whose fourth bytes are not 0.
Bytes Picture32WithAlpha();

// An 8-bpp file with a 4-entry palette and the given pixel rows (bottom row first).
// An uncompressed palette file of bits-bit indices whose stored rows (bottom first) are given
// already packed; each is padded to whole 32-bit words.
BmpLayout PackedRowsLayout(std::uint16_t bits, std::int32_t width, std::int32_t height,
                           const std::vector<Bytes>& storedRows);
BmpLayout Indexed8Layout(std::int32_t width, std::int32_t height, const std::vector<Bytes>& rows);

// The four colours of the indexed and RLE8 fixtures' palette, entry 0 first.
inline const std::vector<std::uint32_t> kPalette4 = {0x000080, 0xFF0000, 0x00FF00, 0x0000FF};

// An RLE8 file of width x height over kPalette4 with the given stream.
BmpLayout Rle8Layout(std::int32_t width, std::int32_t height, const Bytes& stream);

// A 16-bpp (5-5-5) file holding one row of the given values.
Bytes Picture555(const std::vector<std::uint16_t>& values);

// Palette indices of bits bits (1, 2, 4 or 8), rows given bottom row first, each packed from the
// most significant bit and padded to whole 32-bit words; over kPalette4.
BmpLayout PackedLayout(std::uint16_t bits, std::int32_t width, std::int32_t height,
                       const std::vector<std::vector<std::uint8_t>>& rows);
// An RLE4 file of width x height over kPalette4 with the given stream.
BmpLayout Rle4Layout(std::int32_t width, std::int32_t height, const Bytes& stream);
// A bit-field file of bits bits (16, 24 or 32) with the red, green and blue masks (and an alpha
// one, with compression 6), holding one row of the given values.
BmpLayout BitFieldsLayout(std::uint16_t bits, const std::vector<std::uint32_t>& masks,
                          const std::vector<std::uint32_t>& values);

// A width x height 32-bpp file with alpha, as most writers make one from an RGBA picture: a
// 124-byte header, bit fields with the masks 00FF0000, 0000FF00, 000000FF and FF000000. The
// pixel at column x and row y counted from the top is colour(x, y), as 0xAARRGGBB.
Bytes AlphaPicture(std::int32_t width, std::int32_t height,
                   const std::function<std::uint32_t(std::int32_t x, std::int32_t y)>& colour);
// A coordinate picture (see below) whose alpha runs from 0 on the left to 255 on the right.
Bytes CoordinateAlphaFile(std::int32_t width, std::int32_t height);

// A small file of every form the reader opens.
std::vector<std::pair<std::string, Bytes>> SeedFixtures();

// Pictures whose every pixel tells where it is, for checking what went where: blue and green
// hold the low bytes of x + 1 and y + 1 (x the column, y the row from the top), red their high
// nibbles. No pixel is black; x and y below 4095.
std::uint32_t CoordinateColour(std::int32_t x, std::int32_t y);
// The column and the row a coordinate colour (0x00RRGGBB) tells.
std::pair<std::int32_t, std::int32_t> CoordinateOfColour(std::uint32_t colour);
BmpImage CoordinateImage(std::int32_t width, std::int32_t height);
Bytes CoordinateFile(std::int32_t width, std::int32_t height);
