// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "AtomicFileWrite.h"
#include "BmpWriter.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>

// How a tile is written. Its name is the program's choice, so nothing that stands there is
// written through. It is not synced on its own (a sync a tile, one after another, would
// multiply a split's time), but handed to the disk at once; the split syncs its tiles together
// at the end (syncLater).
inline constexpr WriteOptions kTileWriteOptions{
    .durable = false, .startWriteback = true, .replaceNameOnly = true};

// The folder a split writes its tiles into, opened once for all of them. Each write is that of
// WriteFileAtomically with replaceNameOnly, whatever the options say; a path in another folder
// is written there.
class TileFolder {
public:
    explicit TileFolder(const std::filesystem::path& folder);
    TileFolder(const TileFolder&) = delete;
    TileFolder& operator=(const TileFolder&) = delete;
    ~TileFolder();

    bool write(const std::filesystem::path& path, std::uint64_t size, const ChunkSource& next,
               WriteFailure* failure = nullptr, const WriteOptions& options = {}) const;
    bool writeAt(const std::filesystem::path& path, std::uint64_t size,
                 const PlacedChunkSource& next, WriteFailure* failure = nullptr,
                 const WriteOptions& options = {}) const;
    // A tile of width x height pixels whose rows, bottom first, lie stride bytes apart from
    // rows, as BmpWriter writes it in the target's format (32 bits: as WritePixelRowsToFile
    // writes it, with the target's resolution); a refusal fails the write with its reason.
    bool writeRows(const std::filesystem::path& path, std::int32_t width, std::int32_t height,
                   const std::uint8_t* rows, std::size_t stride, bool withAlpha,
                   const BmpTarget& target, WriteFailure& failure,
                   const WriteOptions& options = kTileWriteOptions) const;

private:
    std::filesystem::path m_path;
    int m_fd = -1;
    int m_openError = 0;
};
