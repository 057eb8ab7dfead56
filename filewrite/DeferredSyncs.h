// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

// Files written without a sync of their own (WriteOptions::syncLater), made durable together at
// the end: the data of many files at once on threads, then each folder once. It waits for these
// files alone, never for what other programs left unwritten on the same file system, as a sync
// of the whole file system would.
class DeferredSyncs {
public:
    // Notes the file of that name in folder; false when there is no memory to note it. From any
    // thread.
    bool add(const std::filesystem::path& folder, const std::string& name) noexcept;

    // A file or a folder that could not be synced, and why.
    struct Failure {
        std::filesystem::path path;
        std::error_code error;
    };

    // The threads that sync files, by default: they wait on the disk, not on a core, and the
    // more syncs it is given at once, the more of them it answers with one flush of its cache.
    static constexpr unsigned kThreads = 64;

    // Syncs the data of every file noted, on up to threads threads (fewer where descriptors are
    // short), then each folder, and forgets them; what failed. A file removed since is left out.
    std::vector<Failure> syncAll(unsigned threads = kThreads);

private:
    std::mutex m_lock;
    std::map<std::filesystem::path, std::size_t> m_folderIndex;
    std::vector<std::filesystem::path> m_folders;
    std::vector<std::pair<std::size_t, std::string>> m_files; // the folder's index, the name
};
