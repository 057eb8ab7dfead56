// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Times writing a 4000 x 3000 picture held in memory in each BMP format against the image
// model's own 32-bit save, on /dev/shm (memory) and in the benchmarks' folder (disk):
//   BM_Save32          BmpImage::writeToFile, as the window saves today;
//   BM_Write/F/P       BmpWriter in format F (0-8: 32, 24, 16, 16-565, 8, 8-rle, 4, 4-rle, 1)
//                      of picture P (0 mixed: 256 colours in bands, noise and short runs;
//                      1 photo: thousands, reduced for the palette formats), each chunk made
//                      while the one before is written (ChunkPrefetcher), with the same atomic,
//                      durable write;
//   BM_Rows/K          only the rows of the mixed picture's indices: K 0 packed 8-bit, 1 RLE8,
//                      2 RLE4 (indices below 16), on one thread.
// The last argument of each: 0 /dev/shm, 1 disk.
#include "BenchFiles.h"
#include "BmpImage.h"
#include "BmpWriter.h"
#include "ChunkPrefetcher.h"
#include "RowPacker.h"
#include "RunLengthEncoder.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::int32_t kWidth = 4000;
constexpr std::int32_t kHeight = 3000;

// The picture of bench/quantize/compare's mixed(): in each of four kinds of area a band of one
// index, noise, runs of 2, 3 and 4, or flat squares beside noise of three indices.
std::uint8_t MixedIndex(std::int32_t x, std::int32_t y, std::uint32_t& seed) {
    seed = seed * 1103515245u + 12345u;
    const std::uint32_t random = (seed & 0x7FFFFFFF) >> 23;
    switch ((x * 8 / kWidth + y * 3 / kHeight) % 4) {
    case 0:
        return static_cast<std::uint8_t>((y / 16) % 200);
    case 1:
        return static_cast<std::uint8_t>(random);
    case 2:
        return static_cast<std::uint8_t>(40 + (x / (2 + y % 3)) % 7);
    default:
        return static_cast<std::uint8_t>((x / 24 + y / 24) % 2 ? 100 : random % 3 + 120);
    }
}

std::vector<std::uint8_t> MixedIndices() {
    std::vector<std::uint8_t> indices(static_cast<std::size_t>(kWidth) * kHeight);
    std::uint32_t seed = 1;
    for (std::int32_t y = 0; y < kHeight; ++y) {
        for (std::int32_t x = 0; x < kWidth; ++x) {
            indices[static_cast<std::size_t>(y) * kWidth + x] = MixedIndex(x, y, seed);
        }
    }
    return indices;
}

// Soft gradients in each channel with a little noise: a photograph's many colours.
std::uint32_t PhotoColour(std::int32_t x, std::int32_t y, std::uint32_t& seed) {
    seed = seed * 1103515245u + 12345u;
    const int noise = static_cast<int>((seed >> 16) % 17) - 8;
    const auto channel = [&](double v) {
        return static_cast<std::uint32_t>(std::clamp(static_cast<int>(v) + noise, 0, 255));
    };
    const double fx = static_cast<double>(x) / kWidth, fy = static_cast<double>(y) / kHeight;
    return channel(255 * fx) << 16 | channel(127 + 120 * std::sin(6 * fx + 4 * fy)) << 8 |
           channel(255 * fy);
}

const BmpImage& Picture(int which) {
    static BmpImage pictures[2];
    BmpImage& picture = pictures[which];
    if (!picture.hasImage()) {
        std::vector<std::uint8_t> pixels(std::size_t{4} * kWidth * kHeight);
        const std::vector<std::uint8_t> indices = MixedIndices();
        std::uint32_t seed = 7;
        for (std::size_t i = 0; i < indices.size(); ++i) {
            const std::uint32_t c = which == 0
                                        ? (indices[i] * 0x9E3779B1u) & 0xFFFFFF
                                        : PhotoColour(static_cast<std::int32_t>(i % kWidth),
                                                      static_cast<std::int32_t>(i / kWidth), seed);
            pixels[4 * i] = static_cast<std::uint8_t>(c);
            pixels[4 * i + 1] = static_cast<std::uint8_t>(c >> 8);
            pixels[4 * i + 2] = static_cast<std::uint8_t>(c >> 16);
        }
        picture.createFromPixels(4, kWidth, kHeight, pixels.data());
    }
    return picture;
}

fs::path Output(benchmark::State& state, std::size_t argument) {
    return (state.range(static_cast<int>(argument)) == 0 ? fs::path("/dev/shm") : BenchFolder()) /
           "tavrio-bench-written.bmp";
}

void BM_Save32(benchmark::State& state) {
    const BmpImage& picture = Picture(0);
    const fs::path out = Output(state, 0);
    for (auto _ : state) {
        WriteFailure failure;
        if (!picture.writeToFile(out, failure)) {
            state.SkipWithError("the write failed");
            break;
        }
    }
    fs::remove(out);
}

void BM_Write(benchmark::State& state) {
    const BmpFormat format = kBmpFormats[static_cast<std::size_t>(state.range(0))];
    const BmpImage& picture = Picture(static_cast<int>(state.range(1)));
    const fs::path out = Output(state, 2);
    RowsInMemory rows(picture.bits(), picture.width(), picture.height(), FourthByte::Padding);
    std::uint64_t size = 0;
    for (auto _ : state) {
        BmpWriter writer({.format = format, .quantize = true}, rows);
        ChunkPrefetcher ahead(writer.chunks());
        WriteFailure failure;
        if (!WriteFileAtomically(
                out, writer.size(), [&] { return ahead.next(); }, &failure)) {
            state.SkipWithError("the write failed");
            break;
        }
        size = writer.size();
    }
    state.counters["bytes"] = static_cast<double>(size);
    fs::remove(out);
}

void BM_Rows(benchmark::State& state) {
    std::vector<std::uint8_t> indices = MixedIndices();
    if (state.range(0) == 2) {
        for (std::uint8_t& i : indices) {
            i &= 0x0F;
        }
    }
    const RunLength kind = state.range(0) == 2 ? RunLength::Rle4 : RunLength::Rle8;
    RunLengthEncoder encoder(kind);
    std::vector<std::uint8_t> out(RunLengthEncoder::largestRowSize(kind, kWidth));
    std::size_t total = 0;
    for (auto _ : state) {
        total = 0;
        for (std::int32_t y = 0; y < kHeight; ++y) {
            const std::span<const std::uint8_t> row(
                indices.data() + static_cast<std::size_t>(y) * kWidth, kWidth);
            total += state.range(0) == 0
                         ? *PackIndexRow(8, row, out)
                         : *encoder.encodeRow(row, y == 0 ? RowEnd::Bitmap : RowEnd::Line, out);
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(total);
}

void Formats(benchmark::internal::Benchmark* b) {
    for (const std::int64_t disk : {0, 1}) {
        for (const std::int64_t picture : {0, 1}) {
            for (std::int64_t format = 0; format < static_cast<std::int64_t>(kBmpFormats.size());
                 ++format) {
                b->Args({format, picture, disk});
            }
        }
    }
}

} // namespace

BENCHMARK(BM_Save32)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1)->UseRealTime();
BENCHMARK(BM_Write)->Apply(Formats)->Unit(benchmark::kMillisecond)->MinTime(1)->UseRealTime();
BENCHMARK(BM_Rows)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->MinTime(1);

BENCHMARK_MAIN();
