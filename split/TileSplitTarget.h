// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "BmpFile.h"
#include "BmpFormat.h"
#include "BmpWriteRefusal.h"
#include "BmpWriter.h"

#include <optional>
#include <string>

// How every tile of a split is written, worked out once for the whole picture.
struct TileSplitPlan {
    BmpTarget target;                       // for SplitFileIntoTiles; meaningless when refused
    std::optional<BmpWriteRefusal> refusal; // why no tile can be written
    bool alphaDropped = false;              // some pixel is translucent, and the format has none
    std::string notExactly;                 // `same`: why the nearest format (see SameFormat)
};

// The plan for the tiles of reader's picture (loaded, opened for bands) in format, or the file's
// own when there is none (SameFormatOf). For a palette format the palette is the whole
// picture's, from a pass over the file before any tile is written: so that every tile shows a
// colour by the same entry, that a picture whose colours do not fit is refused before a tile is
// written, not in some tiles only, and that, with quantize, the tiles are reduced to one palette
// chosen for the whole picture, which each writes whole, rather than each to its own (which
// would show the tiles' seams). A tile writes just the colours it uses of that palette, in its
// order, where they fit; `same` from a palette file keeps the file's table whole in every tile.
TileSplitPlan TileSplitTarget(const BmpFile& reader, std::optional<BmpFormat> format,
                              bool quantize);
