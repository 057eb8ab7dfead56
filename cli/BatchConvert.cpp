// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "BatchConvert.h"

#include "AtomicFileWrite.h"
#include "CliMessages.h"
#include "ConvertFile.h"
#include "DeferredSyncs.h"
#include "FreeDescriptors.h"
#include "OnThreads.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// The most descriptors one conversion holds at once: its input, and for its output the folder,
// the new file, and where the name is taken the file there, the real file's folder and a copy.
constexpr std::size_t kDescriptorsPerJob = 8;

// The jobs that run at once: as many as asked, but no more than there are files, nor than the
// descriptors free can serve.
unsigned JobsFor(unsigned asked, std::size_t files) {
    const std::size_t served = std::max<std::size_t>(1, FreeDescriptors() / kDescriptorsPerJob);
    return static_cast<unsigned>(std::clamp<std::size_t>(asked, 1, std::min(files, served)));
}

// The conversions under way, so that one that found no descriptor free can wait for another
// to end and close its own.
class Conversions {
public:
    // Converts the item, and again each time it lacked a descriptor while others were under way,
    // once one of them has ended; alone, the lack is reported as any failure is.
    bool convert(const BatchItem& item, const std::vector<Edit>& edits, const WriteOptions& options,
                 const PngWriteSettings& png, const BmpWriteSettings& bmp,
                 MissingRows missingRows) {
        std::unique_lock lock(m_lock);
        for (;;) {
            ++m_running;
            const std::size_t ended = m_ended;
            lock.unlock();
            bool lacked = false;
            const bool written = ConvertFile(item.input, item.output, item.format, edits, options,
                                             png, bmp, &lacked, missingRows);
            lock.lock();
            --m_running;
            ++m_ended;
            m_oneEnded.notify_all();
            if (!lacked) {
                return written;
            }
            if (m_running == 0 && m_ended == ended + 1) {
                lock.unlock();
                return ConvertFile(item.input, item.output, item.format, edits, options, png, bmp,
                                   nullptr, missingRows);
            }
            m_oneEnded.wait(lock, [&] { return m_ended > ended + 1 || m_running == 0; });
        }
    }

private:
    std::mutex m_lock;
    std::condition_variable m_oneEnded;
    unsigned m_running = 0;
    std::size_t m_ended = 0;
};

} // namespace

bool ConvertBatch(const std::vector<BatchItem>& items, const std::vector<Edit>& edits,
                  unsigned threads, const PngWriteSettings& png, const BmpWriteSettings& bmp,
                  MissingRows missingRows) {
    // The files are synced together at the end, which waits for them alone.
    DeferredSyncs syncs;
    const WriteOptions options{
        .durable = false, .startWriteback = true, .checksNameFirst = false, .syncLater = &syncs};
    const unsigned jobs = JobsFor(threads, items.size());
    // The files at once share the cores for their PNGs' compression, rather than each taking all.
    PngWriteSettings shared = png;
    if (shared.threads == 0) {
        shared.threads = std::max(1u, std::thread::hardware_concurrency() / jobs);
    }
    Conversions conversions;
    std::atomic<std::size_t> next{0};
    std::atomic<bool> allWritten{true};
    RunOnThreads(jobs, [&] {
        for (std::size_t i = next++; i < items.size(); i = next++) {
            if (!conversions.convert(items[i], edits, options, shared, bmp, missingRows)) {
                allWritten = false;
            }
        }
    });
    bool allSynced = true;
    for (const DeferredSyncs::Failure& failure : syncs.syncAll()) {
        ComplainAbout(failure.path.string(), "could not be synced: " + failure.error.message());
        allSynced = false;
    }
    return allWritten && allSynced;
}
