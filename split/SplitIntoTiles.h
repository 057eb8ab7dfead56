// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "BmpImage.h"
#include "BmpWriter.h"

class BmpFile;

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// N, the tiles along each side, runs from 2 to the largest side of a picture: 1000, or less when
// the picture is narrower or lower, so that every tile is at least one pixel wide and high and
// no two are the same part of it. Below 2 (a picture one pixel wide or high) it cannot be split.
constexpr std::int32_t kLargestSide = 1000;
constexpr std::int32_t kSmallestSide = 2;

inline std::int32_t LargestSide(std::int32_t width, std::int32_t height) {
    return std::min({kLargestSide, width, height});
}
inline bool IsAcceptedSide(std::int32_t side, std::int32_t largestSide) {
    return side >= kSmallestSide && side <= largestSide;
}

// What a split did.
struct SplitResult {
    std::int64_t total = 0;        // N x N
    std::int64_t written = 0;      // tiles whose file was written whole
    std::int64_t failed = 0;       // tiles whose file could not be written
    bool stopped = false;          // the progress callback asked to stop
    std::string firstFailure = {}; // the first tile that could not be written, and why
};

// "k of n tiles written", and ", m failed" when any did: never more written than were.
std::string SplitProgressText(const SplitResult& resultSoFar);

// Told after each tile how the split stands (written and failed so far, of total); returning
// false stops the split after that tile.
using SplitProgress = std::function<bool(const SplitResult& resultSoFar)>;

// The name of the tile in row and column (both from 1): the folder text, then
// "[splitted]Y<row>X<column>.bmp".
std::filesystem::path TilePath(const std::filesystem::path& folder, std::int32_t row,
                               std::int32_t column);

// Cuts image into side x side tiles of (width / side) x (height / side) pixels, row by row from
// the top, and writes each as a 32-bpp BMP file with the image's resolution, named by TilePath,
// replacing any file of that name. Remainders of the division are in no tile. A side the picture
// does not take (see LargestSide) writes nothing. A tile that cannot be written is counted and the
// split goes on.
//
// With more than one thread, rows of tiles are written side by side (the files are the same);
// progress is then told from the calling thread only, and a stop ends every thread after its
// current tile.
SplitResult SplitIntoTiles(const BmpImage& image, std::int32_t side,
                           const std::filesystem::path& folder, const SplitProgress& progress = {},
                           unsigned threads = 1);

// The same split, with the same files, straight from a reader opened for bands: a band of tile
// rows is converted at a time, by the threads together (a run-length stream by its decoder, the
// bottom tile row first), and its tiles cut and written side by side; memory is one band, never
// the image. A band that cannot be read (the file changed) counts its tiles as failed. Each tile
// is written as target says (see TileSplitTarget, which gives every tile one palette), by default
// as 32 bits with the file's resolution.
SplitResult SplitFileIntoTiles(const BmpFile& reader, std::int32_t side,
                               const std::filesystem::path& folder,
                               const SplitProgress& progress = {}, unsigned threads = 1,
                               const std::optional<BmpTarget>& target = std::nullopt);
