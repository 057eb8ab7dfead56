// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "RunLengthRows.h"

#include <algorithm>
#include <cstring>

namespace {

// Room past the band for a step of the stream: the longest absolute run and the eight-pixel
// store, twice over.
constexpr std::int64_t kSlack = 512;

} // namespace

// A block has room for the band, two more rows and the slack, since a step may carry the decoder
// past the band's end. With 10 rows of 100 pixels that is 12 x 100 + 1024 = 2224 pixels, or 8896
// bytes.
RunLengthRows::RunLengthRows(const RunLengthStream& stream, std::int32_t bandRows,
                             std::int32_t rowsPresent)
    : m_decoder(stream), m_width(stream.width), m_bandRows(bandRows), m_rowsPresent(rowsPresent),
      m_rowsMissing(rowsPresent < stream.height),
      m_capacity((bandRows + 2) * stream.width + 2 * kSlack),
      m_blocks{ImageBlock::allocate(static_cast<std::size_t>(4 * m_capacity)),
               ImageBlock::allocate(static_cast<std::size_t>(4 * m_capacity))} {}

bool RunLengthRows::isAllocated() const {
    return m_decoder.isAllocated() && m_blocks[0] && m_blocks[1];
}

// Rounds down: a row begun but not ended is not counted and stays in the window for a later call.
std::int32_t RunLengthRows::completeRows() const {
    return static_cast<std::int32_t>((m_decoder.position() - m_start) / m_width);
}

// The rows of the last call are dropped only here, before anything else, so even a call for 0 rows
// releases them. After a failed read each further call gives 0.
std::int32_t RunLengthRows::next(std::uint8_t*& start, std::int32_t most) {
    most = std::clamp(most, 0, m_bandRows);
    take(m_given);
    m_given = 0;
    if (m_failed || most == 0) {
        return 0;
    }
    m_most = most;
    if (!m_decoder.run(*this)) {
        m_failed = true;
        return 0;
    }
    // The decoder may have gone past what was asked for; the surplus stays in the window and take
    // carries it over.
    m_given = std::min(completeRows(), most);
    start = rows();
    if (m_rowsMissing) {
        MarkRowsPresent(start, m_width, static_cast<std::int32_t>(m_start / m_width), m_given,
                        m_rowsPresent);
    }
    return m_given;
}

// False once the rows asked for are complete. Until then the area is the same at each request,
// because m_start moves only in take, between runs.
bool RunLengthRows::nextArea(std::int64_t, std::int64_t, RowArea& area) {
    if (completeRows() >= m_most) {
        return false;
    }
    area = {rows(), m_start, m_start + m_capacity, m_start + m_most * m_width};
    return true;
}

void MarkRowsPresent(std::uint8_t* rows, std::int64_t width, std::int32_t first, std::int32_t count,
                     std::int32_t present) {
    const std::int64_t rowBytes = 4 * width;
    // With present 10, first 8 and count 4, two rows become opaque and two are cleared; a band
    // wholly past present gives 0.
    const std::int32_t opaque = std::clamp(present - first, 0, count);
    for (std::uint8_t* alpha = rows + 3; alpha < rows + opaque * rowBytes; alpha += 4) {
        *alpha = 0xFF;
    }
    std::fill(rows + opaque * rowBytes, rows + count * rowBytes, std::uint8_t{0});
}

void RunLengthRows::take(std::int32_t count) {
    if (count <= 0) {
        return;
    }
    const std::int64_t taken = count * m_width;
    // Copies only what is decoded past the taken rows: at position 1050 with a width of 100 and a
    // start of 0, taking 10 rows moves 50 pixels, 200 bytes. The copy must come before m_current
    // and m_start change, as both say where the old window lies.
    std::memcpy(m_blocks[1 - m_current].data(), rows() + 4 * taken,
                static_cast<std::size_t>(4 * (m_decoder.position() - m_start - taken)));
    m_current = 1 - m_current;
    m_start += taken;
}
