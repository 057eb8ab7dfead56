// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "BmpBuilder.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// What other programs read from a BMP file, for checking what the row writers make: the
// pixels as 0x00RRGGBB, top row first, or empty when the program refused the file or is not
// there.
std::vector<std::uint32_t> PillowReading(const std::filesystem::path& bmp);
std::vector<std::uint32_t> ImageMagickReading(const std::filesystem::path& bmp);
// The same for many files, each program run once for all of them: a reading for each file, empty
// where it was refused.
std::vector<std::vector<std::uint32_t>>
PillowReadings(const std::vector<std::filesystem::path>& bmps);
std::vector<std::vector<std::uint32_t>>
ImageMagickReadings(const std::vector<std::filesystem::path>& bmps);
// Whether Pillow (python3-pil) and ImageMagick are installed where the tests look for them.
bool PeersPresent();
