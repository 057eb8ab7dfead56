// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "FileLayout.h"
#include "HeaderFields.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// What a picture's file says of itself in its headers and colour table, read from its first
// bytes alone, without its pixels: for the inspector and the pixel pane.
struct FileHeaders {
    bool accepted = false; // its headers are those of a BMP file that the reader takes
    std::string refusal;   // else why not, as the reader says it
    FileLayout layout;
    std::vector<HeaderField> fields;    // those of info --json, then the headers' further ones
    std::vector<std::uint32_t> palette; // the entries the file holds, as 0x00RRGGBB
};

FileHeaders ReadFileHeaders(const std::filesystem::path& path);
