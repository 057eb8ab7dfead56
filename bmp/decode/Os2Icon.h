// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "DecodedRows.h"
#include "Os2BitmapHeader.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

// An OS/2 icon or pointer ("IC", "PT"; "CI", "CP" in colour), alone or in a bitmap array. Its
// first bitmap is the mask: 1 bit a pixel, twice the icon's height, stored from the bottom like
// any bitmap, so that its lower half (the XOR mask) comes first and its upper half (the AND
// mask) after it. A colour icon's second file header follows the mask's colour table and
// describes the colour picture, of the icon's size, for the reader to decode as any bitmap. A
// pixel whose AND bit is 1 shows what lies beneath (or its inverse, where the XOR bit or the
// colour is set, which a picture cannot show): here it is transparent.
struct Os2Icon {
    std::uint16_t signature = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
    Os2BitmapHeader mask;
    std::optional<Os2BitmapHeader> colour; // for "CI" and "CP"
    std::uint64_t xorRows = 0;             // where the mask's halves start in the file
    std::uint64_t andRows = 0;

    bool isColour() const { return colour.has_value(); }

    // The icon whose first file header is at offset, when its headers and its mask's rows lie in
    // file and agree; else nothing, with why.
    static std::optional<Os2Icon> read(std::span<const std::uint8_t> file, std::uint64_t offset,
                                       std::string& refusal);
};

bool IsIconSignature(std::uint16_t signature);

// The AND mask as alpha over rows (the icon's decoded colour picture, row 0 its top): pixels
// whose bit is 1 become transparent black, the others opaque. False, changing nothing, when rows
// is not of the icon's size.
bool ApplyIconMask(std::span<const std::uint8_t> file, const Os2Icon& icon,
                   const DecodedRows& rows);

// A black-and-white icon's picture (row 0 its top): each pixel the mask's colour for its XOR
// bit, with the AND mask applied. False, changing nothing, when rows is not of the icon's size.
bool DecodeMonochromeIcon(std::span<const std::uint8_t> file, const Os2Icon& icon,
                          const DecodedRows& rows);
