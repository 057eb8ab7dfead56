// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "AtomicFileWrite.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>

// Writes the 32-bpp picture of width x height whose rows, bottom first, lie stride bytes apart
// from rows, as the very file a BmpImage of those pixels (with alpha or not) writes; through a
// buffer of at most about a megabyte instead of a copy of the whole picture (a tile of a larger
// one, say).
bool WritePixelRowsToFile(const std::filesystem::path& path, std::int32_t width,
                          std::int32_t height, const std::uint8_t* rows, std::size_t stride,
                          bool withAlpha, WriteFailure& failure, const WriteOptions& options = {});
// The bytes of that file, handed to write with their size, a band of rows at a time: for a
// writer of another kind (a tile into its folder). False when there are no pixels or write fails.
using PixelRowsWrite = std::function<bool(std::uint64_t size, const ChunkSource& next)>;
bool WritePixelRows(std::int32_t width, std::int32_t height, const std::uint8_t* rows,
                    std::size_t stride, bool withAlpha, WriteFailure& failure,
                    const PixelRowsWrite& write);
