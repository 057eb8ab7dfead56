// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "BatchConvert.h"

#include "AtomicFileWrite.h"
#include "CliMessages.h"
#include "ConvertFile.h"
#include "OnThreads.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Each file system that holds one of the folders, synced once.
bool SyncFolders(const std::set<std::string>& folders) {
    std::set<dev_t> synced;
    bool all = true;
    for (const std::string& folder : folders) {
        struct stat status {};
        if (::stat(folder.c_str(), &status) == 0 && !synced.insert(status.st_dev).second) {
            continue;
        }
        if (!SyncFileSystemOf(fs::path(folder))) {
            ComplainAbout(folder, std::string("could not be synced: ") + std::strerror(errno));
            all = false;
        }
    }
    return all;
}

} // namespace

bool ConvertBatch(const std::vector<BatchItem>& items, const std::vector<Edit>& edits,
                  unsigned threads, const PngWriteSettings& png) {
    constexpr WriteOptions kBatchWrite{.durable = false, .startWriteback = true};
    std::atomic<std::size_t> next{0};
    std::atomic<bool> allWritten{true};
    std::vector<char> written(items.size(), 0);
    const std::size_t files = std::clamp<std::size_t>(threads, 1, items.size());
    // The files at once share the cores for their PNGs' compression, rather than each taking all.
    PngWriteSettings shared = png;
    if (shared.threads == 0) {
        shared.threads = std::max<unsigned>(1, std::thread::hardware_concurrency() /
                                                   static_cast<unsigned>(files));
    }
    const auto work = [&] {
        for (std::size_t i = next++; i < items.size(); i = next++) {
            const BatchItem& item = items[i];
            written[i] =
                ConvertFile(item.input, item.output, item.format, edits, kBatchWrite, shared);
            if (!written[i]) {
                allWritten = false;
            }
        }
    };
    // A thread that cannot be started (no memory for its stack) leaves its share to the others.
    RunOnThreads(static_cast<unsigned>(files), work);
    std::set<std::string> folders;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (written[i]) {
            const fs::path parent = fs::path(items[i].output).parent_path();
            folders.insert(parent.empty() ? "." : parent.string());
        }
    }
    return SyncFolders(folders) && allWritten;
}
