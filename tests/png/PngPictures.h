// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "PngWriter.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Which of the peers read a picture: each has a limit below the format's own.
enum PngPeer : unsigned {
    kPillow = 1,
    kMagick = 2, // ImageMagick: its Debian policy takes sides up to 16,000 pixels
    kPixbuf = 4, // gdk-pixbuf, and Qt: libpng's default limit, 1,000,000 pixels a side
    kQt = 8,
    kEveryPeer = kPillow | kMagick | kPixbuf | kQt,
};

// A picture to write, and what it must decode to.
struct PngPicture {
    std::string name;
    PngLayout layout;
    // The writer's rows, top first: 4 bytes a pixel (blue, green, red, alpha or anything), or
    // one index a pixel for a palette.
    std::vector<std::uint8_t> rows;
    unsigned peers = kEveryPeer;

    std::size_t inputRowBytes() const;
    // Red, green, blue, alpha of each pixel, top row first, as a reader gives them.
    std::vector<std::uint8_t> expectedRgba() const;
};

// The table the tests write and read back: 2, 4, 16, 200 and thousands of colours, grey, alpha,
// noise that deflate stores, and the extreme shapes.
std::vector<PngPicture> PngPictures();

// The picture as a PNG, its rows given rowsAtATime at a time; the file's bytes, empty when the
// writer failed (and why, in failure).
std::vector<std::uint8_t> WritePng(const PngPicture& picture, const PngWriteSettings& settings,
                                   std::int64_t rowsAtATime, std::string* failure = nullptr);

// A photo-like picture of 4-byte pixels (gradients with noise), and a screenshot-like one
// (flat areas and text-like strokes), each top row first.
std::vector<std::uint8_t> PhotoPixels(std::int32_t width, std::int32_t height);
std::vector<std::uint8_t> ScreenPixels(std::int32_t width, std::int32_t height);
