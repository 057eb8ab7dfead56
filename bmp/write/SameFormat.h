// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "BmpFile.h"
#include "BmpFormat.h"
#include "BmpWriter.h"

#include <cstdint>
#include <string>

// The format of the file a picture came from, as the file to write: what saving "as the file
// was" writes.
struct SameFormat {
    // Its bits per pixel and compression as the nearest format Tavrio writes; its colour table
    // whole (SourceEntries::Whole) with its biClrUsed; its row order where the format allows it
    // (a run-length file is written from the bottom); its biXPelsPerMeter and biYPelsPerMeter.
    BmpTarget target;
    // Empty when the file written is of exactly that format; else, for people, why the nearest
    // is written instead: "2 bits a pixel are written as 4", "an OS/2 header is written as a
    // 40-byte one", ...
    std::string notExactly;
};

// For a loaded reader (opened whole or for bands; one that holds only the headers has no
// colour table to give).
SameFormat SameFormatOf(const BmpFile& file);

// The file to write in a format named by its bits (`--bmp-format 8`, a save dialog's type) for
// a picture whose own format was same: its resolution carried over, and for the palette formats
// its colour table, of which only the colours used are written (SourceEntries::UsedOnly).
BmpTarget NamedFormatOf(BmpFormat format, const BmpTarget& same);
BmpTarget NamedFormatOf(BmpFormat format, const BmpFile& file);

// The target after the picture's channels were inverted (each pixel exclusive-ored with
// invertMask, as InvertedPalette takes it): its colour table inverted in place, so that index N
// stays index N.
BmpTarget AfterInversion(BmpTarget target, std::uint32_t invertMask);
