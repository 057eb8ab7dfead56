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
// Whether Pillow (python3-pil) and ImageMagick are installed where the tests look for them.
bool PeersPresent();
