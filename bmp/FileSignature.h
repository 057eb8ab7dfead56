// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Why a refused file is not a BMP file, from its first bytes: "not a BMP file: it starts like a
// PNG image" for a kind of file people mistake for one (PNG, JPEG, GIF, TIFF, WebP, the OS/2
// bitmap arrays, icons and pointers), "not a BMP file" for anything else that does not start
// with "BM", and nothing for a file that does. Reads at most the first 12 of size bytes.
std::string NotABmpReason(const std::uint8_t* bytes, std::size_t size);
