// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The split straight from a file: one band of tile rows converted at a time, its tiles cut from
// the band, so that neither the file nor the whole image is ever held.
#include "BandMemoryText.h"
#include "BmpFile.h"
#include "DeferredSyncs.h"
#include "FirstTileFailure.h"
#include "OnThreads.h"
#include "SameFormat.h"
#include "SplitIntoTiles.h"
#include "TileFolder.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

SplitResult SplitFileIntoTiles(const BmpFile& reader, std::int32_t side,
                               const std::filesystem::path& folder, const SplitProgress& progress,
                               unsigned threads, const std::optional<BmpTarget>& target) {
    SplitResult result;
    const std::int32_t width = reader.width(), height = reader.height();
    const bool runLength = reader.isLoaded() && reader.isRunLengthEncoded();
    if ((!reader.canConvertBands() && !runLength) ||
        !IsAcceptedSide(side, LargestSide(width, height))) {
        return result;
    }
    result.total = std::int64_t{side} * side;
    const std::int32_t tileWidth = width / side, tileHeight = height / side;
    const std::size_t rowBytes = 4 * static_cast<std::size_t>(width);
    const std::size_t tileRowBytes = 4 * static_cast<std::size_t>(tileWidth);
    threads = std::max(1u, threads);
    // A run-length stream gives its rows from the bottom: the rows below the lowest tiles (in no
    // tile) first, then the tile rows from the bottom one up. One that holds them from the top
    // gives the tile rows from the top one down, and the rows below them are never read.
    auto runLengths = runLength ? reader.startRunLengthRows(tileHeight) : nullptr;
    const bool fromTheTop = reader.isTopDown();
    const bool withAlpha = reader.hasVisibleAlpha();
    std::vector<std::uint8_t> band;
    try {
        if (!runLength) {
            band.resize(rowBytes * static_cast<std::size_t>(tileHeight));
        }
    } catch (const std::bad_alloc&) {
    }
    if ((runLength && !runLengths) || (!runLength && band.empty())) {
        result.failed = result.total;
        result.firstFailure = NoMemoryForBand(tileHeight, width);
        return result;
    }
    if (runLength && !fromTheTop) {
        std::uint8_t* skipped = nullptr;
        for (std::int32_t below = height - side * tileHeight; below > 0;) {
            const std::int32_t count = runLengths->next(skipped, below);
            if (count <= 0) {
                break;
            }
            below -= count;
        }
    }
    const BmpTarget tileTarget = target ? *target : NamedFormatOf(BmpFormat::Bits32, reader);
    const TileFolder tiles(TilePath(folder, 1, 1).parent_path());
    // The tiles are synced together at the end, which waits for them alone.
    DeferredSyncs syncs;
    WriteOptions options = kTileWriteOptions;
    options.syncLater = &syncs;
    std::atomic<std::int64_t> written{0}, failed{0};
    std::atomic<bool> stop{false};
    FirstTileFailure firstFailure;
    const std::thread::id caller = std::this_thread::get_id();
    for (std::int32_t step = 0; step < side && !stop; ++step) {
        // Tile row `row` counts from the top; the converted rows count from the bottom.
        const std::int32_t row = runLength && !fromTheTop ? side - 1 - step : step;
        const std::int32_t first = height - (row + 1) * tileHeight;
        std::atomic<bool> readFailed{false};
        std::uint8_t* rows = band.data();
        if (runLength) {
            readFailed = runLengths->next(rows) != tileHeight;
            if (fromTheTop && !readFailed) {
                // Tiles are written bottom row first.
                for (std::int32_t y = 0; y < tileHeight / 2; ++y) {
                    std::swap_ranges(rows + y * rowBytes, rows + (y + 1) * rowBytes,
                                     rows + (tileHeight - 1 - y) * rowBytes);
                }
            }
        } else {
            std::atomic<std::int32_t> nextPart{0};
            const std::int32_t parts = static_cast<std::int32_t>(std::min<unsigned>(threads, 16));
            const std::int32_t partRows = (tileHeight + parts - 1) / parts;
            RunOnThreads(threads, [&] {
                ImageBlock scratch;
                for (std::int32_t part = nextPart++; part < parts; part = nextPart++) {
                    const std::int32_t from = part * partRows;
                    const std::int32_t count = std::min(partRows, tileHeight - from);
                    if (count > 0 && !reader.convertRows(first + from, count,
                                                         band.data() + from * rowBytes, scratch)) {
                        readFailed = true;
                    }
                }
            });
        }
        std::atomic<std::int32_t> nextColumn{0};
        RunOnThreads(std::min<unsigned>(threads, static_cast<unsigned>(side)), [&] {
            for (std::int32_t column = nextColumn++; column < side && !stop;
                 column = nextColumn++) {
                std::filesystem::path name;
                bool ok = false;
                try {
                    name = TilePath(folder, row + 1, column + 1);
                    WriteFailure failure;
                    if (readFailed) {
                        const std::string why =
                            reader.readFailedForMemory()
                                ? NoMemoryForBand(tileHeight, width)
                                : "the picture could not be read whole: " + reader.readFailure();
                        firstFailure.note(name, why.c_str());
                    } else if (tiles.writeRows(name, tileWidth, tileHeight,
                                               rows + column * tileRowBytes, rowBytes, withAlpha,
                                               tileTarget, failure, options)) {
                        ok = true;
                    } else {
                        firstFailure.note(name, failure.describe().c_str());
                    }
                } catch (const std::bad_alloc&) {
                    firstFailure.note(name, "not enough memory for writing the tile");
                }
                ++(ok ? written : failed);
                if (std::this_thread::get_id() == caller && progress &&
                    !progress(SplitResult{result.total, written, failed, false})) {
                    stop = true;
                }
            }
        });
    }
    result.written = written;
    result.failed = failed;
    result.stopped = stop;
    result.firstFailure = firstFailure.text();
    syncs.syncAll();
    return result;
}
