// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "AtomicFileWrite.h"
#include "BmpImage.h"

#include <cstdint>
#include <filesystem>

class BmpFile;

// The whole-image edits as the one change they add up to: flips and inverts commute, so the
// flips count only by whether they happened an odd number of times, and each invert by channel.
struct EditSet {
    bool flipX = false;
    bool flipY = false;
    std::uint32_t invertMask = 0; // the bits a pixel's bytes are inverted by

    void addFlipX() { flipX = !flipX; }
    void addFlipY() { flipY = !flipY; }
    void addInvert(Channel channel) { invertMask ^= 0xFFu << (8 * static_cast<int>(channel)); }
};

// The edits but the flip top to bottom, applied to count rows of width pixels at rows; flipBand:
// the rows also swap places top to bottom (a flipped picture converted bottom first).
void EditRows(std::uint8_t* rows, std::int32_t count, std::int32_t width, const EditSet& edits,
              bool flipBand);

// Whether reader's picture can be written band by band with these edits: every form to a named
// file (WriteEditedBands); inOrder, where each byte must follow the one before (to a descriptor,
// WriteEditedBandsTo), a run-length stream only in its own order (flipped top to bottom just
// when it holds its rows from the top).
bool CanWriteEditedBands(const BmpFile& reader, const EditSet& edits, bool inOrder = false);

// Writes what the picture of reader becomes after edits to path, as the 32-bpp BMP file that
// saving the edited working image writes, byte for byte, with the same atomic and durable
// write; but band by band through one buffer of about a megabyte, never holding the image.
// See CanWriteEditedBands for what it takes. When the file changes
// under the read, the write fails and the old file at path stays.
bool WriteEditedBands(BmpFile& reader, const EditSet& edits, const std::filesystem::path& path,
                      WriteFailure& failure, const WriteOptions& options = {});
// The same bytes written to an open descriptor (standard output, a pipe) as they are made: no
// temporary and no sync.
bool WriteEditedBandsTo(BmpFile& reader, const EditSet& edits, int fd, WriteFailure& failure);
