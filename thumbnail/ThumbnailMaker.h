// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "BmpImage.h"

#include <cstdint>
#include <string>

class BmpFile;

// The size of the thumbnail of a width x height picture: its longer side scaled to size (and the
// other in proportion, at least 1), never enlarged.
struct ThumbnailSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
    friend bool operator==(const ThumbnailSize&, const ThumbnailSize&) = default;
};
ThumbnailSize ThumbnailSizeOf(std::int32_t width, std::int32_t height, std::int32_t size);

// The thumbnail of an accepted reader's picture at that size, each pixel the average of those
// it covers (see BoxDownscale), its alpha kept where the picture has visible alpha. The rows are
// read a band at a time (a run-length stream as it is decoded): the picture is never held whole.
// Empty, with why, when the rows cannot be read or the memory cannot be had.
BmpImage MakeThumbnail(const BmpFile& reader, std::int32_t size, std::string& why);
