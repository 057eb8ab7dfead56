// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "DecodedRows.h"

#include <cstdint>
#include <span>
#include <string>

// Decodes the JPEG stream of a BMP file (compression 4, see LocateEmbeddedStream) into target,
// whose row 0 is the picture's top (a JPEG stream is stored from the top whatever the BMP header
// says). The stream's size must be the target's; every pixel comes out opaque. Gives the
// refusal, empty when the picture was decoded: a stream that is not JPEG, is broken, needs more
// bytes than it has, is of another size, or is CMYK. The stream is read no further than its
// bytes, and nothing of the decoder is left behind, whatever the stream holds.
std::string DecodeEmbeddedJpeg(std::span<const std::uint8_t> stream, const DecodedRows& target);
