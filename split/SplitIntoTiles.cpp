// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "SplitIntoTiles.h"

#include "DeferredSyncs.h"
#include "FirstTileFailure.h"
#include "LittleEndian.h"
#include "TileFolder.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

std::filesystem::path TilePath(const std::filesystem::path& folder, std::int32_t row,
                               std::int32_t column) {
    return folder.native() + "[splitted]Y" + std::to_string(row) + "X" + std::to_string(column) +
           ".bmp";
}

std::string SplitProgressText(const SplitResult& resultSoFar) {
    std::string text = std::to_string(resultSoFar.written) + " of " +
                       std::to_string(resultSoFar.total) + " tiles written";
    if (resultSoFar.failed > 0) {
        text += ", " + std::to_string(resultSoFar.failed) + " failed";
    }
    return text;
}

namespace {

// What the threads of one split share: which row of tiles comes next, and the counts.
struct SplitWork {
    const BmpImage& image;
    std::int32_t side;
    std::int32_t tileWidth;
    std::int32_t tileHeight;
    const std::filesystem::path& folder;
    const TileFolder& tiles;
    const WriteOptions& options;
    const BmpTarget& target;
    std::atomic<std::int32_t> nextRow{0};
    std::atomic<std::int64_t> written{0};
    std::atomic<std::int64_t> failed{0};
    std::atomic<bool> stop{false};
    FirstTileFailure firstFailure{};
};

// Writes one tile straight from the picture's rows; false when that fails, for want of memory
// too.
bool WriteTile(SplitWork& work, std::int32_t row, std::int32_t column) {
    std::filesystem::path name;
    try {
        name = TilePath(work.folder, row + 1, column + 1);
        // Tile row `row` counts from the top; the picture's rows count from the bottom.
        const std::int32_t bottomRow = work.image.height() - (row + 1) * work.tileHeight;
        const std::uint8_t* rows = work.image.pixelAddress(work.tileWidth * column, bottomRow);
        WriteFailure failure;
        if (work.tiles.writeRows(name, work.tileWidth, work.tileHeight, rows,
                                 4 * static_cast<std::size_t>(work.image.width()),
                                 work.image.hasAlpha(), work.target, failure, work.options)) {
            return true;
        }
        work.firstFailure.note(name, failure.describe().c_str());
    } catch (const std::bad_alloc&) {
        work.firstFailure.note(name, "not enough memory for writing the tile");
    }
    return false;
}

// Takes rows of tiles until none is left; only the thread with a progress callback reports.
void WriteRows(SplitWork& work, const SplitProgress* progress, std::int64_t total) {
    for (std::int32_t row = work.nextRow++; row < work.side && !work.stop; row = work.nextRow++) {
        for (std::int32_t column = 0; column < work.side && !work.stop; ++column) {
            ++(WriteTile(work, row, column) ? work.written : work.failed);
            if (progress != nullptr && *progress &&
                !(*progress)(SplitResult{total, work.written, work.failed, false})) {
                work.stop = true;
            }
        }
    }
}

} // namespace

SplitResult SplitIntoTiles(const BmpImage& image, std::int32_t side,
                           const std::filesystem::path& folder, const SplitProgress& progress,
                           unsigned threads) {
    SplitResult result;
    if (!image.hasImage() || !IsAcceptedSide(side, LargestSide(image.width(), image.height()))) {
        return result;
    }
    result.total = std::int64_t{side} * side;
    const TileFolder tiles(TilePath(folder, 1, 1).parent_path());
    // The tiles are synced together at the end, which waits for them alone.
    DeferredSyncs syncs;
    WriteOptions options = kTileWriteOptions;
    options.syncLater = &syncs;
    const BmpTarget target{.xPelsPerMeter = LoadI32(image.infoHeader() + kInfoXResolutionOffset),
                           .yPelsPerMeter = LoadI32(image.infoHeader() + kInfoYResolutionOffset)};
    SplitWork work{image,   side,  image.width() / side, image.height() / side, folder, tiles,
                   options, target};
    const unsigned helpers =
        std::min<unsigned>(threads, static_cast<unsigned>(side)) - (threads > 0);
    {
        std::vector<std::jthread> pool;
        for (unsigned i = 0; i < helpers; ++i) {
            try {
                pool.emplace_back(
                    [&work, total = result.total] { WriteRows(work, nullptr, total); });
            } catch (const std::system_error&) {
                break; // no more threads to be had: the ones running do the rest
            }
        }
        WriteRows(work, &progress, result.total);
    }
    result.written = work.written;
    result.failed = work.failed;
    result.stopped = work.stop;
    result.firstFailure = work.firstFailure.text();
    syncs.syncAll();
    return result;
}
