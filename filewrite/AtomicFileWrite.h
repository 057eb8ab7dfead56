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

class DeferredSyncs;

// How durable a write must be when it returns.
struct WriteOptions {
    // Sync the new data before it takes the name, and the folder after, so that a power loss
    // leaves the old file or the new one. Off for files that can be made again (tiles) and for
    // many files written together, which are synced at the end through syncLater.
    bool durable = true;
    // Hand the data to the disk as it is written (a megabyte or more at a time, and the rest at
    // the end), so that the device works while the rest is made and a later sync has less to
    // wait for. Implied by durable.
    bool startWriteback = false;
    // The name is the program's choice, not the user's (a tile's): whatever stands there is
    // never written through or followed. A file or a symbolic link there is replaced by the new
    // file, whatever its links and owner; anything else is left and the write fails.
    bool replaceNameOnly = false;
    // Look at the name before writing, and leave alone a file that takes it while the write
    // runs: the user was asked only about what stood there when the save began. Off, only a name
    // still taken when the data is complete is looked at, and replaced as it would have been at
    // the start; that spares many writes into one folder at once from waiting on each other's
    // looks (a batch on the command line, which asks nothing).
    bool checksNameFirst = true;
    // When not durable: told of each file written, to be synced with the others at the end.
    DeferredSyncs* syncLater = nullptr;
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
// An existing file must open for writing, through its symbolic link if it is one: a file that
// cannot be opened so (read-only, say) is refused, as is a dangling link. The new data goes to
// an unnamed file in the real file's own folder, private until it is complete, then given the
// target's permission bits (setuid and setgid never) and renamed over the target; a temporary
// name exists just for the instant before the rename. A target with several hard links, or whose
// owner or group cannot be kept, is instead overwritten in place after the data is complete and
// synced in a temporary file beside it, so that its links and owner stay: its new size is
// reserved first, so that a full disk leaves it as it was, but a crash during the copy leaves it
// torn, with the complete new data in the temporary. A new file gets the usual permissions of a
// new file. Where the file system has no unnamed files, the temporary has a name from the start.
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

// Chunks that follow each other from the file's start, each with its place.
PlacedChunkSource InFileOrder(const ChunkSource& next);

// The write of a file of the program's naming (replaceNameOnly, whatever the options say) into
// a folder already open as folder, which folderPath names: many files of one folder (tiles) are
// written so without opening it for each.
bool WriteFileInFolder(int folder, const std::filesystem::path& folderPath, const std::string& name,
                       std::uint64_t size, const PlacedChunkSource& next,
                       WriteFailure* failure = nullptr, const WriteOptions& options = {});

// For tests: told of every sync a write makes, "data" or "folder", in order.
// Calls may come from several threads at once.
void SetSyncObserver(std::function<void(const char* what)> observer);

// Tells the observer of a sync made for a write.
void NoteSync(const char* what);
