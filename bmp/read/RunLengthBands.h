// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "ImageBlock.h"
#include "LittleEndian.h"
#include "RunLengthScan.h"
#include "ThreadTeam.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

// One band of rows as the decoder's target, for a stream decoded in bands on several threads:
// the pixels first to end - 1 of the whole image, at target. The decoder starts at a state the
// first pass gave (RunLengthScan) and goes on until nothing it does can change the band; what it
// writes outside the band is dropped. Positions are the pixel's index in the whole image.
class RunLengthBandWriter {
public:
    RunLengthBandWriter(std::uint8_t* target, std::int64_t first, std::int64_t end,
                        std::int64_t total, std::int64_t width, const RunLengthState& from,
                        const RunLengthLine& line)
        : m_target(target), m_first(first), m_end(end), m_total(total), m_width(width),
          m_position(from.position), m_line(line) {}

    // Done: the band is complete.
    bool isFull() const {
        return RunLengthBandIsComplete(m_position, (m_line.row + 1) * m_width, m_end, m_total,
                                       m_width);
    }
    bool wantsRowsTaken() const { return false; }
    void writeDword(std::uint32_t value) {
        if (m_position >= m_first && m_position < m_end) {
            StoreU32(m_target + 4 * (m_position - m_first), value);
        }
        m_position = std::min(m_total, m_position + 1);
    }
    void writeDwordRun(std::uint32_t value, std::int64_t count) {
        count = std::min(count, m_total - m_position);
        const std::int64_t from = std::max(m_position, m_first);
        const std::int64_t to = std::min(m_position + count, m_end);
        for (std::int64_t i = from; i < to; ++i) {
            StoreU32(m_target + 4 * (i - m_first), value);
        }
        m_position += std::max<std::int64_t>(0, count);
    }
    // The bytes the fast paths may write at current(): none before the band's start.
    std::int32_t remaining() const {
        return static_cast<std::int32_t>(
            std::min<std::int64_t>(std::numeric_limits<std::int32_t>::max(), 4 * roomyPixels()));
    }
    std::int64_t freeBytes() const { return 4 * roomyPixels(); }
    std::uint8_t* current() const {
        return m_target + 4 * (std::clamp(m_position, m_first, m_end) - m_first);
    }
    void skip(std::int32_t bytes) {
        m_position += std::min<std::int64_t>(bytes / 4, roomyPixels());
    }
    std::int64_t dwordCount() const { return m_position; }
    void rewindToDword(std::int64_t index) {
        if (index >= 0 && index < m_position) {
            m_position = index;
        }
    }

private:
    std::int64_t roomyPixels() const {
        return m_position < m_first ? 0 : std::max<std::int64_t>(0, m_end - m_position);
    }

    std::uint8_t* m_target;
    std::int64_t m_first, m_end, m_total, m_width;
    std::int64_t m_position;
    const RunLengthLine& m_line; // the decoder's own, which it moves on
};

// A run-length stream's rows decoded ahead on several threads, for the rows given a band at a
// time: a group of parts, one part a thread, in one of two blocks by turns (so that the rows
// given last stay whole while the next group is decoded). Rows count in the stream's order.
struct RunLengthGroups {
    RunLengthGroups(RunLengthScan firstPass, unsigned threads, std::int32_t rowsOfAPart,
                    std::int32_t rowsOfABlock)
        : scan(std::move(firstPass)), team(std::make_unique<ThreadTeam>(threads)),
          partRows(rowsOfAPart), blockRows(rowsOfABlock) {}

    RunLengthScan scan;
    std::unique_ptr<ThreadTeam> team;
    std::int32_t partRows;  // the rows of one part
    std::int32_t blockRows; // the rows a block holds
    ImageBlock blocks[2];
    int current = 0;
    std::int32_t first = 0; // the stream's row at the current block's start
    std::int32_t rows = 0;  // rows decoded in it
    std::int32_t given = 0; // rows of it given
};
