// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// A 256-pixel thumbnail of each 8000 x 8000 file, as tavrio-cli thumbnail and the strip make
// it (read a band at a time and averaged down, no PNG), and gdk-pixbuf's thumbnailer making the
// same thumbnail of the 24-bpp file into a PNG, for comparison.
#include "BenchFiles.h"
#include "BmpFile.h"
#include "ThumbnailMaker.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>

namespace fs = std::filesystem;

namespace {

const fs::path& FileOf(std::int64_t form) {
    const BenchFiles& files = LargeBenchFiles();
    const fs::path* forms[] = {&files.trueColour24, &files.indexed8, &files.rle8, &files.fields565};
    return *forms[form];
}

void BM_TavrioThumbnail(benchmark::State& state) {
    const fs::path& file = FileOf(state.range(0));
    WarmPageCache(file);
    for (auto _ : state) {
        const BmpFile reader(file, BmpFile::Reading::Bands);
        std::string why;
        const BmpImage thumbnail = MakeThumbnail(reader, 256, why);
        if (!thumbnail.hasImage()) {
            state.SkipWithError(why.c_str());
            break;
        }
        benchmark::DoNotOptimize(thumbnail.bits());
    }
    state.SetLabel(file.filename().string());
}

void BM_GdkPixbufThumbnailer(benchmark::State& state) {
    const fs::path& file = FileOf(0);
    WarmPageCache(file);
    const std::string command = "gdk-pixbuf-thumbnailer -s 256 '" + file.string() + "' '" +
                                (BenchFolder() / "thumbnail-gdk.png").string() + "'";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("gdk-pixbuf-thumbnailer failed (is it installed?)");
            break;
        }
    }
    state.SetLabel(file.filename().string());
}

} // namespace

BENCHMARK(BM_TavrioThumbnail)
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2)
    ->UseRealTime();
BENCHMARK(BM_GdkPixbufThumbnailer)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

BENCHMARK_MAIN();
