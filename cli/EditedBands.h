// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "AtomicFileWrite.h"
#include "EditSet.h"

#include <cstdint>
#include <filesystem>

class BmpFile;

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
bool WriteEditedBands(const BmpFile& reader, const EditSet& edits,
                      const std::filesystem::path& path, WriteFailure& failure,
                      const WriteOptions& options = {});
// The same bytes written to an open descriptor (standard output, a pipe) as they are made: no
// temporary and no sync.
bool WriteEditedBandsTo(const BmpFile& reader, const EditSet& edits, int fd, WriteFailure& failure);
