// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "DecodedRows.h"

#include <cstdint>
#include <span>
#include <string>

// Decodes the PNG stream of a BMP file (compression 5, see LocateEmbeddedStream) into target,
// whose row 0 is the picture's top (a PNG stream is stored from the top whatever the BMP header
// says). The stream's size must be the target's. Every kind of PNG comes out as 8-bit blue,
// green, red and alpha: palettes and grey expanded, transparency kept as alpha, 16-bit channels
// rounded to 8, interlaced streams put together. Gives the refusal, empty when the picture was
// decoded: a stream that is not PNG, is broken, needs more bytes than it has or is of another
// size. What follows the last row's data (the end chunk included) is not read.
std::string DecodeEmbeddedPng(std::span<const std::uint8_t> stream, const DecodedRows& target);
