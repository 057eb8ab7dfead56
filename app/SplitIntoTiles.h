#pragma once

#include "BmpImage.h"

#include <cstdint>
#include <functional>
#include <string>

// What a split did.
struct SplitResult {
    std::int64_t total = 0;   // N x N
    std::int64_t written = 0; // tiles whose file was written whole
    std::int64_t failed = 0;  // tiles whose file could not be written
    bool stopped = false;     // the progress callback asked to stop
};

// Told after each tile how many of the total were handled; returning false stops the split
// after that tile.
using SplitProgress = std::function<bool(std::int64_t handled, std::int64_t total)>;

// The name of the tile in row and column (both from 1): the folder text, then
// "[splitted]Y<row>X<column>.bmp".
std::wstring TileFileName(const std::wstring& folder, std::int32_t row, std::int32_t column);

// Cuts image into side x side tiles of (width / side) x (height / side) pixels, row by row from
// the top, and writes each as a 32-bpp BMP file named by TileFileName, replacing any file of that
// name. Remainders of the division are in no tile; a side longer than the picture repeats the
// crop's one-pixel strips. A tile that cannot be written is counted and the split goes on.
//
// With more than one thread, rows of tiles are written side by side (the files are the same);
// progress is then told from the calling thread only, and a stop ends every thread after its
// current tile.
SplitResult SplitIntoTiles(const CBmpImage& image, std::int32_t side, const std::wstring& folder,
                           const SplitProgress& progress = {}, unsigned threads = 1);
