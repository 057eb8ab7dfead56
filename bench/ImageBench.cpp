// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Times the image model on 8000 x 8000 pictures, against a floor of what any loader must do:
// read the file into a buffer and write 4 bytes a pixel into freshly allocated memory.
#include "BenchFiles.h"
#include "BmpFile.h"
#include "BmpImage.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>

namespace fs = std::filesystem;

namespace {

constexpr std::int32_t kSide = kBenchSide;
constexpr std::size_t kConvertedPixelBytes = std::size_t{4} * kSide * kSide;

void SetConvertedBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kConvertedPixelBytes));
}

// The floor: the 24-bpp file read into a buffer, then 4 x 8000 x 8000 bytes copied into freshly
// allocated memory. Allocate gives the two buffers, as plain new[] or as the image model's blocks.
template <typename Allocate> void Floor(benchmark::State& state, Allocate allocate) {
    const fs::path& path = LargeBenchFiles().trueColour24;
    WarmPageCache(path);
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "rb");
        std::fseek(file, 0, SEEK_END);
        const auto size = static_cast<std::size_t>(std::ftell(file));
        std::fseek(file, 0, SEEK_SET);
        auto data = allocate(size);
        std::setvbuf(file, nullptr, _IONBF, 0);
        benchmark::DoNotOptimize(std::fread(data.get(), 1, size, file));
        std::fclose(file);
        auto copy = allocate(kConvertedPixelBytes);
        std::memcpy(copy.get(), data.get(), size);
        std::memcpy(copy.get() + size, data.get(), kConvertedPixelBytes - size);
        benchmark::DoNotOptimize(copy.get());
        benchmark::ClobberMemory();
    }
    SetConvertedBytes(state);
}

void BM_Floor_ReadPlusOneCopy(benchmark::State& state) {
    Floor(state,
          [](std::size_t n) { return std::unique_ptr<std::uint8_t[]>(new std::uint8_t[n]); });
}

// The same floor on the image model's allocation, whose first touch is cheaper.
struct BlockHandle {
    ImageBlock block;
    std::uint8_t* get() { return block.data(); }
};
void BM_Floor_OnImageBlocks(benchmark::State& state) {
    Floor(state, [](std::size_t n) { return BlockHandle{ImageBlock::allocate(n)}; });
}

// One copy of the block into memory that is already mapped: the yardstick of the in-place edits.
void BM_CopyOfTheBlock(benchmark::State& state) {
    std::vector<std::uint8_t> from(kConvertedPixelBytes, 1), to(kConvertedPixelBytes, 2);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kConvertedPixelBytes);
        benchmark::ClobberMemory();
    }
    SetConvertedBytes(state);
}

void Load(benchmark::State& state, const fs::path& path) {
    WarmPageCache(path);
    for (auto _ : state) {
        BmpImage image = BmpImage::loadFromFile(path);
        if (!image.hasImage()) {
            state.SkipWithError("the benchmark file was refused");
            break;
        }
        benchmark::DoNotOptimize(image.bits());
    }
    SetConvertedBytes(state);
}

void BM_Load_24bpp(benchmark::State& state) {
    Load(state, LargeBenchFiles().trueColour24);
}
void BM_Load_8bpp(benchmark::State& state) {
    Load(state, LargeBenchFiles().indexed8);
}
void BM_Load_Rle8(benchmark::State& state) {
    Load(state, LargeBenchFiles().rle8);
}
void BM_Load_1bpp(benchmark::State& state) {
    Load(state, LargeBenchFiles().indexed1);
}
void BM_Load_4bpp(benchmark::State& state) {
    Load(state, LargeBenchFiles().indexed4);
}
void BM_Load_Rle4(benchmark::State& state) {
    Load(state, LargeBenchFiles().rle4);
}
void BM_Load_565(benchmark::State& state) {
    Load(state, LargeBenchFiles().fields565);
}

// The run-length decoder alone, into a fresh block as a load makes it: on its threads after the
// first pass, and on one thread.
void Decode(benchmark::State& state, const fs::path& path, unsigned threads) {
    WarmPageCache(path);
    BmpFile reader(path);
    reader.setRunLengthThreads(threads);
    for (auto _ : state) {
        const ImageBlock block = reader.createConvertedImage();
        if (!block) {
            state.SkipWithError("the benchmark file was refused");
            break;
        }
        benchmark::DoNotOptimize(block.data());
    }
    SetConvertedBytes(state);
}

void BM_Decode_Rle8(benchmark::State& state) {
    Decode(state, LargeBenchFiles().rle8, 0);
}
void BM_Decode_Rle8_OneThread(benchmark::State& state) {
    Decode(state, LargeBenchFiles().rle8, 1);
}
void BM_Decode_Rle4(benchmark::State& state) {
    Decode(state, LargeBenchFiles().rle4, 0);
}
void BM_Decode_Rle4_OneThread(benchmark::State& state) {
    Decode(state, LargeBenchFiles().rle4, 1);
}

// The run-length decoder a band of 100 rows at a time, as convert and split take a stream: its
// two blocks are warm after the first bands, so this times the decoder without the first touch
// of fresh memory that a whole image's decode pays.
void DecodeBands(benchmark::State& state, const fs::path& path) {
    WarmPageCache(path);
    BmpFile reader(path);
    for (auto _ : state) {
        const auto rows = reader.startRunLengthRows(100);
        std::int64_t decoded = 0;
        std::uint8_t* band = nullptr;
        for (std::int32_t count; rows && (count = rows->next(band)) > 0;) {
            decoded += count;
            benchmark::DoNotOptimize(band);
        }
        if (decoded != kSide) {
            state.SkipWithError("the benchmark file was not decoded");
            break;
        }
    }
    SetConvertedBytes(state);
}

void BM_DecodeBands_Rle8(benchmark::State& state) {
    DecodeBands(state, LargeBenchFiles().rle8);
}
void BM_DecodeBands_Rle4(benchmark::State& state) {
    DecodeBands(state, LargeBenchFiles().rle4);
}

BmpImage& Working() {
    static BmpImage image = BmpImage::loadFromFile(LargeBenchFiles().trueColour24);
    return image;
}

template <typename Edit> void EditInPlace(benchmark::State& state, Edit edit) {
    BmpImage& image = Working();
    for (auto _ : state) {
        edit(image);
        benchmark::ClobberMemory();
    }
    SetConvertedBytes(state);
}

void BM_FlipX(benchmark::State& state) {
    EditInPlace(state, [](BmpImage& i) { i.flipX(); });
}
void BM_FlipY(benchmark::State& state) {
    EditInPlace(state, [](BmpImage& i) { i.flipY(); });
}
void BM_InvertChannel(benchmark::State& state) {
    EditInPlace(state, [](BmpImage& i) { i.invertChannel(Channel::Red); });
}

// A quarter turn makes a new block of the turned size; the old one is freed.
void BM_RotateClockwise(benchmark::State& state) {
    EditInPlace(state, [](BmpImage& i) { i.rotateClockwise(); });
}
void BM_RotateCounterClockwise(benchmark::State& state) {
    EditInPlace(state, [](BmpImage& i) { i.rotateCounterClockwise(); });
}

// The whole picture cropped into a fresh record, as the largest tile a split can make.
// Saving the 256 MB picture under a new name, or over an existing file, durable or not.
void writeToFile(benchmark::State& state, bool replace, bool durable) {
    const BmpImage& image = Working();
    const fs::path out = BenchFolder() / "written.bmp";
    fs::remove(out);
    if (replace) {
        image.writeToFile(out);
    }
    for (auto _ : state) {
        if (!replace) {
            state.PauseTiming();
            fs::remove(out);
            state.ResumeTiming();
        }
        WriteFailure failure;
        if (!image.writeToFile(out, failure, {.durable = durable})) {
            state.SkipWithError("the write failed");
            break;
        }
    }
    fs::remove(out);
    SetConvertedBytes(state);
}

void BM_Save_NewName(benchmark::State& state) {
    writeToFile(state, false, true);
}
void BM_Save_NewName_NoSync(benchmark::State& state) {
    writeToFile(state, false, false);
}
void BM_Save_Replace(benchmark::State& state) {
    writeToFile(state, true, true);
}
void BM_Save_Replace_NoSync(benchmark::State& state) {
    writeToFile(state, true, false);
}

} // namespace

BENCHMARK(BM_Floor_ReadPlusOneCopy)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Floor_OnImageBlocks)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Load_24bpp)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Load_8bpp)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Load_Rle8)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Load_1bpp)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Load_4bpp)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Load_Rle4)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Decode_Rle8)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(BM_Decode_Rle8_OneThread)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(BM_Decode_Rle4)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(BM_Decode_Rle4_OneThread)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(BM_DecodeBands_Rle8)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_DecodeBands_Rle4)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Load_565)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_CopyOfTheBlock)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_FlipX)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_FlipY)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_InvertChannel)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_RotateClockwise)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(BM_RotateCounterClockwise)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(BM_Save_NewName)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(BM_Save_NewName_NoSync)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(BM_Save_Replace)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(BM_Save_Replace_NoSync)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();

BENCHMARK_MAIN();
