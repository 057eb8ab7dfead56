// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "AtomicFileWrite.h"

#include <filesystem>
#include <string>

class BmpImage;

// The picture as a PNG file, losslessly: 8 bits a channel, top row first, RGB, or RGBA with
// each pixel's fourth byte as its alpha when withAlpha. Written whole or not at all, as a BMP
// save is (see WriteFileAtomically).
bool WritePngFile(const BmpImage& image, bool withAlpha, const std::filesystem::path& path,
                  WriteFailure& failure, const WriteOptions& options = {});
// The same bytes to an open descriptor (standard output, a pipe), with no temporary and no sync.
bool WritePngTo(const BmpImage& image, bool withAlpha, int fd, WriteFailure& failure);
// What those functions write, described as a BMP file's description is: "[640x480 | 32bpp | PNG]".
std::string PngDescription(const BmpImage& image, bool withAlpha);
