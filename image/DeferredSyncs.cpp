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

// Gathers the names of written files and later flushes them to disk together. Each add stores a
// file as an index into a list of distinct folders, and syncAll takes both lists, syncs the files
// on several threads and then the folders. One mutex guards the lists.
bool DeferredSyncs::add(const std::filesystem::path& folder, const std::string& name) noexcept {
    try {
        const std::lock_guard lock(m_lock);
        // The index offered is the place the folder takes if it is new: adding a/x, b/y, a/z gives
        // folders a, b and files (0, x), (1, y), (0, z).
        const auto [at, added] = m_folderIndex.try_emplace(folder, m_folders.size());
        if (added) {
            try {
                m_folders.push_back(folder);
            } catch (const std::bad_alloc&) {
                // Undone so that the map never names a place the folder list lacks.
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
        // The lists are swapped out so the slow syncs run unlocked; a file added meanwhile waits
        // for the next call.
        const std::lock_guard lock(m_lock);
        folders.swap(m_folders);
        files.swap(m_files);
        m_folderIndex.clear();
    }
    std::vector<Failure> failures;
    std::mutex failuresLock;
    const auto fail = [&](const std::filesystem::path& path, int error) {
        const std::lock_guard lock(failuresLock);
        failures.push_back({path, {error, std::generic_category()}});
    };
    std::vector<int> opened(folders.size(), -1);
    for (std::size_t i = 0; i < folders.size(); ++i) {
        opened[i] = ::open(folders[i].c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (opened[i] < 0) {
            fail(folders[i], errno);
        }
    }
    // Each thread holds one file open at a time.
    const std::size_t free = FreeDescriptors();
    // With 8 threads asked for, 3 files and 100 free descriptors this gives 3; it never falls
    // below 1.
    const auto count = static_cast<unsigned>(std::clamp<std::size_t>(
        threads, 1, std::max<std::size_t>(1, std::min(files.size(), free))));
    std::atomic<std::size_t> next{0};
    RunOnThreads(count, [&] {
        for (std::size_t i = next++; i < files.size(); i = next++) {
            const auto& [folder, name] = files[i];
            // The folder's failure is already recorded, so its files add none of their own.
            if (opened[folder] < 0) {
                continue;
            }
            // O_NONBLOCK keeps the open from hanging if a pipe now has this name.
            const int fd = ::openat(opened[folder], name.c_str(),
                                    O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0) {
                // Removed since, or replaced by a link: nothing of this program's to sync.
                if (errno != ENOENT && errno != ELOOP) {
                    fail(folders[folder] / name, errno);
                }
                continue;
            }
            NoteSync("data");
            if (::fdatasync(fd) != 0) {
                fail(folders[folder] / name, errno);
            }
            ::close(fd);
        }
    });
    // After the files, so that this step does not make a name durable ahead of its data.
    for (std::size_t i = 0; i < folders.size(); ++i) {
        if (opened[i] >= 0) {
            NoteSync("folder");
            if (::fsync(opened[i]) != 0) {
                fail(folders[i], errno);
            }
            ::close(opened[i]);
        }
    }
    return failures;
}
