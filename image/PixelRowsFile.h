// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "AtomicFileWrite.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>

// Writes the 32-bpp picture of width x height whose rows, bottom first, lie stride bytes apart
// from rows, as the very file a CBmpImage of those pixels writes; through a buffer of at most
// about a megabyte instead of a copy of the whole picture (a tile of a larger one, say).
bool WritePixelRowsToFile(const std::filesystem::path& path, std::int32_t width,
                          std::int32_t height, const std::uint8_t* rows, std::size_t stride,
                          WriteFailure& failure, const WriteOptions& options = {});
