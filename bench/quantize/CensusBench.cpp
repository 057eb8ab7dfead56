// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The colour census over 4000 x 3000 pictures, with its table of 2^24 bits beside a small
// hash table, and the exact palette's mapping of every pixel to its index.
#include "ColourCensus.h"
#include "ExactPalette.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <random>
#include <vector>

namespace {

// Generates five synthetic pictures and runs three timed loops over them. A benchmark's argument
// is cast to a Kind, and Picture() builds or fetches that picture before the timed loop, so
// generating it is not measured. The pictures come from a fixed seed and are kept, so the three
// benchmarks work on the same pixels. MapToIndices also takes its census and palette before the
// loop, which leaves only the row mapping in its time.
constexpr std::int32_t kWidth = 4000;
constexpr std::int32_t kHeight = 3000;

// The values serve as benchmark arguments and as indices into the array of pictures in Picture(),
// so a new kind needs a larger array there and its number in the registrations below.
enum class Kind { Noise200, Runs200, Grey, Photo, Flat16 };

const std::vector<std::uint8_t>& Picture(Kind kind) {
    static std::vector<std::uint8_t> pictures[5];
    auto& p = pictures[static_cast<int>(kind)];
    // An empty vector marks a picture not made yet. The array is static, so the returned reference
    // stays valid for the whole run.
    if (!p.empty()) {
        return p;
    }
    p.resize(std::size_t{4} * kWidth * kHeight);
    std::mt19937 random(7);
    std::vector<Colour> colours(200);
    for (Colour& c : colours) {
        c = random() & kRgbMask;
    }
    // The run state lives outside both loops, so a run carries on from the end of one row into the
    // next.
    std::size_t runLeft = 0;
    Colour run = 0;
    for (std::int32_t y = 0; y < kHeight; ++y) {
        for (std::int32_t x = 0; x < kWidth; ++x) {
            Colour c = 0;
            // Drawn for every pixel, even for kinds that ignore it. The value lies between -4 and
            // 4.
            const int noise = static_cast<int>(random() % 9) - 4;
            switch (kind) {
            case Kind::Noise200:
                c = colours[random() % 200];
                break;
            case Kind::Runs200:
                if (runLeft == 0) {
                    run = colours[random() % 200];
                    // Runs are 1 to 12 pixels long.
                    runLeft = 1 + random() % 12;
                }
                --runLeft;
                c = run;
                break;
            case Kind::Grey: {
                // The ramp reaches (3999 + 2999) * 255 / 7000 = 254 before noise, and the clamp
                // keeps the noisy value within a byte. Grey therefore has at most 256 colours.
                const int v = std::clamp((x + y) * 255 / (kWidth + kHeight) + noise, 0, 255);
                c = MakeColour(v, v, v);
                break;
            }
            case Kind::Photo:
                c = MakeColour(std::clamp(x * 255 / kWidth + noise, 0, 255),
                               std::clamp(y * 255 / kHeight + noise, 0, 255), (x ^ y) & 255);
                break;
            case Kind::Flat16:
                // Blocks of 250 x 750 pixels, sixteen across and four down, each band shifted by
                // four colours. At x = 3999, y = 750 the index is (15 + 4) % 16 = 3.
                c = colours[static_cast<std::size_t>((x / 250) + (y / 750) * 4) % 16];
                break;
            }
            std::memcpy(p.data() + 4 * (std::size_t{kWidth} * y + x), &c, 4);
        }
    }
    return p;
}

PixelRows RowsOf(const std::vector<std::uint8_t>& p) {
    return {p.data(), kWidth, kHeight, std::ptrdiff_t{4} * kWidth};
}

void Census(benchmark::State& state) {
    const auto& picture = Picture(static_cast<Kind>(state.range(0)));
    for (auto _ : state) {
        ColourCensus census(256, FourthByte::Padding);
        census.addRows(RowsOf(picture));
        benchmark::DoNotOptimize(census.count());
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

// Counting in a small hash table in place of the census's table of 2^24 bits, stopping past
// 256 as the census does.
void HashTableCensus(benchmark::State& state) {
    const auto& picture = Picture(static_cast<Kind>(state.range(0)));
    for (auto _ : state) {
        // Room for the 256 colours allowed and the one more that shows the limit is passed.
        ColourHashTable table(257);
        Colour last = 0;
        for (std::int32_t y = 0; y < kHeight && table.size() <= 256; ++y) {
            const std::uint8_t* row = picture.data() + std::size_t{4} * kWidth * y;
            for (std::int32_t x = 0; x < kWidth; ++x) {
                const Colour c = LoadColour(row + 4 * x) & kRgbMask;
                // A pixel equal to the one before it skips the table. The size test is for the
                // first pixel: last starts at 0, so a black first pixel would otherwise never be
                // added.
                if ((c != last || table.size() == 0) &&
                    table.add(c, 0) == ColourHashTable::Added::New && table.size() > 256) {
                    // Leaves this row only; the size test in the outer loop then ends the count.
                    break;
                }
                last = c;
            }
        }
        benchmark::DoNotOptimize(table.size());
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

void MapToIndices(benchmark::State& state) {
    const auto& picture = Picture(static_cast<Kind>(state.range(0)));
    ColourCensus census(256, FourthByte::Padding);
    census.addRows(RowsOf(picture));
    const auto palette = ExactPalette::make(census.colours(), 256, FourthByte::Padding);
    std::vector<std::uint8_t> indices(kWidth);
    for (auto _ : state) {
        for (std::int32_t y = 0; y < kHeight; ++y) {
            palette->mapRow(picture.data() + std::size_t{4} * kWidth * y, kWidth, indices.data());
        }
        benchmark::DoNotOptimize(indices.data());
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

// 0 noise of 200 colours, 1 runs of 200 colours, 2 grey, 3 photo-like, 4 flat 16 colours.
BENCHMARK(Census)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(HashTableCensus)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
// Kind 3 is left out because it has far more than 256 colours, while MapToIndices dereferences its
// 256-entry palette without a check.
BENCHMARK(MapToIndices)->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
