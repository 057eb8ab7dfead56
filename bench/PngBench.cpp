// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Times the PNG writer on 4000 x 3000 pictures held in memory, for each deflate library and
// level, on one thread and on every core; the file's size is the "bytes" counter. The pictures:
// a photo-like one (smooth gradients, noise in one channel) and a screenshot-like one (flat
// areas, text-like strokes, a photo in a window).
#include "PngWriter.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <random>
#include <thread>
#include <vector>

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

// Arguments: the picture (0 photo, 1 screenshot), the library (0 zlib, 1 libdeflate), its level,
// the threads (0: one for each core).
void BM_PngWrite(benchmark::State& state) {
    const std::vector<std::uint8_t>& pixels = Picture(static_cast<int>(state.range(0)));
    const PngWriteSettings settings{.threads = static_cast<unsigned>(state.range(3)),
                                    .deflater =
                                        state.range(1) == 0 ? Deflater::Zlib : Deflater::Libdeflate,
                                    .level = static_cast<int>(state.range(2))};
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

void Cases(benchmark::internal::Benchmark* bench) {
    for (int picture : {0, 1}) {
        for (const auto& [library, level] :
             {std::pair{0, 6}, {0, 8}, {0, 9}, {1, 6}, {1, 9}, {1, 10}, {1, 12}}) {
            for (int threads : {1, 0}) {
                bench->Args({picture, library, level, threads});
            }
        }
    }
}

BENCHMARK(BM_PngWrite)
    ->ArgNames({"picture", "libdeflate", "level", "threads"})
    ->Apply(Cases)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
