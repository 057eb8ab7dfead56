// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Splits an 8000 x 8000 image into N x N tiles on the local disk, and has ImageMagick make the
// same cut into 32-bpp BMP files in the same run, for comparison.
#include "BenchFiles.h"
#include "BmpImage.h"
#include "PathText.h"
#include "SplitIntoTiles.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>

namespace fs = std::filesystem;

namespace {

// Loaded on the first call, which the benchmarks make ahead of their timed loops, and shared by
// them afterwards.
const BmpImage& Image() {
    static const BmpImage image = BmpImage::loadFromFile(LargeBenchFiles().trueColour24);
    return image;
}

// Deletes what an earlier iteration left, so that each tile is written under a new name.
fs::path FreshFolder(const std::string& name) {
    const fs::path folder = BenchFolder() / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

void SetTileCounters(benchmark::State& state, std::int64_t side) {
    const double tiles = static_cast<double>(side * side);
    // A 54-byte header and 4 bytes a pixel for each tile. The integer division is exact for the
    // sides used: 64 gives 4096 tiles of 125 x 125, or 256,221,184 bytes.
    const double bytes = 54.0 * tiles + 4.0 * (kBenchSide / side) * (kBenchSide / side) * tiles;
    // Multiplied by the iterations because kIsRate divides by the time of the whole run.
    state.counters["tiles_per_s"] =
        benchmark::Counter(tiles * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["MB_written_per_s"] =
        benchmark::Counter(bytes * state.iterations() / 1e6, benchmark::Counter::kIsRate);
}

// The window's Split command: the image is already open.
void BM_TavrioSplit(benchmark::State& state) {
    const auto side = static_cast<std::int32_t>(state.range(0));
    const BmpImage& image = Image();
    for (auto _ : state) {
        // Emptying the folder is kept out of the measured time.
        state.PauseTiming();
        const std::string folder = FreshFolder("split-tavrio").string() + "/";
        state.ResumeTiming();
        const SplitResult result = SplitIntoTiles(image, side, folder);
        if (result.failed != 0) {
            state.SkipWithError("tiles could not be written");
        }
    }
    SetTileCounters(state, side);
}

// The same split again into the folder that holds its tiles: every tile replaces one.
void BM_TavrioSplitOverItsTiles(benchmark::State& state) {
    const auto side = static_cast<std::int32_t>(state.range(0));
    const BmpImage& image = Image();
    const std::string folder = FreshFolder("split-tavrio-again").string() + "/";
    // Untimed first split: it fills the folder, which is then not emptied between iterations.
    SplitIntoTiles(image, side, folder);
    for (auto _ : state) {
        const SplitResult result = SplitIntoTiles(image, side, folder);
        if (result.failed != 0) {
            state.SkipWithError("tiles could not be written");
        }
    }
    SetTileCounters(state, side);
}

// As a command-line tool does it: open the file, then split.
void BM_TavrioOpenAndSplit(benchmark::State& state) {
    const auto side = static_cast<std::int32_t>(state.range(0));
    WarmPageCache(LargeBenchFiles().trueColour24);
    for (auto _ : state) {
        state.PauseTiming();
        const std::string folder = FreshFolder("split-tavrio").string() + "/";
        state.ResumeTiming();
        // The image lives for one iteration, so the time covers loading, splitting and freeing it.
        const BmpImage image = BmpImage::loadFromFile(LargeBenchFiles().trueColour24);
        SplitIntoTiles(image, side, folder);
    }
    SetTileCounters(state, side);
}

void BM_MagickSplit(benchmark::State& state) {
    const auto side = state.range(0);
    WarmPageCache(LargeBenchFiles().trueColour24);
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path folder = FreshFolder("split-magick");
        // The @ asks for side by side equal tiles, +repage drops each tile's offset in the
        // picture, and the alpha options give the BMP its 32 bits a pixel. ImageMagick puts the
        // tile number in place of %d.
        const std::string command = "convert '" + LargeBenchFiles().trueColour24.string() +
                                    "' -crop " + std::to_string(side) + "x" + std::to_string(side) +
                                    "@ +repage -alpha on -define bmp3:alpha=true 'BMP3:" +
                                    (folder / "tile_%d.bmp").string() + "'";
        state.ResumeTiming();
        // A nonzero status also comes from a shell that finds no convert, hence the hint.
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("convert failed (is ImageMagick installed?)");
            break;
        }
    }
    SetTileCounters(state, side);
}

} // namespace

// UseRealTime bases the rates on wall-clock time; CPU time would leave out waiting for the disk.
BENCHMARK(BM_TavrioSplit)
    ->Arg(2)
    ->Arg(8)
    ->Arg(64)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2)
    ->UseRealTime();
BENCHMARK(BM_TavrioSplitOverItsTiles)
    ->Arg(64)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2)
    ->UseRealTime();
BENCHMARK(BM_TavrioOpenAndSplit)
    ->Arg(2)
    ->Arg(8)
    ->Arg(64)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2)
    ->UseRealTime();
// The convert command runs as a child process, whose work the benchmark's own CPU time does not
// include, so real time is needed here. Three iterations are fixed in place of a minimum time.
BENCHMARK(BM_MagickSplit)
    ->Arg(2)
    ->Arg(8)
    ->Arg(64)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

BENCHMARK_MAIN();
