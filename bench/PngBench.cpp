// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Times the PNG writer on 4000 x 3000 pictures held in memory at each compression, on one
// thread and on every core, and the two deflate libraries on the same filtered rows, one thread,
// in the writer's parts (zlib's each primed with the 32 KiB before it, libdeflate's on their
// own); the output's size is the "bytes" counter. The pictures: a photo-like one (smooth
// gradients, noise in one channel) and a screenshot-like one (flat areas, text-like strokes, a
// photo in a window).
#include "PngRowFilter.h"
#include "PngWriter.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <libdeflate.h>
#include <random>
#include <vector>
#include <zlib.h>

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

std::uint8_t Clamp(double value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0));
}

// Top row first, 4 bytes a pixel: blue, green, red, 0.
std::vector<std::uint8_t> PhotoLike() {
    std::vector<std::uint8_t> pixels(std::size_t{4} * kWidth * kHeight);
    std::mt19937 random(1);
    std::normal_distribution<double> noise(0.0, 24.0);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* p = &pixels[4 * (std::size_t{kWidth} * y + x)];
            const double dx = x - kWidth / 2.0, dy = y - kHeight / 2.0;
            p[2] = Clamp(255.0 * y / kHeight);
            p[1] = Clamp(std::sqrt(dx * dx + dy * dy) / 8.0);
            p[0] = Clamp(255.0 * x / kWidth + noise(random));
        }
    }
    return pixels;
}

std::vector<std::uint8_t> ScreenshotLike() {
    std::vector<std::uint8_t> pixels = PhotoLike(); // the window's photo, inset below
    std::vector<std::uint8_t> screen(pixels.size());
    std::mt19937 random(2);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* p = &screen[4 * (std::size_t{kWidth} * y + x)];
            const bool titleBar = y % 750 < 28;
            const bool photo = x >= 1800 && x < 3600 && y >= 400 && y < 2600;
            // Lines of text: strokes a few pixels long, in rows 16 pixels apart.
            const bool text = !photo && y % 16 < 10 && (x / 3 + y / 16 * 7) % 11 < 6 &&
                              (random() & 3) != 0 && x % 600 < 520;
            const std::uint8_t grey = titleBar ? 60 : text ? 30 : 238;
            for (int c = 0; c < 3; ++c) {
                p[c] = photo ? pixels[4 * (std::size_t{kWidth} * y + x) + c]
                             : static_cast<std::uint8_t>(titleBar && c == 0 ? 160 : grey);
            }
        }
    }
    return screen;
}

const std::vector<std::uint8_t>& Picture(int which) {
    static const std::vector<std::uint8_t> photo = PhotoLike();
    static const std::vector<std::uint8_t> screenshot = ScreenshotLike();
    return which == 0 ? photo : screenshot;
}

// Arguments: the picture (0 photo, 1 screenshot), the compression (0 fast, 1 default, 2 best),
// the threads (0: one for each core).
void BM_PngWrite(benchmark::State& state) {
    const std::vector<std::uint8_t>& pixels = Picture(static_cast<int>(state.range(0)));
    const PngWriteSettings settings{.compression = static_cast<PngCompression>(state.range(1)),
                                    .threads = static_cast<unsigned>(state.range(2))};
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        PngWriter writer(
            {.colourType = PngColourType::Rgb, .width = kWidth, .height = kHeight, .palette = {}},
            [&](std::span<const std::uint8_t> made) {
                bytes += made.size();
                return true;
            },
            settings);
        if (!writer.writeRows(pixels.data(), 4 * kWidth, kHeight) || !writer.finish()) {
            state.SkipWithError(writer.failure().c_str());
        }
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(pixels.size()));
}

BENCHMARK(BM_PngWrite)
    ->ArgNames({"picture", "compression", "threads"})
    ->ArgsProduct({{0, 1}, {0, 1, 2}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The picture's rows as the writer filters them, RGB.
std::vector<std::uint8_t> FilteredRows(const std::vector<std::uint8_t>& pixels) {
    const std::size_t rowBytes = 3 * std::size_t{kWidth};
    std::vector<std::uint8_t> row(rowBytes), above(rowBytes), filtered;
    filtered.reserve((rowBytes + 1) * kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            for (int c = 0; c < 3; ++c) {
                row[3 * x + c] = pixels[4 * (std::size_t{kWidth} * y + x) + 2 - c];
            }
        }
        const std::size_t at = filtered.size();
        filtered.resize(at + 1 + rowBytes);
        FilterRow(row.data(), above.data(), rowBytes, 3, filtered.data() + at);
        row.swap(above);
    }
    return filtered;
}

constexpr std::size_t kPartBytes = std::size_t{512} << 10;

std::size_t ZlibParts(const std::vector<std::uint8_t>& data, int level, std::uint8_t* out,
                      std::size_t room) {
    z_stream stream{};
    deflateInit2(&stream, level, Z_DEFLATED, -15, 8, Z_FILTERED);
    std::size_t total = 0;
    for (std::size_t at = 0; at < data.size(); at += kPartBytes) {
        const std::size_t size = std::min(kPartBytes, data.size() - at);
        deflateReset(&stream);
        const std::size_t dictionary = std::min<std::size_t>(at, 32768);
        deflateSetDictionary(&stream, data.data() + at - dictionary, static_cast<uInt>(dictionary));
        stream.next_in = const_cast<Bytef*>(data.data() + at);
        stream.avail_in = static_cast<uInt>(size);
        stream.next_out = out;
        stream.avail_out = static_cast<uInt>(room);
        deflate(&stream, at + size == data.size() ? Z_FINISH : Z_SYNC_FLUSH);
        total += room - stream.avail_out;
    }
    deflateEnd(&stream);
    return total;
}

std::size_t LibdeflateParts(const std::vector<std::uint8_t>& data, int level, std::uint8_t* out,
                            std::size_t room) {
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(level);
    std::size_t total = 0;
    for (std::size_t at = 0; at < data.size(); at += kPartBytes) {
        const std::size_t size = std::min(kPartBytes, data.size() - at);
        total += libdeflate_deflate_compress(compressor, data.data() + at, size, out, room);
    }
    libdeflate_free_compressor(compressor);
    return total;
}

// Arguments: the picture, the library (0 zlib, 1 libdeflate), its level.
void BM_DeflateParts(benchmark::State& state) {
    static const std::vector<std::uint8_t> filtered[] = {FilteredRows(Picture(0)),
                                                         FilteredRows(Picture(1))};
    const std::vector<std::uint8_t>& data = filtered[state.range(0)];
    std::vector<std::uint8_t> out(2 * kPartBytes);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const int level = static_cast<int>(state.range(2));
        bytes = state.range(1) == 0 ? ZlibParts(data, level, out.data(), out.size())
                                    : LibdeflateParts(data, level, out.data(), out.size());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(data.size()));
}

void DeflateCases(benchmark::internal::Benchmark* bench) {
    for (int picture : {0, 1}) {
        for (int level : {4, 5, 6, 9}) {
            bench->Args({picture, 0, level});
        }
        for (int level : {6, 7, 10, 12}) {
            bench->Args({picture, 1, level});
        }
    }
}

BENCHMARK(BM_DeflateParts)
    ->ArgNames({"picture", "libdeflate", "level"})
    ->Apply(DeflateCases)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
