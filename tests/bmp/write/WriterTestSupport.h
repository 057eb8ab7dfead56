// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "BmpBuilder.h"
#include "BmpHeaders.h"
#include "BmpWriter.h"
#include "Colour.h"
#include "RowSource.h"
#include "TestPicture.h"

#include <cstdint>
#include <set>
#include <vector>

// A picture in memory for the writer's tests, held as BmpImage holds one: 4 bytes a pixel,
// bottom row first.
struct WriterPicture {
    std::int32_t width = 0;
    std::int32_t height = 0;
    FourthByte fourth = FourthByte::Padding;
    Bytes bytes;

    WriterPicture(std::int32_t w, std::int32_t h, FourthByte f);

    Colour at(std::int32_t x, std::int32_t yFromTop) const;
    void set(std::int32_t x, std::int32_t yFromTop, Colour colour);
    RowsInMemory rows() const;
    // 0x00RRGGBB, top row first, as Tavrio's reader and the peers' readings give them.
    std::vector<std::uint32_t> rgb() const;
    // The distinct colours without alpha.
    std::set<Colour> colours() const;
};

// A picture of about `colours` colours (fewer where it has fewer pixels), its rows a mix of
// pixels that change at each step, runs of 2 and of 9, and rows of one colour, so that every
// kind of run-length step is taken. With alpha: opaque but for every seventh pixel, half of
// them transparent and half translucent.
WriterPicture PictureOfColours(int colours, bool alpha, std::int32_t width = 131,
                               std::int32_t height = 83);

// Every byte a writer gives, placed where each chunk says; empty when it refused or a chunk
// was missing.
Bytes WrittenBytes(BmpWriter& writer);
Bytes WriteBmp(const BmpTarget& target, RowSource& source, unsigned threads = 0);

// The headers of a file as they are stored, with the masks after a 40-byte header and the
// colour table (the entries between the headers and the pixels).
struct StoredHeaders {
    BmpFileHeader file;
    BmpInfoHeader info;
    std::vector<std::uint32_t> masks;
    std::vector<std::uint32_t> palette; // each entry's four bytes, blue first
};
StoredHeaders ReadStoredHeaders(const Bytes& file);

// What a 5- or 6-bit channel of a 16-bit file reads back as, in Tavrio's reader.
std::uint32_t SixteenBitReading(std::uint32_t rgb, bool green6);
