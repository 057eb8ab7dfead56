// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <filesystem>

// What tells a file apart from itself as it was, without reading it: another file put in its
// place has another inode, a file written again another size or time of modification.
struct FileIdentity {
    enum class Presence {
        Missing,    // nothing by that name
        Present,    // a file, through its symbolic link if it is one
        Unreadable, // it cannot be told (a folder on the way that may not be searched, say)
    };
    Presence presence = Presence::Missing;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The identity of what path names now.
FileIdentity IdentityOf(const std::filesystem::path& path);

// Whether writing target would replace, changed since, the file that was known as known at
// knownPath: target names that path, or the same file through another name, and it is not as
// known. Nothing there is nothing to replace.
bool ReplacesChangedFile(const std::filesystem::path& target,
                         const std::filesystem::path& knownPath, const FileIdentity& known);
