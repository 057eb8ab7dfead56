// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "BmpBuilder.h"
#include "BmpFormat.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The pictures tavrio-cli's BMP formats are tried on, each a file made here: 2, 16, 200 and
// thousands of colours, true colour with and without alpha, and palette files whose tables hold
// their colours in an order of their own (with unused entries where there is room).
struct SourcePicture {
    std::string name;
    int colours = 0;
    bool alpha = false;
    std::vector<std::uint32_t> table; // a palette file's entries, 0x00RRGGBB; empty: true colour
    std::int32_t xPelsPerMeter = 0;
    std::int32_t yPelsPerMeter = 0;
    Bytes file;
    std::vector<std::uint32_t> rgba; // 0xAARRGGBB, top row first; A 255 without alpha
};

constexpr std::int32_t kSourceWidth = 97;
constexpr std::int32_t kSourceHeight = 61;

std::vector<SourcePicture> SourcePictures();

// What a file reads back as in Tavrio's reader: 0xAARRGGBB, top row first, A 255 for a picture
// without alpha; empty when it is refused.
std::vector<std::uint32_t> TavrioReading(const std::filesystem::path& bmp);

// A file tavrio-cli wrote, and what the peers must read from it.
struct WrittenFile {
    std::string name;
    std::filesystem::path path;
    const SourcePicture* source = nullptr;
    BmpFormat format = BmpFormat::Bits32;
    bool quantized = false;              // --quantize was given: the colours do not fit
    int status = -1;                     // tavrio-cli's exit status
    std::string err;                     // and its standard error
    std::vector<std::uint32_t> expected; // as Tavrio reads it back
    int tolerance = 0;                   // of each channel, for the peers' widening of 16 bits
};

// The pixels as bytes: red, green, blue, alpha.
Bytes RgbaBytes(const std::vector<std::uint32_t>& pixels);

// tavrio-cli with the arguments (quoted for the shell) in folder; its exit status, and its
// standard error in err.
int RunTavrio(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
              std::string* err = nullptr);

// Each source written by `tavrio-cli convert` in each format (with --quantize where its colours
// do not fit), into folder: name "<source>-<format>.bmp"; the sources stay there as
// "<source>.bmp". The sources must outlive what is given.
std::vector<WrittenFile> EveryFormatOfEverySource(const std::filesystem::path& folder,
                                                  const std::vector<SourcePicture>& sources);
