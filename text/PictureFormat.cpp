// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "PictureFormat.h"

#include <algorithm>
#include <filesystem>

namespace {

// Chooses a PictureFormat from a file name or a format word, and gives the extension for a format.
// FormatForName and FormatNamed both pass their text through Lowered before comparing, so the
// literals and the table of extensions must be in lower case.
std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        // Only A to Z change, whatever the locale, so the bytes of UTF-8 characters stay as they
        // are.
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return text;
}

// Extensions of picture formats that people may expect a converter to write.
constexpr const char* kOtherPictureExtensions[] = {
    ".jpg",  ".jpeg", ".jpe", ".jfif", ".gif", ".tif", ".tiff", ".webp", ".avif", ".heic",
    ".heif", ".jxl",  ".jp2", ".ico",  ".cur", ".tga", ".ppm",  ".pgm",  ".pbm",  ".pnm",
    ".pam",  ".qoi",  ".exr", ".hdr",  ".psd", ".xcf", ".svg",  ".dds",  ".pcx",  ".xpm"};

} // namespace

std::optional<PictureFormat> FormatForName(const std::string& name) {
    // Only the part from the last dot counts: "a.png.jpg" gives ".jpg", and a file called just
    // ".png" has no extension, so it ends as BMP.
    const std::string extension = Lowered(std::filesystem::path(name).extension().string());
    if (extension == ".png") {
        return PictureFormat::Png;
    }
    for (const char* other : kOtherPictureExtensions) {
        if (extension == other) {
            return std::nullopt;
        }
    }
    return PictureFormat::Bmp;
}

std::optional<PictureFormat> FormatNamed(const std::string& text) {
    const std::string lowered = Lowered(text);
    if (lowered == "bmp") {
        return PictureFormat::Bmp;
    }
    if (lowered == "png") {
        return PictureFormat::Png;
    }
    return std::nullopt;
}

std::string ExtensionOf(PictureFormat format) {
    return format == PictureFormat::Png ? ".png" : ".bmp";
}
