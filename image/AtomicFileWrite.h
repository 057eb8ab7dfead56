// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <system_error>

// How durable a write must be when it returns.
struct WriteOptions {
    // Sync the new data before it takes the name, and the folder after, so that a power loss
    // leaves the old file or the new one. Off for files that can be made again (tiles): the
    // caller may sync their whole file system once at the end.
    bool durable = true;
    // Hand each chunk to the disk as soon as it is written, so that the device works while the
    // rest is made and a later sync has less to wait for. Implied by durable.
    bool startWriteback = false;
    // The name is the program's choice, not the user's (a tile's): whatever stands there is
    // never written through or followed. A file or a symbolic link there is replaced by the new
    // file, whatever its links and owner; anything else is left and the write fails.
    bool replaceNameOnly = false;
};

// Why a write failed.
struct WriteFailure {
    std::error_code error;
    std::string reason;             // for people, when the error alone would mislead; else empty
    std::filesystem::path keptCopy; // not empty: the complete new data was left in this file

    // Why, for people: the reason, else the system's message for the error.
    std::string describe() const { return reason.empty() ? error.message() : reason; }
};

// Writes size bytes as the whole content of the file at path, or leaves it as it was.
//
// An existing file is first opened for writing, through its symbolic link if it is one: a file
// that cannot be opened so (read-only, say) is refused, as is a dangling link. The new data goes
// to an unnamed file in the real file's own folder, with the target's permission bits (setuid
// and setgid never) or 0600 from the start, and is renamed over the target only when complete;
// a temporary name exists just for the instant before the rename. A target with several hard
// links, or whose owner or group cannot be kept, is instead overwritten in place after the data
// is complete and synced in a temporary file beside it, so that its links and owner stay: its
// new size is reserved first, so that a full disk leaves it as it was, but a crash during the
// copy leaves it torn, with the complete new data in the temporary. A new file gets the usual
// permissions of a new file.
bool WriteFileAtomically(const std::filesystem::path& path, const std::uint8_t* bytes,
                         std::size_t size, WriteFailure* failure = nullptr,
                         const WriteOptions& options = {});

// The bytes of a file to write, a chunk at a time: each call gives the next chunk, valid until
// the next call; an empty one when the data cannot be had, which fails the write.
using ChunkSource = std::function<std::span<const std::uint8_t>()>;

// The same for size bytes that come from next, each written once; the old file stays whole
// when the source fails part way.
bool WriteFileAtomically(const std::filesystem::path& path, std::uint64_t size,
                         const ChunkSource& next, WriteFailure* failure = nullptr,
                         const WriteOptions& options = {});

// The bytes of a file whose size shows only at their end (compressed as they are made): each
// call gives the next chunk, valid until the next call, and an empty one after the last; nothing
// when the data cannot be had, which fails the write.
using StreamedChunkSource = std::function<std::optional<std::span<const std::uint8_t>>()>;

// The same for bytes that come from such a source.
bool WriteStreamedFileAtomically(const std::filesystem::path& path, const StreamedChunkSource& next,
                                 WriteFailure* failure = nullptr, const WriteOptions& options = {});

// A chunk of a file to write, and where in the file it goes.
struct PlacedChunk {
    std::uint64_t offset = 0;
    std::span<const std::uint8_t> bytes;
};
using PlacedChunkSource = std::function<PlacedChunk()>;

// The same for size bytes whose chunks come in any order, each with its place: together they
// cover the file once (a picture whose rows are made in the other order than stored, say).
bool WriteFileAtomicallyAt(const std::filesystem::path& path, std::uint64_t size,
                           const PlacedChunkSource& next, WriteFailure* failure = nullptr,
                           const WriteOptions& options = {});

// A folder that many files of the program's naming (tiles) are written into, opened once for
// all of them. Each write is that of WriteFileAtomically with replaceNameOnly, whatever the
// options say; a path in another folder is written there.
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

private:
    std::filesystem::path m_path;
    int m_fd = -1;
    int m_openError = 0;
};

// Makes durable everything written to the file system that holds folder.
bool SyncFileSystemOf(const std::filesystem::path& folder);

// For tests: told of every sync a write makes, "data", "folder" or "file system", in order.
// Calls may come from several threads at once.
void SetSyncObserver(std::function<void(const char* what)> observer);
