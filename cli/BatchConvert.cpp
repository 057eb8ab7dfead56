// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "BatchConvert.h"

#include "AtomicFileWrite.h"
#include "CliMessages.h"
#include "ConvertFile.h"
#include "DeferredSyncs.h"

#include <algorithm>
#include <atomic>
#include <thread>

bool ConvertBatch(const std::vector<BatchItem>& items, const std::vector<Edit>& edits,
                  unsigned threads) {
    // The files are synced together at the end, which waits for them alone.
    DeferredSyncs syncs;
    const WriteOptions options{.durable = false,
                               .startWriteback = true,
                               .checksNameFirst = false,
                               .syncLater = &syncs};
    std::atomic<std::size_t> next{0};
    std::atomic<bool> allWritten{true};
    const auto work = [&] {
        for (std::size_t i = next++; i < items.size(); i = next++) {
            const BatchItem& item = items[i];
            if (!ConvertFile(item.input, item.output, item.format, edits, options)) {
                allWritten = false;
            }
        }
    };
    {
        std::vector<std::jthread> workers;
        const std::size_t count = std::clamp<std::size_t>(threads, 1, items.size());
        for (std::size_t t = 1; t < count; ++t) {
            workers.emplace_back(work);
        }
        work();
    }
    bool allSynced = true;
    for (const DeferredSyncs::Failure& failure : syncs.syncAll()) {
        ComplainAbout(failure.path.string(), "could not be synced: " + failure.error.message());
        allSynced = false;
    }
    return allWritten && allSynced;
}
