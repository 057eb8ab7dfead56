/*
 * Cuts a picture into a square grid of equal tiles and writes them one after another through a
 * single reused tile image. Failed writes are counted without ending the loop; a callback
 * returning false ends it.
 */
#include "SplitIntoTiles.h"

#include <filesystem>

std::wstring TileFileName(const std::wstring& folder, std::int32_t row, std::int32_t column) {
    return folder + L"[splitted]Y" + std::to_wstring(row) + L"X" + std::to_wstring(column) +
           L".bmp";
}

SplitResult SplitIntoTiles(const CBmpImage& image, std::int32_t side, const std::wstring& folder,
                           const SplitProgress& progress) {
    SplitResult result;
    if (side < 1 || !image.HasImage()) {
        return result;
    }
    // Whole-number division: 100 x 50 pixels with side 3 gives tiles of 33 x 16, leaving out one
    // column and two rows.
    const std::int32_t tileWidth = image.GetWidth() / side;
    const std::int32_t tileHeight = image.GetHeight() / side;
    result.total = std::int64_t{side} * side;
    CBmpImage tile;
    for (std::int32_t row = 0; row < side; ++row) {
        for (std::int32_t column = 0; column < side; ++column) {
            image.CropTo(tile, tileWidth * column, tileHeight * row, tileWidth, tileHeight);
            const std::filesystem::path name(TileFileName(folder, row + 1, column + 1));
            if (tile.WriteToFile(name)) {
                ++result.written;
            } else {
                ++result.failed;
            }
            // Asked after the tile is counted, so stopping at the last tile still sets stopped.
            if (progress && !progress(result.written + result.failed, result.total)) {
                result.stopped = true;
                return result;
            }
        }
    }
    return result;
}
