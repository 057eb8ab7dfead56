// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <span>
#include <string>

// A JPEG or PNG stream inside a BMP file (compression 4 or 5 with a header of 40 bytes or more):
// from the pixel offset on, as long as the header's image size says. A size of 0, which some
// writers leave, runs to the file's end.
struct EmbeddedStream {
    std::span<const std::uint8_t> bytes;
    std::string refusal; // empty when the stream lies inside the file
};

// kind names the stream in the refusal ("JPEG", "PNG").
EmbeddedStream LocateEmbeddedStream(std::span<const std::uint8_t> file, std::uint64_t offset,
                                    std::uint64_t declaredSize, const char* kind);
