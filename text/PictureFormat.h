// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>

enum class PictureFormat { Bmp, Png };

// What can be written, for messages.
inline constexpr const char* kWrittenFormats = "BMP, and PNG for a name ending in .png";

// The format a file's name asks for: PNG for .png in any letter case, BMP for other names;
// nothing for the extension of another picture format (.jpg, .gif, .tif, .webp, ...), which
// cannot be written.
std::optional<PictureFormat> FormatForName(const std::string& name);
// "bmp" or "png", in any letter case.
std::optional<PictureFormat> FormatNamed(const std::string& text);
// ".bmp" or ".png".
std::string ExtensionOf(PictureFormat format);
