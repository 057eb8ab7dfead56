#pragma once

#include <cstdint>
#include <filesystem>

// The large files the benchmarks open, written once into a folder of their own.
struct BenchFiles {
    std::filesystem::path trueColour24; // 24 bpp, uncompressed
    std::filesystem::path indexed8;     // 8 bpp, uncompressed, 256-entry palette
    std::filesystem::path rle8;         // 8 bpp, RLE8
};

// Writes the three files of side x side pixels into folder unless they are already there.
BenchFiles MakeBenchFiles(const std::filesystem::path& folder, std::int32_t side);
