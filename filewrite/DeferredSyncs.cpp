// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "DeferredSyncs.h"

#include "AtomicFileWrite.h"
#include "FreeDescriptors.h"
#include "OnThreads.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <new>
#include <unistd.h>

// Collects files by folder, then flushes them in one pass. add() stores each folder once and each
// file as that folder's index plus a name. syncAll() takes both lists over, opens the folders,
// lets threads flush file data relative to them, and flushes the folders once the threads are
// done. The lock covers only the lists, so the disk work runs without it, and an add() made after
// the lists are taken counts toward the next syncAll().
bool DeferredSyncs::add(const std::filesystem::path& folder, const std::string& name) noexcept {
    try {
        const std::lock_guard lock(m_lock);
        const auto [at, added] = m_folderIndex.try_emplace(folder, m_folders.size());
        if (added) {
            try {
                m_folders.push_back(folder);
            } catch (const std::bad_alloc&) {
                // Otherwise the map would keep an index one past the end of m_folders, and a later
                // file of this folder would be noted under it.
                m_folderIndex.erase(at);
                return false;
            }
        }
        m_files.emplace_back(at->second, name);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

std::vector<DeferredSyncs::Failure> DeferredSyncs::syncAll(unsigned threads) {
    std::vector<std::filesystem::path> folders;
    std::vector<std::pair<std::size_t, std::string>> files;
    {
        const std::lock_guard lock(m_lock);
        folders.swap(m_folders);
        files.swap(m_files);
        m_folderIndex.clear();
    }
    // Each file's error, 0 when it was synced: set from the threads without an allocation.
    std::vector<int> errors(files.size(), 0);
    std::vector<int> opened(folders.size(), -1);
    std::vector<int> folderErrors(folders.size(), 0);
    // A folder that does not open stays negative here: its files are skipped below and reported
    // once, through the folder's own failure.
    for (std::size_t i = 0; i < folders.size(); ++i) {
        opened[i] = ::open(folders[i].c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        folderErrors[i] = opened[i] < 0 ? errno : 0;
    }
    // Each thread holds one file open at a time.
    const std::size_t free = FreeDescriptors();
    // The folders opened above already count as used. With 64 threads asked for, 10 files and 500
    // free descriptors, 10 run; with no files or no free descriptors, still one.
    const auto count = static_cast<unsigned>(std::clamp<std::size_t>(
        threads, 1, std::max<std::size_t>(1, std::min(files.size(), free))));
    std::atomic<std::size_t> next{0};
    RunOnThreads(count, [&] {
        for (std::size_t i = next++; i < files.size(); i = next++) {
            const int folder = opened[files[i].first];
            if (folder < 0) {
                continue;
            }
            // O_NONBLOCK keeps the open from waiting for a writer if a FIFO has taken the name.
            const int fd = ::openat(folder, files[i].second.c_str(),
                                    O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0) {
                // Removed since, or replaced by a link: nothing of this program's to sync.
                errors[i] = errno == ENOENT || errno == ELOOP ? 0 : errno;
                continue;
            }
            NoteSync("data");
            errors[i] = ::fdatasync(fd) == 0 ? 0 : errno;
            ::close(fd);
        }
    });
    for (std::size_t i = 0; i < folders.size(); ++i) {
        if (opened[i] >= 0) {
            NoteSync("folder");
            folderErrors[i] = ::fsync(opened[i]) == 0 ? 0 : errno;
            ::close(opened[i]);
        }
    }
    std::vector<Failure> failures;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (errors[i] != 0) {
            failures.push_back(
                {folders[files[i].first] / files[i].second, {errors[i], std::generic_category()}});
        }
    }
    for (std::size_t i = 0; i < folders.size(); ++i) {
        if (folderErrors[i] != 0) {
            failures.push_back({folders[i], {folderErrors[i], std::generic_category()}});
        }
    }
    return failures;
}
