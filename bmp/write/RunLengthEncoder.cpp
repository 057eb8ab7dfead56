// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "RunLengthEncoder.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>
#include <limits>

namespace {

constexpr std::int32_t kLongestRun = 255;
// RLE8's absolute runs that are ever needed: an even count of 4 to 254 (counts 0, 1 and 2 are
// the escapes), as many counts as the window of their ends holds.
constexpr std::int32_t kShortestEvenAbsolute = 4;
constexpr std::int32_t kLongestEvenAbsolute = 254;
constexpr std::int32_t kEvenAbsoluteWindow = 126;
// Past every cost and every position plus its cost, with room to add a step's bytes.
constexpr std::int32_t kUnreachable = std::numeric_limits<std::int32_t>::max() - 512;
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
    }
    if (m_kind == RunLength::Rle8) {
        planRle8(indices);
        return;
    }
    if (m_stepEnd.size() < slots) {
        m_stepEnd.resize(slots);
        m_absolute.resize(slots);
        // Five queues of positions and five of values: a run's and one for each absolute run
        // length class.
        m_queues.resize(10 * slots);
    }
    planRle4(indices);
}

namespace {

// The sliding minimum of the even absolute runs' ends for the positions of one parity: the
// window of position i holds j + cost[j] for j = i + 4, i + 6, ..., i + 254, in blocks of its
// length by k = j / 2. The window of i starts at a = i / 2 + 2, and both parities share a.
struct EvenAbsoluteWindow {
    std::int32_t fromStart = kUnreachable;       // a's block, from a to the block's end
    std::int32_t nextBlock[kEvenAbsoluteWindow]; // the block after a's, from its start to each

    EvenAbsoluteWindow() { std::fill(std::begin(nextBlock), std::end(nextBlock), kUnreachable); }
};

// One position's cost. Checked: near the row's end, where steps may not fit; else each does.
template <bool Checked>
inline void PlanRle8Position(std::span<const std::uint8_t> p, std::int32_t* cost, std::int32_t i,
                             std::int32_t inBlock, std::int32_t& runEnd, EvenAbsoluteWindow& w) {
    const auto width = static_cast<std::int32_t>(p.size());
    const auto reach = [&](std::int32_t j) {
        return !Checked || j <= width ? j + cost[j] : kUnreachable;
    };
    const auto at = static_cast<std::size_t>(i);
    if (!Checked || i + 1 < width) {
        // Without a branch, which in noise would go either way at random.
        runEnd = p[at] != p[at + 1] ? i + 1 : runEnd;
    }
    if (inBlock == kEvenAbsoluteWindow - 1) {
        // The block after a's is complete: its minima from its start, i + 6.
        std::int32_t least = kUnreachable;
        for (std::int32_t t = 0; t < kEvenAbsoluteWindow; ++t) {
            least = std::min(least, reach(i + 6 + 2 * t));
            w.nextBlock[t] = least;
        }
        w.fromStart = reach(i + 4);
    } else {
        w.fromStart = std::min(w.fromStart, reach(i + 4));
    }
    const std::int32_t window =
        inBlock == 0 ? w.fromStart : std::min(w.fromStart, w.nextBlock[inBlock - 1]);
    // Last, since the run from i often ends at i + 1, whose cost was only just found.
    cost[i] = std::min(2 - i + window, 2 + cost[std::min(runEnd, i + kLongestRun)]);
}

} // namespace

// Costs (bytes) never rise from one position to the one before it, or fall by more than 2: the
// first step from a position covers at least that pixel, and without it is no dearer (a run one
// shorter, an absolute run one shorter, or two runs of one for one of 3). So the best run from a
// position is its longest; an absolute run of odd count n is never cheaper than the one of
// n - 1 (4 bytes of the n + 3 it takes, the pad byte's among them, cover what the last pixel can
// cost on its own), nor one of 3 than runs of one; and the absolute runs of even count are one
// sliding minimum of j + cost[j] over the positions j of the same parity, 4 to 254 on. That
// minimum is taken in blocks of its window's length (van Herk and Gil-Werman): the minimum from
// the window's start to its block's end, kept as the start moves left, and the minima of the
// next block from its start, worked out once a block.
void RunLengthEncoder::planRle8(std::span<const std::uint8_t> p) {
    const auto width = static_cast<std::int32_t>(p.size());
    std::int32_t* const cost = m_cost.data();
    cost[width] = 0;
    if (width == 0) {
        return;
    }
    EvenAbsoluteWindow odd, even;
    std::int32_t runEnd = width;
    // Positions in pairs 2h + 1 and 2h, from the row's end. A position looks at most 256 on (the
    // next block's minima from i + 6); those that far from the end need no test of what fits.
    constexpr std::int32_t kFarthestLook = 256;
    std::int32_t h = (width - 1) >> 1;
    std::int32_t inBlock = (h + 2) % kEvenAbsoluteWindow;
    const auto nextPair = [&] {
        --h;
        inBlock = inBlock == 0 ? kEvenAbsoluteWindow - 1 : inBlock - 1;
    };
    for (; h >= 0 && 2 * h + 1 + kFarthestLook > width; nextPair()) {
        if (2 * h + 1 < width) {
            PlanRle8Position<true>(p, cost, 2 * h + 1, inBlock, runEnd, odd);
        }
        PlanRle8Position<true>(p, cost, 2 * h, inBlock, runEnd, even);
    }
    for (; h >= 0; nextPair()) {
        PlanRle8Position<false>(p, cost, 2 * h + 1, inBlock, runEnd, odd);
        PlanRle8Position<false>(p, cost, 2 * h, inBlock, runEnd, even);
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
    // A position i with i & 3 == S: which queues it looks at is known when compiled, so that
    // theirs ends stay in registers.
    const auto position = [&]<int S>(std::int32_t i) {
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
            absolute[S].add(first, m_cost[static_cast<std::size_t>(first)] + 2 * (first >> 2));
        }
        const auto consider = [&](SlidingMinimum& q, std::int32_t over) {
            q.dropPast(i + kLongestAbsoluteRle4);
            if (!q.empty()) {
                step.considerAbsolute(q, q.value() + 2 - 2 * (i >> 2) + over);
            }
        };
        consider(absolute[S], 0);
        constexpr int kOther = (S + 2) & 3;
        consider(absolute[kOther], kOther > S ? 2 : 0);
        record(i, step.cost, step.end, step.absolute);
    };
    std::int32_t i = width - 1;
    for (; i >= 0 && (i & 3) != 3; --i) {
        switch (i & 3) {
        case 2:
            position.template operator()<2>(i);
            break;
        case 1:
            position.template operator()<1>(i);
            break;
        default:
            position.template operator()<0>(i);
        }
    }
    for (; i >= 3; i -= 4) {
        position.template operator()<3>(i);
        position.template operator()<2>(i - 1);
        position.template operator()<1>(i - 2);
        position.template operator()<0>(i - 3);
    }
}

void RunLengthEncoder::record(std::int32_t position, std::int32_t cost, std::int32_t stepEnd,
                              bool absolute) {
    const auto at = static_cast<std::size_t>(position);
    m_cost[at] = cost;
    m_stepEnd[at] = stepEnd;
    m_absolute[at] = absolute;
}

namespace {

std::uint8_t* WriteRowEnd(RowEnd end, std::uint8_t* out) {
    *out++ = kEscape;
    *out++ = kEndOfLine;
    if (end == RowEnd::Bitmap) {
        *out++ = kEscape;
        *out++ = kEndOfBitmap;
    }
    return out;
}

// The bytes of a step: a run of begin's index (for RLE4 the two that alternate from begin), or
// an absolute run of even count, which needs no pad byte for RLE8 and one after every other
// RLE4 byte pair.
std::uint8_t* WriteStep(RunLength kind, std::span<const std::uint8_t> p, std::size_t begin,
                        std::size_t end, bool absolute, std::uint8_t* out) {
    const auto nibble = [&](std::size_t k) { return static_cast<std::uint8_t>(p[k] & 0x0F); };
    const std::size_t count = end - begin;
    if (!absolute) {
        *out++ = static_cast<std::uint8_t>(count);
        if (kind == RunLength::Rle8) {
            *out++ = p[begin];
        } else {
            const std::uint8_t second = count > 1 ? nibble(begin + 1) : nibble(begin);
            *out++ = static_cast<std::uint8_t>(nibble(begin) << 4 | second);
        }
        return out;
    }
    *out++ = kEscape;
    *out++ = static_cast<std::uint8_t>(count);
    if (kind == RunLength::Rle8) {
        return std::copy(p.begin() + static_cast<std::ptrdiff_t>(begin),
                         p.begin() + static_cast<std::ptrdiff_t>(end), out);
    }
    for (std::size_t k = begin; k < end; k += 2) {
        *out++ = static_cast<std::uint8_t>(nibble(k) << 4 | nibble(k + 1));
    }
    if ((count / 2) % 2 != 0) {
        *out++ = 0;
    }
    return out;
}

// The bytes a step takes.
std::size_t StepSize(RunLength kind, std::size_t count, bool absolute) {
    if (!absolute) {
        return 2;
    }
    const std::size_t bytes = kind == RunLength::Rle8 ? count : count / 2;
    return 2 + bytes + bytes % 2;
}

// How far from begin, up to end, the pixels can be one run: one index (for RLE4 two that
// alternate, each pixel's low nibble the one two before it). Eight pixels are compared at a
// time, the first that differs found from the bits of their difference.
std::size_t RunEnd(RunLength kind, std::span<const std::uint8_t> p, std::size_t begin,
                   std::size_t end) {
    const bool rle4 = kind == RunLength::Rle4;
    const std::size_t period = rle4 ? 2 : 1;
    const std::uint64_t mask = rle4 ? 0x0F0F0F0F0F0F0F0Full : ~std::uint64_t{0};
    const auto load = [&](std::size_t at) {
        std::uint64_t word;
        std::memcpy(&word, p.data() + at, sizeof word);
        return word;
    };
    const std::uint64_t one = std::uint64_t{p[begin]} * 0x0101010101010101ull;
    std::size_t at = std::min(end, begin + period);
    for (; at + 8 <= end; at += 8) {
        const std::uint64_t differs = (load(at) ^ (rle4 ? load(at - 2) : one)) & mask;
        if (differs != 0) {
            const int bit = std::endian::native == std::endian::little ? std::countr_zero(differs)
                                                                       : std::countl_zero(differs);
            return at + static_cast<std::size_t>(bit / 8);
        }
    }
    while (at < end && ((p[at] ^ p[at - period]) & mask) == 0) {
        ++at;
    }
    return at;
}

// Whether pixels [begin, end) can be one run, no more than a run's count holds.
bool IsRun(RunLength kind, std::span<const std::uint8_t> p, std::size_t begin, std::size_t end) {
    return end - begin <= static_cast<std::size_t>(kLongestRun) &&
           RunEnd(kind, p, begin, end) == end;
}

} // namespace

// RLE8's steps are found again from the costs, left to right, each the first whose cost with
// the rest's makes the position's: the longest run, else the shortest absolute run.
template <class Emit>
void RunLengthEncoder::forEachStep(std::span<const std::uint8_t> p, const Emit& emit) const {
    const auto width = static_cast<std::int32_t>(p.size());
    if (m_kind == RunLength::Rle4) {
        for (std::int32_t at = 0; at < width;) {
            const auto i = static_cast<std::size_t>(at);
            emit(i, static_cast<std::size_t>(m_stepEnd[i]), m_absolute[i] != 0);
            at = m_stepEnd[i];
        }
        return;
    }
    const std::int32_t* const cost = m_cost.data();
    std::int32_t i = 0;
    while (i < width) {
        const std::int32_t longest = std::min(width, i + kLongestRun);
        const auto runEnd = static_cast<std::int32_t>(
            RunEnd(m_kind, p, static_cast<std::size_t>(i), static_cast<std::size_t>(longest)));
        // Else an absolute run matches (the plan chose among the same steps); were none to,
        // the run would still keep the stream sound.
        std::int32_t count = 0;
        if (cost[i] != 2 + cost[runEnd]) {
            const std::int32_t most = std::min(kLongestEvenAbsolute, width - i);
            for (std::int32_t n = kShortestEvenAbsolute; n <= most && count == 0; n += 2) {
                count = cost[i] == 2 + n + cost[i + n] ? n : 0;
            }
        }
        const std::int32_t end = count == 0 ? runEnd : i + count;
        emit(static_cast<std::size_t>(i), static_cast<std::size_t>(end), count != 0);
        i = end;
    }
}

std::optional<std::size_t> RunLengthEncoder::encodedSize(std::span<const std::uint8_t> indices,
                                                         RowEnd end) {
    if (indices.size() > kWidestRow) {
        return std::nullopt;
    }
    plan(indices);
    return static_cast<std::size_t>(m_cost[0]) + 2 + (end == RowEnd::Bitmap ? 2 : 0);
}

std::optional<std::size_t> RunLengthEncoder::encodeRow(std::span<const std::uint8_t> indices,
                                                       RowEnd end, std::span<std::uint8_t> out,
                                                       std::size_t used) {
    const std::optional<std::size_t> size = encodedSize(indices, end);
    if (!size || used > out.size() || out.size() - used < *size) {
        return std::nullopt;
    }
    std::uint8_t* const start = out.data() + used;
    std::uint8_t* at = start;
    forEachStep(indices, [&](std::size_t begin, std::size_t stepEnd, bool absolute) {
        at = WriteStep(m_kind, indices, begin, stepEnd, absolute, at);
    });
    return static_cast<std::size_t>(WriteRowEnd(end, at) - start);
}

std::size_t RunLengthEncoder::stepWords(std::int64_t width) {
    return static_cast<std::size_t>((std::max<std::int64_t>(width, 0) + 63) / 64);
}

std::optional<std::size_t> RunLengthEncoder::planRow(std::span<const std::uint8_t> indices,
                                                     RowEnd end, std::span<std::uint64_t> starts) {
    if (starts.size() < stepWords(static_cast<std::int64_t>(indices.size()))) {
        return std::nullopt;
    }
    const std::optional<std::size_t> size = encodedSize(indices, end);
    if (!size) {
        return std::nullopt;
    }
    std::fill(starts.begin(), starts.end(), std::uint64_t{0});
    forEachStep(indices, [&](std::size_t begin, std::size_t, bool) {
        starts[begin / 64] |= std::uint64_t{1} << (begin % 64);
    });
    return size;
}

std::optional<std::size_t> RunLengthEncoder::writePlannedRow(std::span<const std::uint8_t> indices,
                                                             std::span<const std::uint64_t> starts,
                                                             RowEnd end,
                                                             std::span<std::uint8_t> out,
                                                             std::size_t used) const {
    const std::size_t width = indices.size();
    if (width > kWidestRow || starts.size() < stepWords(static_cast<std::int64_t>(width)) ||
        used > out.size() || (width > 0 && (starts[0] & 1) == 0)) {
        return std::nullopt;
    }
    const std::size_t room = out.size() - used;
    const std::size_t endBytes = end == RowEnd::Bitmap ? 4 : 2;
    if (room < endBytes) {
        return std::nullopt;
    }
    std::uint8_t* const start = out.data() + used;
    std::uint8_t* at = start;
    const auto nextStart = [&](std::size_t from) {
        for (std::size_t word = from / 64; word < starts.size(); ++word) {
            std::uint64_t bits = starts[word];
            if (word == from / 64) {
                bits &= ~std::uint64_t{0} << (from % 64);
            }
            if (bits != 0) {
                return std::min(width,
                                64 * word + static_cast<std::size_t>(std::countr_zero(bits)));
            }
        }
        return width;
    };
    for (std::size_t begin = 0; begin < width;) {
        const std::size_t stepEnd = nextStart(begin + 1);
        const std::size_t count = stepEnd - begin;
        const bool absolute = !IsRun(m_kind, indices, begin, stepEnd);
        // An absolute run of an odd count, or too short or too long, is no step this encoder
        // plans: the steps are another row's.
        if (absolute &&
            (count % 2 != 0 || count < static_cast<std::size_t>(kShortestEvenAbsolute) ||
             count > static_cast<std::size_t>(kLongestEvenAbsolute))) {
            return std::nullopt;
        }
        const std::size_t bytes = StepSize(m_kind, count, absolute);
        if (room - static_cast<std::size_t>(at - start) < bytes + endBytes) {
            return std::nullopt;
        }
        at = WriteStep(m_kind, indices, begin, stepEnd, absolute, at);
        begin = stepEnd;
    }
    return static_cast<std::size_t>(WriteRowEnd(end, at) - start);
}
