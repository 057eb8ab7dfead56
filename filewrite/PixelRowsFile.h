// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "AtomicFileWrite.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>

// How a tile is written. Its name is the program's choice, so nothing that stands there is
// written through. It is not synced on its own (a sync a tile, one after another, would
// multiply a split's time), but handed to the disk at once; the split syncs its tiles together
// at the end (syncLater).
inline constexpr WriteOptions kTileWriteOptions{
    .durable = false, .startWriteback = true, .replaceNameOnly = true};

// Writes the 32-bpp picture of width x height whose rows, bottom first, lie stride bytes apart
// from rows, as the very file a BmpImage of those pixels (with alpha or not) writes; through a
// buffer of at most about a megabyte instead of a copy of the whole picture (a tile of a larger
// one, say).
bool WritePixelRowsToFile(const std::filesystem::path& path, std::int32_t width,
                          std::int32_t height, const std::uint8_t* rows, std::size_t stride,
                          bool withAlpha, WriteFailure& failure, const WriteOptions& options = {});
// The same as a tile in tiles' folder (or in its own, given in path).
bool WritePixelRowsToFile(const TileFolder& tiles, const std::filesystem::path& path,
                          std::int32_t width, std::int32_t height, const std::uint8_t* rows,
                          std::size_t stride, bool withAlpha, WriteFailure& failure,
                          const WriteOptions& options = kTileWriteOptions);
