// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "DecodeFixtures.h"

#include <cstdint>
#include <string>
#include <vector>

// Whole BMP files of every form the reader decodes whole, made from the decoders' fixtures, each
// with the picture it must show.
struct DecodedFormFile {
    std::string name;
    Bytes file;
    std::int32_t width = 0;
    std::int32_t height = 0;
    ColourAt expected;       // 0xAARRGGBB, y counted from the top; alpha 0xFF where opaque
    bool hasAlpha = false;   // some pixel is not opaque
    int tolerance = 1;       // levels each channel may differ by (lossy or rounded forms)
    std::string compression; // info --json's compression_name
    std::string profile = "none";
};

std::vector<DecodedFormFile> DecodedFormFiles();

// A 24-bit picture with a V5 header whose embedded profile (appended after the pixels) is given.
Bytes WithEmbeddedProfile(std::int32_t width, std::int32_t height, const ColourAt& colour,
                          const Bytes& profile);
// The same with a linked profile: a file name the reader must never open.
Bytes WithLinkedProfile(std::int32_t width, std::int32_t height, const ColourAt& colour,
                        const std::string& linkedName);
