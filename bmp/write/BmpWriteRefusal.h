// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "BmpFormat.h"

#include <cstdint>
#include <string>

// Why a picture is not written in a format, for the caller to tell in its own words (or in
// DescribeRefusal's).
struct BmpWriteRefusal {
    enum class Reason {
        TooManyColours, // the picture has more colours than the format's palette holds
        TooLarge,       // the file would not fit the format's 32-bit sizes
        NoPicture,      // no pixels: a width or height below 1
        RowsUnreadable, // the source could not give its rows
        NoMemory        // the writer's tables or buffers could not be had
    };
    Reason reason = Reason::NoPicture;
    BmpFormat format = BmpFormat::Bits32;
    std::int64_t colours = 0; // TooManyColours: every colour of the picture
    int capacity = 0;         // TooManyColours: the most the format holds

    bool operator==(const BmpWriteRefusal&) const = default;
};

// For people, as tavrio-cli says it: "the picture has 7,342 colours; an 8-bit BMP holds at most
// 256", "the picture is too large for a BMP file", ...
std::string DescribeRefusal(const BmpWriteRefusal& refusal);
// "transparency dropped (a 24-bit BMP has none)".
std::string DescribeAlphaDropped(BmpFormat format);
// The number with a comma between each group of three digits: 7,342.
std::string WithThousands(std::int64_t number);
