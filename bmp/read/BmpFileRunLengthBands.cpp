// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Run-length streams decoded on several threads: a first pass (RunLengthScan) gives where each
// part of rows begins in the stream and the decoder's state there, and the parts are decoded
// at once, each by the one decoder into its own rows (RunLengthBandWriter).
#include "BmpFile.h"
#include "RunLengthBands.h"
#include "RunLengthInput.h"
#include "RunLengthScan.h"
#include "ThreadTeam.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>

namespace {

// The pixels of a part of rows decoded by one thread at a time.
constexpr std::int64_t kPartPixels = 1 << 18;
// A part's stream, read from the file: a part's share of a detailed picture's stream is a few
// times this, and a chunk much larger would be read mostly for nothing.
constexpr std::int64_t kPartChunkBytes = 64 << 10;

} // namespace

template <int Bits>
bool BmpFile::decodeRunLengthBand(const RunLengthState& from, std::int64_t first, std::int64_t end,
                                  std::uint8_t* target) const {
    RunLengthInput input = openRunLengthInput(from.offset, kPartChunkBytes);
    if (!input.isAllocated()) {
        noteReadFailure(kNoMemory);
        return false;
    }
    RunLengthLine line = from.line;
    RunLengthBandWriter writer(target, first, end, std::int64_t{width()} * height(), width(), from,
                               line);
    while (!writer.isFull()) {
        if (!input.refill()) {
            return false;
        }
        decodeRunLengthSteps<Bits>(input.cursor(), writer, line, input.guard());
    }
    return true;
}

template <int Bits>
bool BmpFile::decodeRunLengthRowsOnThreads(RunLengthScan& scan, ThreadTeam& team,
                                           std::int32_t first, std::int32_t count,
                                           std::uint8_t* target) const {
    const std::int64_t width = this->width();
    const std::int32_t partRows =
        m_runLengthPartRows > 0
            ? m_runLengthPartRows
            : static_cast<std::int32_t>(std::clamp<std::int64_t>(kPartPixels / width, 1, count));
    const std::int32_t end = first + count;
    // The parts are taken in order, each with its state from the first pass, which goes on
    // under the lock only as far as the part taken.
    std::mutex taking;
    std::int32_t next = first;
    std::atomic<bool> failed{false};
    const auto work = [&] {
        for (;;) {
            RunLengthState from;
            std::int32_t row;
            {
                const std::lock_guard lock(taking);
                if (failed || next >= end) {
                    return;
                }
                row = next;
                next += std::min(partRows, end - next);
                if (!scan.stateFor(row * width, from)) {
                    failed = true;
                    return;
                }
            }
            const std::int32_t rows = std::min(partRows, end - row);
            if (!decodeRunLengthBand<Bits>(from, row * width, (row + rows) * width,
                                           target + 4 * (row - first) * width)) {
                failed = true;
            }
        }
    };
    team.run(work);
    return !failed;
}

bool BmpFile::startRunLengthGroups(std::optional<RunLengthGroups>& groups, std::int32_t bandRows,
                                   unsigned threads) const {
    const std::int64_t width = this->width();
    // A band shared out among the threads: the blocks are no larger than the one thread's, and
    // are touched as little.
    const std::int32_t partRows =
        m_runLengthPartRows > 0 ? m_runLengthPartRows
                                : static_cast<std::int32_t>((bandRows + threads - 1) / threads);
    // A block holds a part for each thread, and at least a band.
    const std::int32_t blockRows = static_cast<std::int32_t>(std::min<std::int64_t>(
        height(), std::max<std::int64_t>(bandRows, std::int64_t{threads} * partRows)));
    const int bits = m_infoHeader.compression == kCompressionRle4 ? 4 : 8;
    groups.emplace(RunLengthScan(openRunLengthInput(), bits, width, width * height()), threads,
                   partRows, blockRows);
    for (ImageBlock& block : groups->blocks) {
        block = ImageBlock::allocate(static_cast<std::size_t>(4 * width * blockRows));
    }
    return groups->scan.isAllocated() && groups->blocks[0] && groups->blocks[1];
}

std::int32_t BmpFile::nextRunLengthGroupRows(RunLengthGroups& groups, bool& failed,
                                             std::uint8_t*& start, std::int32_t most) const {
    if (failed) {
        return 0;
    }
    const std::int64_t rowBytes = 4 * std::int64_t{width()};
    if (groups.rows - groups.given < most && groups.first + groups.rows < height()) {
        // The rows of this block not given yet move to the other's start, and the next rows
        // follow them there; the rows given from it before the last call are done with.
        const std::int32_t left = groups.rows - groups.given;
        const int other = 1 - groups.current;
        std::memcpy(groups.blocks[other].data(),
                    groups.blocks[groups.current].data() + groups.given * rowBytes,
                    static_cast<std::size_t>(left * rowBytes));
        groups.current = other;
        groups.first += groups.given;
        groups.given = 0;
        groups.rows = left;
        const std::int32_t from = groups.first + left;
        const std::int32_t count = std::min(groups.blockRows - left, height() - from);
        std::uint8_t* target = groups.blocks[other].data() + left * rowBytes;
        const bool decoded =
            m_infoHeader.compression == kCompressionRle4
                ? decodeRunLengthRowsOnThreads<4>(groups.scan, *groups.team, from, count, target)
                : decodeRunLengthRowsOnThreads<8>(groups.scan, *groups.team, from, count, target);
        if (!decoded) {
            failed = true;
            return 0;
        }
        groups.rows += count;
    }
    const std::int32_t count = std::min(most, groups.rows - groups.given);
    start = groups.blocks[groups.current].data() + groups.given * rowBytes;
    groups.given += count;
    return count;
}

template bool BmpFile::decodeRunLengthRowsOnThreads<4>(RunLengthScan&, ThreadTeam&, std::int32_t,
                                                       std::int32_t, std::uint8_t*) const;
template bool BmpFile::decodeRunLengthRowsOnThreads<8>(RunLengthScan&, ThreadTeam&, std::int32_t,
                                                       std::int32_t, std::uint8_t*) const;
