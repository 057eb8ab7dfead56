// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "FileIdentity.h"

#include "FolderPath.h"

#include <cerrno>
#include <sys/stat.h>

namespace fs = std::filesystem;

// Takes a snapshot of a file's metadata and later judges by it whether a save would overwrite
// content that changed in the meantime. No file content is read; stat follows symbolic links, so
// the snapshot describes the link's target.
FileIdentity IdentityOf(const fs::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        const bool missing = errno == ENOENT || errno == ENOTDIR;
        return {.presence =
                    missing ? FileIdentity::Presence::Missing : FileIdentity::Presence::Unreadable};
    }
    return {.presence = FileIdentity::Presence::Present,
            .device = static_cast<std::uint64_t>(status.st_dev),
            .inode = static_cast<std::uint64_t>(status.st_ino),
            .size = static_cast<std::uint64_t>(status.st_size),
            .modifiedSeconds = static_cast<std::int64_t>(status.st_mtim.tv_sec),
            .modifiedNanoseconds = static_cast<std::int64_t>(status.st_mtim.tv_nsec)};
}

bool ReplacesChangedFile(const fs::path& target, const fs::path& knownPath,
                         const FileIdentity& known) {
    if (knownPath.empty()) {
        return false;
    }
    const FileIdentity now = IdentityOf(target);
    if (now.presence != FileIdentity::Presence::Present || now == known) {
        return false;
    }
    // Catches a file swapped for another under the same name, where the inode differs. The
    // comparison is textual: /a/./b.bmp equals /a/b.bmp.
    const bool samePath =
        AbsolutePath(target).lexically_normal() == AbsolutePath(knownPath).lexically_normal();
    // Catches a hard or symbolic link to the known file. Unless known was Present, its device and
    // inode are only default zeros.
    const bool sameFile = known.presence == FileIdentity::Presence::Present &&
                          now.device == known.device && now.inode == known.inode;
    return samePath || sameFile;
}
