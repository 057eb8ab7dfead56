// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "BmpFormat.h"

#include <optional>
#include <string>

// How tavrio-cli writes a BMP file: --bmp-format and --quantize.
struct BmpWriteSettings {
    // The format by name; nothing for `same`, the format of the file the picture came from.
    std::optional<BmpFormat> format = BmpFormat::Bits32;
    // Colours that do not fit a palette format are reduced to it, not refused.
    bool quantize = false;

    // 32 bits, written as saving has always written a picture.
    bool isDefault() const { return format == BmpFormat::Bits32; }
};

// The settings with the format --bmp-format names (a BmpFormatName or "same"); nothing for
// another name.
std::optional<BmpWriteSettings> BmpFormatSetting(const std::string& name,
                                                 BmpWriteSettings settings);

// "32, 24, 16, 16-565, 8, 8-rle, 4, 4-rle, 1 or same", for a usage error.
std::string BmpFormatNames();
