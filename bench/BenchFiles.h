// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <filesystem>

// The large files the benchmarks open, written once into a folder of their own.
struct BenchFiles {
    std::filesystem::path trueColour24; // 24 bpp, uncompressed
    std::filesystem::path indexed8;     // 8 bpp, uncompressed, 256-entry palette
    std::filesystem::path rle8;         // 8 bpp, RLE8
    std::filesystem::path indexed1;     // 1 bpp, two colours
    std::filesystem::path indexed4;     // 4 bpp, 16 colours
    std::filesystem::path rle4;         // 4 bpp, RLE4: the RLE8 picture in 16 colours
    std::filesystem::path fields565;    // 16 bpp, 5-6-5 bit fields: the 24-bpp picture
};

// Writes the files of side x side pixels into folder unless they are already there.
BenchFiles MakeBenchFiles(const std::filesystem::path& folder, std::int32_t side);

constexpr std::int32_t kBenchSide = 8000;

// The benchmarks' folder: $TAVRIO_BENCH_DIR, else build-bench/files.
const std::filesystem::path& BenchFolder();
// The kBenchSide x kBenchSide files in the benchmarks' folder, made on first use.
const BenchFiles& LargeBenchFiles();
// Reads the file once, so that it is timed from the page cache.
void WarmPageCache(const std::filesystem::path& path);
