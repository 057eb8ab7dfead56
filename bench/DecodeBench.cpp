// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Times the decoders of bmp/decode on 2000 x 2000 pictures held in memory, in bytes of 32-bit
// pixels written a second; the program's own RLE8 reader on a stream of the same steps beside
// RLE24's.
#include "BmpBuilder.h"
#include "BmpFixtures.h"
#include "ColourProfile.h"
#include "DecodeFixtures.h"
#include "EmbeddedJpegDecoder.h"
#include "EmbeddedPngDecoder.h"
#include "Huffman1DDecoder.h"
#include "Rgba64Converter.h"
#include "Rle24Decoder.h"

#include <benchmark/benchmark.h>
#include <random>

namespace {

// Each benchmark prepares its input before the timed loop, from a fixed seed or a formula over the
// coordinates, so that passes and runs work on the same data. The loop then holds the decoding
// alone, with its result handed to the benchmark library so that the work cannot be optimised
// away. SetPixelBytes closes each one, turning the number of passes into a rate on one common
// scale.
constexpr std::int32_t kSide = 2000;
// 16,000,000 bytes; starting from a size_t keeps the whole product in that type.
constexpr std::size_t kPixelBytes = std::size_t{4} * kSide * kSide;

void SetPixelBytes(benchmark::State& state) {
    // Called after the loop, when the number of passes is final. It counts the picture at four
    // bytes a pixel, whatever the size of the stream or of the buffer decoded into.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kPixelBytes));
}

// A photograph-like picture: smooth colours with some noise.
std::uint32_t Photo(std::int32_t x, std::int32_t y) {
    // Noise of 0 to 16 that depends on the position alone. The sum stays below 226 million for
    // this side, well within 32 bits. In red and green it can wrap: at x = 1999, 249 + 16 = 265
    // becomes 9.
    const auto n = static_cast<std::uint32_t>((x * 7919 + y * 104729) % 17);
    return 0xFF000000u | ((x / 8 + n) & 0xFF) << 16 | ((y / 8 + n) & 0xFF) << 8 |
           (((x + y) / 16) & 0xFF);
}

void Huffman1D(benchmark::State& state) {
    // Text-like rows: short runs of both colours, and a blank row now and then.
    std::mt19937 random(1);
    std::vector<std::vector<std::int32_t>> rows;
    for (std::int32_t y = 0; y < kSide; ++y) {
        std::vector<std::int32_t> runs;
        std::int32_t used = 0;
        while (used < kSide) {
            // Cut to what is left, so that the runs of a row add up to exactly kSide. In every
            // tenth row a first draw of 2000 or more, about one in three, fills the row with a
            // single run.
            const std::int32_t run = std::min(
                kSide - used,
                std::uniform_int_distribution<std::int32_t>(1, y % 10 == 0 ? 3000 : 40)(random));
            runs.push_back(run);
            used += run;
        }
        rows.push_back(runs);
    }
    const Bytes stream = EncodeFax(rows);
    Bytes row(Huffman1DDecoder::rowBytes(kSide));
    for (auto _ : state) {
        // Decoding uses the decoder up, so each pass starts a new one, and its construction is
        // timed too.
        Huffman1DDecoder decoder(stream, kSide, kSide);
        while (decoder.decodeRow(row)) {
            benchmark::DoNotOptimize(row.data());
        }
    }
    SetPixelBytes(state);
}
BENCHMARK(Huffman1D)->Unit(benchmark::kMillisecond);

// The same steps as RLE8 over a palette and as RLE24 over its colours: runs of 1 to 12, absolute
// runs of 3 to 30, an end of line after each row.
struct RunLengthStreams {
    Bytes rle8, rle24;
};

RunLengthStreams MakeRunLengthStreams() {
    std::mt19937 random(2);
    RunLengthStreams s;
    // Index 2 gives 0x02060E, stored below as 0E 06 02, lowest byte first.
    // Rle8ReaderOfTheSameSteps fills its palette by the same formula, so both streams describe the
    // same colours.
    const auto colour = [](int i) { return static_cast<std::uint32_t>(i * 0x010307); };
    const auto pushColour = [&](int i) {
        const std::uint32_t c = colour(i);
        s.rle24.insert(s.rle24.end(),
                       {static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(c >> 8),
                        static_cast<std::uint8_t>(c >> 16)});
    };
    for (std::int32_t y = 0; y < kSide; ++y) {
        std::int32_t x = 0;
        while (x < kSide) {
            // Two steps in three are encoded runs. Each step is drawn once and written to both
            // streams, which keeps them in step.
            if (random() % 3 != 0) {
                const int count = std::min<int>(kSide - x, 1 + static_cast<int>(random() % 12));
                const int index = 1 + static_cast<int>(random() % 255);
                s.rle8.insert(s.rle8.end(),
                              {static_cast<std::uint8_t>(count), static_cast<std::uint8_t>(index)});
                s.rle24.push_back(static_cast<std::uint8_t>(count));
                pushColour(index);
                x += count;
            } else {
                const int count = std::min<int>(kSide - x, 3 + static_cast<int>(random() % 28));
                // After a zero byte, the counts 0, 1 and 2 mean end of line, end of bitmap and a
                // move, so an absolute run needs at least three pixels. With x at 1998 only two
                // are left: the row stops short, and its end of line follows.
                if (count < 3) {
                    x = kSide;
                    break;
                }
                s.rle8.insert(s.rle8.end(), {0, static_cast<std::uint8_t>(count)});
                s.rle24.insert(s.rle24.end(), {0, static_cast<std::uint8_t>(count)});
                for (int i = 0; i < count; ++i) {
                    const int index = 1 + static_cast<int>(random() % 255);
                    s.rle8.push_back(static_cast<std::uint8_t>(index));
                    pushColour(index);
                }
                // Absolute runs are padded to an even length. Testing the whole stream is enough,
                // since everything else adds an even number of bytes: 2 or 4 for an encoded run, 2
                // for a marker. A run of 5 takes 5 + 1 bytes in RLE8 and 15 + 1 in RLE24.
                if (s.rle8.size() % 2 != 0) {
                    s.rle8.push_back(0);
                }
                if (s.rle24.size() % 2 != 0) {
                    s.rle24.push_back(0);
                }
                x += count;
            }
        }
        s.rle8.insert(s.rle8.end(), {0, 0});
        s.rle24.insert(s.rle24.end(), {0, 0});
    }
    // The end of the bitmap, after the last row's own end of line.
    s.rle8.insert(s.rle8.end(), {0, 1});
    s.rle24.insert(s.rle24.end(), {0, 1});
    return s;
}

void Rle24(benchmark::State& state) {
    const Bytes stream = MakeRunLengthStreams().rle24;
    Bytes block(kPixelBytes);
    for (auto _ : state) {
        benchmark::DoNotOptimize(DecodeRle24(stream, PixelRows::packed(block, kSide, kSide)).cut);
    }
    SetPixelBytes(state);
}
BENCHMARK(Rle24)->Unit(benchmark::kMillisecond);

// The program's own reader, file bytes in memory to its image.
void Rle8ReaderOfTheSameSteps(benchmark::State& state) {
    BmpLayout layout = Rle8Layout(kSide, kSide, MakeRunLengthStreams().rle8);
    // Replaces the layout's palette with the colours that the RLE24 stream spells out.
    layout.palette.clear();
    for (int i = 0; i < 256; ++i) {
        layout.palette.push_back(static_cast<std::uint32_t>(i * 0x010307));
    }
    const Bytes file = BuildBmp(layout);
    for (auto _ : state) {
        // Each pass parses the file and makes a new image, whereas Rle24 writes into one block
        // used again, so the two figures do not cover quite the same work.
        const BmpImage image = LoadBytes(file);
        benchmark::DoNotOptimize(image.hasImage());
    }
    SetPixelBytes(state);
}
BENCHMARK(Rle8ReaderOfTheSameSteps)->Unit(benchmark::kMillisecond);

void Rgba64(benchmark::State& state) {
    // Eight bytes a pixel, 32,000,000 in all; the rate still counts the 16,000,000 written.
    Bytes data(8 * static_cast<std::size_t>(kSide) * kSide);
    std::mt19937 random(3);
    for (auto& b : data) {
        b = static_cast<std::uint8_t>(random());
    }
    Bytes block(kPixelBytes);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            ConvertRgba64(data, PixelRows::packed(block, kSide, kSide)).completeRows);
    }
    SetPixelBytes(state);
}
BENCHMARK(Rgba64)->Unit(benchmark::kMillisecond);

// An embedded stream decoded into the picture again and again.
template <class Decode>
void EmbeddedStream(benchmark::State& state, const Bytes& stream, Decode decode) {
    Bytes block(kPixelBytes);
    for (auto _ : state) {
        benchmark::DoNotOptimize(decode(stream, PixelRows::packed(block, kSide, kSide)));
    }
    SetPixelBytes(state);
    // The rate counts pixels written, so the compressed size is reported beside it.
    state.counters["stream_bytes"] = static_cast<double>(stream.size());
}

void EmbeddedJpeg(benchmark::State& state) {
    EmbeddedStream(state, MakeJpeg(kSide, kSide, Photo, JpegKind::Colour), DecodeEmbeddedJpeg);
}
BENCHMARK(EmbeddedJpeg)->Unit(benchmark::kMillisecond);

void EmbeddedPng(benchmark::State& state) {
    EmbeddedStream(state, MakePng(kSide, kSide, Photo, PngKind::Rgba), DecodeEmbeddedPng);
}
BENCHMARK(EmbeddedPng)->Unit(benchmark::kMillisecond);

void ColourProfileOnTheWholePicture(benchmark::State& state) {
    const ColourProfile profile(RedGreenSwappedProfile());
    Bytes block(kPixelBytes);
    std::mt19937 random(4);
    for (auto& b : block) {
        b = static_cast<std::uint8_t>(random());
    }
    for (auto _ : state) {
        // Works in place, each pass on the colours the last one left; restoring the block would
        // add a copy to the time.
        profile.apply(PixelRows::packed(block, kSide, kSide));
        // There is no result to hand over, so this makes the writes to the block count as used.
        benchmark::ClobberMemory();
    }
    SetPixelBytes(state);
}
BENCHMARK(ColourProfileOnTheWholePicture)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
