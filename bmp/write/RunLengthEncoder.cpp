// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "RunLengthEncoder.h"

#include <algorithm>

namespace {

constexpr std::int32_t kLongestRun = 255;
constexpr std::int32_t kShortestAbsolute = 3; // counts 0, 1 and 2 are the escapes
// RLE4's absolute runs hold an even count: decoders in wide use read an odd one a byte short.
constexpr std::int32_t kShortestAbsoluteRle4 = 4;
constexpr std::int32_t kLongestAbsoluteRle4 = 254;
constexpr std::uint8_t kEscape = 0;
constexpr std::uint8_t kEndOfLine = 0;
constexpr std::uint8_t kEndOfBitmap = 1;
// Keeps every cost, at most 2 bytes a pixel, within 32 bits; wider than any BMP row of indices.
constexpr std::size_t kWidestRow = std::size_t{1} << 30;

// The smallest value among positions added in decreasing order, of those not past a right end
// that only moves left: a queue of positions whose values rise from the oldest to the newest,
// each a step's cost that a later (smaller) position with no larger value makes useless.
class SlidingMinimum {
public:
    SlidingMinimum(std::int32_t* positions, std::int32_t* values)
        : m_positions(positions), m_values(values) {}

    void add(std::int32_t position, std::int32_t value) {
        while (m_end > m_begin && m_values[m_end - 1] >= value) {
            --m_end;
        }
        m_positions[m_end] = position;
        m_values[m_end] = value;
        ++m_end;
    }
    void dropPast(std::int32_t right) {
        while (m_begin < m_end && m_positions[m_begin] > right) {
            ++m_begin;
        }
    }
    bool empty() const { return m_begin == m_end; }
    std::int32_t position() const { return m_positions[m_begin]; }
    std::int32_t value() const { return m_values[m_begin]; }

private:
    std::int32_t* m_positions;
    std::int32_t* m_values;
    std::int32_t m_begin = 0;
    std::int32_t m_end = 0;
};

// Queue k of those kept in storage, for rows of slots - 1 pixels.
SlidingMinimum QueueIn(std::vector<std::int32_t>& storage, std::size_t k, std::size_t slots) {
    return SlidingMinimum(storage.data() + 2 * k * slots, storage.data() + (2 * k + 1) * slots);
}

// The cheapest first step found so far from a position: a run, unless an absolute run is cheaper.
struct Step {
    std::int32_t cost;
    std::int32_t end;
    bool absolute = false;

    void considerAbsolute(const SlidingMinimum& q, std::int32_t cost) {
        if (cost < this->cost) {
            this->cost = cost;
            end = q.position();
            absolute = true;
        }
    }
};

} // namespace

std::size_t RunLengthEncoder::largestRowSize(RunLength kind, std::int64_t width) {
    // A run of one for each pixel (for RLE4, of two for each pair) is always possible, and the
    // encoding chosen is never longer; then the end of line and the end of bitmap.
    const std::int64_t w = std::max<std::int64_t>(width, 0);
    const std::int64_t pixels = kind == RunLength::Rle8 ? 2 * w : 2 * ((w + 1) / 2);
    return static_cast<std::size_t>(pixels + 4);
}

void RunLengthEncoder::plan(std::span<const std::uint8_t> indices) {
    const std::size_t slots = indices.size() + 1;
    if (m_cost.size() < slots) {
        m_cost.resize(slots);
        m_stepEnd.resize(slots);
        m_absolute.resize(slots);
        // Five queues of positions and five of values: a run's and one for each absolute run
        // length class.
        m_queues.resize(10 * slots);
    }
    if (m_kind == RunLength::Rle8) {
        planRle8(indices);
    } else {
        planRle4(indices);
    }
}

void RunLengthEncoder::planRle8(std::span<const std::uint8_t> p) {
    const auto width = static_cast<std::int32_t>(p.size());
    const auto queue = [&](std::size_t k) { return QueueIn(m_queues, k, p.size() + 1); };
    SlidingMinimum runs = queue(0);
    // An absolute run from i to j costs 2 + (j - i) + its pad byte when j - i is odd: kept as
    // cost[j] + j in one queue for each parity of j.
    SlidingMinimum absolute[2] = {queue(1), queue(2)};
    m_cost[p.size()] = 0;
    std::int32_t runEnd = width;
    for (std::int32_t i = width - 1; i >= 0; --i) {
        if (i + 1 < width && p[static_cast<std::size_t>(i)] != p[static_cast<std::size_t>(i) + 1]) {
            runEnd = i + 1;
        }
        runs.add(i + 1, m_cost[static_cast<std::size_t>(i) + 1]);
        runs.dropPast(std::min(runEnd, i + kLongestRun));
        Step step{2 + runs.value(), runs.position()};
        const std::int32_t first = i + kShortestAbsolute;
        if (first <= width) {
            absolute[first & 1].add(first, m_cost[static_cast<std::size_t>(first)] + first);
        }
        for (const int parity : {0, 1}) {
            SlidingMinimum& q = absolute[parity];
            q.dropPast(i + kLongestRun);
            if (!q.empty()) {
                step.considerAbsolute(q, q.value() - i + 2 + (parity ^ (i & 1)));
            }
        }
        record(i, step.cost, step.end, step.absolute);
    }
}

void RunLengthEncoder::planRle4(std::span<const std::uint8_t> p) {
    const auto width = static_cast<std::int32_t>(p.size());
    const auto queue = [&](std::size_t k) { return QueueIn(m_queues, k, p.size() + 1); };
    const auto nibble = [&](std::int32_t k) { return p[static_cast<std::size_t>(k)] & 0x0F; };
    SlidingMinimum runs = queue(0);
    // An absolute run from i to j costs 2 + 2 * ceil((j - i) / 4) bytes; with j = 4J + r and
    // i = 4I + s that is (cost[j] + 2J) + 2 - 2I, and 2 more when r > s: one queue for each r,
    // of which those with r - s even give the even counts.
    SlidingMinimum absolute[4] = {queue(1), queue(2), queue(3), queue(4)};
    m_cost[p.size()] = 0;
    std::int32_t alternating = 0; // the length of the two-index run from i on
    for (std::int32_t i = width - 1; i >= 0; --i) {
        if (i + 2 < width && nibble(i) == nibble(i + 2)) {
            ++alternating;
        } else {
            alternating = std::min(2, width - i);
        }
        runs.add(i + 1, m_cost[static_cast<std::size_t>(i) + 1]);
        runs.dropPast(i + std::min(alternating, kLongestRun));
        Step step{2 + runs.value(), runs.position()};
        const std::int32_t first = i + kShortestAbsoluteRle4;
        if (first <= width) {
            absolute[first & 3].add(first,
                                    m_cost[static_cast<std::size_t>(first)] + 2 * (first >> 2));
        }
        for (const int r : {i & 3, (i + 2) & 3}) {
            SlidingMinimum& q = absolute[r];
            q.dropPast(i + kLongestAbsoluteRle4);
            if (!q.empty()) {
                step.considerAbsolute(q, q.value() + 2 - 2 * (i >> 2) + (r > (i & 3) ? 2 : 0));
            }
        }
        record(i, step.cost, step.end, step.absolute);
    }
}

void RunLengthEncoder::record(std::int32_t position, std::int32_t cost, std::int32_t stepEnd,
                              bool absolute) {
    const auto at = static_cast<std::size_t>(position);
    m_cost[at] = cost;
    m_stepEnd[at] = stepEnd;
    m_absolute[at] = absolute;
}

std::size_t RunLengthEncoder::write(std::span<const std::uint8_t> p, RowEnd end,
                                    std::uint8_t* out) const {
    std::uint8_t* const start = out;
    const bool rle8 = m_kind == RunLength::Rle8;
    const auto nibble = [&](std::size_t k) { return static_cast<std::uint8_t>(p[k] & 0x0F); };
    std::size_t at = 0;
    while (at < p.size()) {
        const auto stepEnd = static_cast<std::size_t>(m_stepEnd[at]);
        const std::size_t count = stepEnd - at;
        if (m_absolute[at]) {
            *out++ = kEscape;
            *out++ = static_cast<std::uint8_t>(count);
            std::size_t bytes = 0;
            if (rle8) {
                std::copy(p.begin() + static_cast<std::ptrdiff_t>(at),
                          p.begin() + static_cast<std::ptrdiff_t>(stepEnd), out);
                bytes = count;
            } else {
                for (std::size_t k = at; k < stepEnd; k += 2) {
                    const std::uint8_t low = k + 1 < stepEnd ? nibble(k + 1) : 0;
                    out[bytes++] = static_cast<std::uint8_t>(nibble(k) << 4 | low);
                }
            }
            out += bytes;
            if (bytes & 1) {
                *out++ = 0;
            }
        } else {
            *out++ = static_cast<std::uint8_t>(count);
            if (rle8) {
                *out++ = p[at];
            } else {
                const std::uint8_t second = count > 1 ? nibble(at + 1) : nibble(at);
                *out++ = static_cast<std::uint8_t>(nibble(at) << 4 | second);
            }
        }
        at = stepEnd;
    }
    *out++ = kEscape;
    *out++ = kEndOfLine;
    if (end == RowEnd::Bitmap) {
        *out++ = kEscape;
        *out++ = kEndOfBitmap;
    }
    return static_cast<std::size_t>(out - start);
}

std::optional<std::size_t> RunLengthEncoder::encodeRow(std::span<const std::uint8_t> indices,
                                                       RowEnd end, std::span<std::uint8_t> out,
                                                       std::size_t used) {
    if (indices.size() > kWidestRow) {
        return std::nullopt;
    }
    plan(indices);
    const std::size_t size =
        static_cast<std::size_t>(m_cost[0]) + 2 + (end == RowEnd::Bitmap ? 2 : 0);
    if (used > out.size() || out.size() - used < size) {
        return std::nullopt;
    }
    return write(indices, end, out.data() + used);
}
