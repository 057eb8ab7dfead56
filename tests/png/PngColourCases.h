// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "BmpBuilder.h"
#include "PngPictures.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A BMP file and the PNG colour type its content asks for.
struct PngColourCase {
    std::string name;
    Bytes file;
    PngColourType type = PngColourType::Rgb;
    int bitDepth = 8;
    // The PNG's PLTE, as 0x00RRGGBB, where the case says what it must be (the file's table in
    // its order, say), and how long its tRNS is (0: none).
    std::optional<std::vector<std::uint32_t>> palette = std::nullopt;
    std::size_t transparencyEntries = 0;
    unsigned peers = kEveryPeer;
};

// The table the colour type tests write and read back: 2, 3, 16, 200 and thousands of colours from
// palette and true-colour files, grey, alpha (translucent, all 255, all 0), transparent pixels
// over one hidden colour and over several, 1 x 1, 1 x 100000 and 100000 x 1.
std::vector<PngColourCase> PngColourCases();

// What a PNG of the case's picture decodes to, as the reader takes the file: a picture of
// red, green, blue and alpha for PeerVerdict.
PngPicture ExpectedPicture(const PngColourCase& colourCase);

// The PNG of the case as the window's save writes it: the picture read whole, in memory.
std::vector<std::uint8_t> PngOfPicture(const PngColourCase& colourCase,
                                       const PngWriteSettings& settings = {});
