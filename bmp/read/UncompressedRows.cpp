// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "UncompressedRows.h"

#include "LittleEndian.h"
#include "OnThreads.h"

#include <algorithm>
#include <atomic>
#include <new>

namespace {

// The stored rows read for one band of a conversion from the file.
constexpr std::int64_t kBandBytes = 1 << 20;

// The order of the tests matters: 16-bit rows go through the masks even when uncompressed, and
// deeper rows reach the plain copy only when the compression is kCompressionRgb.
void ConvertStored(const StoredRows& rows, const BmpPalette& palette, std::uint8_t* target) {
    const BmpInfoHeader& header = rows.layout.infoHeader;
    if (header.bitCount <= 8) {
        ConvertPackedIndices(rows, palette, target);
    } else if (header.bitCount == 16 || header.compression != kCompressionRgb) {
        ConvertBitFields(rows, target);
    } else {
        CopyTrueColour(rows, target);
    }
}

} // namespace

// As many whole rows as fit in kBandBytes, but one at least, however long a row is: a stride of
// 6000 gives 1048576 / 6000 = 174 rows. The clamp needs most to be 1 or more.
std::int32_t UncompressedRows::bandRows(std::int32_t most) const {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(kBandBytes / std::max<std::int64_t>(m_layout.stride, 1), 1, most));
}

bool UncompressedRows::storedRows(std::int32_t first, std::int32_t count, ImageBlock& scratch,
                                  const std::uint8_t*& rows, std::int32_t& firstStored) const {
    if (!m_bytes.isOpen()) {
        // Held bytes are used in place: rows points at stored row 0, so firstStored is 0 whatever
        // band is asked for.
        rows = m_bytes.held().data() + m_layout.fileHeader.pixelOffset;
        firstStored = 0;
        return true;
    }
    // A top-down file holds the band mirrored: with height 100, first 10 and count 5, low is 85,
    // and stored rows 85 to 89 become converted rows 14 down to 10.
    const std::int32_t low = m_layout.topDown ? m_layout.height() - first - count : first;
    // The last row counts without its padding, so a file that ends right after its pixels can
    // still be read. count must be at least 1.
    const std::uint64_t bytes = std::uint64_t(m_layout.stride) * (count - 1) +
                                static_cast<std::uint64_t>(m_layout.rowBytes());
    // The block only grows, so one scratch serves band after band. The rows handed out point into
    // it and last until the next read through the same scratch.
    if (scratch.size() < bytes) {
        scratch = ImageBlock::allocate(static_cast<std::size_t>(bytes));
        if (!scratch) {
            m_bytes.noteNoMemory();
            return false;
        }
    }
    if (!m_bytes.read(m_layout.fileHeader.pixelOffset + std::uint64_t(m_layout.stride) * low,
                      scratch.data(), bytes)) {
        return false;
    }
    rows = scratch.data();
    firstStored = low;
    return true;
}

// The rows a cut top-down file lacks are the picture's lowest, which have the smallest converted
// numbers: with height 100 and 60 rows present, 40 to 99 are there, against 0 to 59 for a
// bottom-up file.
std::int32_t UncompressedRows::firstPresent() const {
    return m_layout.topDown ? m_layout.height() - m_layout.rowsPresent : 0;
}

std::int32_t UncompressedRows::endPresent() const {
    return m_layout.topDown ? m_layout.height() : m_layout.rowsPresent;
}

bool UncompressedRows::convert(std::int32_t first, std::int32_t count, std::uint8_t* target,
                               ImageBlock& scratch) const {
    const std::int64_t rowBytes = 4 * std::int64_t{m_layout.width()};
    // Splits the band into missing, present and missing rows: for first 30, count 20 and rows 40
    // to 99 present, from is 40 and to is 50. Where no row is present, from equals to and the two
    // fills cover the whole band.
    const std::int32_t from = std::clamp(firstPresent(), first, first + count);
    const std::int32_t to = std::clamp(endPresent(), from, first + count);
    std::fill(target, target + (from - first) * rowBytes, std::uint8_t{0});
    std::fill(target + (to - first) * rowBytes, target + count * rowBytes, std::uint8_t{0});
    if (from == to) {
        return true;
    }
    std::uint8_t* const present = target + (from - first) * rowBytes;
    if (!convertPresent(from, to - from, present, scratch)) {
        return false;
    }
    if (m_opaqueRows) {
        for (std::uint8_t* alpha = present + 3; alpha < present + (to - from) * rowBytes;
             alpha += 4) {
            *alpha = 0xFF;
        }
    }
    return true;
}

bool UncompressedRows::convertPresent(std::int32_t first, std::int32_t count, std::uint8_t* target,
                                      ImageBlock& scratch) const {
    // Held rows need no scratch and go in one pass; rows of an open file go in bands, which bounds
    // scratch however many rows the caller wants.
    const std::int32_t step = m_bytes.isOpen() ? bandRows(count) : count;
    for (std::int32_t done = 0; done < count; done += step) {
        StoredRows rows{m_layout, first + done, std::min(step, count - done), nullptr};
        if (!storedRows(rows.first, rows.count, scratch, rows.rows, rows.firstStored)) {
            return false;
        }
        ConvertStored(rows, m_palette, target + std::int64_t{done} * m_layout.width() * 4);
    }
    return true;
}

bool UncompressedRows::convertAll(std::uint8_t* target, unsigned threads) const {
    // Bands of rows, taken in turn; each thread writes only its own rows (and, while the file
    // is open, reads them from it first).
    const std::int32_t height = m_layout.height();
    const std::int64_t rowBytes = 4 * std::int64_t{m_layout.width()};
    const std::int32_t band = bandRows(height);
    std::atomic<std::int32_t> nextRow{0};
    std::atomic<bool> failed{false};
    RunOnThreads(threads, [&] {
        ImageBlock scratch;
        try {
            // fetch_add gives each band to one thread: for 500 rows in bands of 174 the starts are
            // 0, 174 and 348, and 522 ends the loop. After a failure the other threads stop before
            // their next band.
            for (std::int32_t first = nextRow.fetch_add(band); first < height && !failed;
                 first = nextRow.fetch_add(band)) {
                if (!convert(first, std::min(band, height - first), target + first * rowBytes,
                             scratch)) {
                    failed = true;
                }
            }
        } catch (const std::bad_alloc&) {
            m_bytes.noteNoMemory();
            failed = true;
        }
    });
    return !failed;
}

bool UncompressedRows::anyAlphaBitSet() const {
    const int bytes = m_layout.infoHeader.bitCount / 8;
    const std::int32_t width = m_layout.width();
    const std::int32_t height = m_layout.rowsPresent;
    const std::uint32_t mask = m_layout.alphaMask;
    const std::int32_t band = bandRows(height);
    const std::int32_t end = endPresent();
    ImageBlock scratch;
    for (std::int32_t first = firstPresent(); first < end; first += band) {
        StoredRows rows{m_layout, first, std::min(band, end - first), nullptr};
        if (!storedRows(rows.first, rows.count, scratch, rows.rows, rows.firstStored)) {
            return true;
        }
        for (std::int32_t y = rows.first; y < rows.first + rows.count; ++y) {
            const std::uint8_t* row = rows.source(y);
            // Only the width's pixels are tested, not the row's padding.
            for (const std::uint8_t* p = row; p < row + bytes * width; p += bytes) {
                const std::uint32_t pixel = bytes == 2   ? LoadU16(p)
                                            : bytes == 3 ? p[0] | p[1] << 8 | p[2] << 16
                                                         : LoadU32(p);
                if ((pixel & mask) != 0) {
                    return true;
                }
            }
        }
    }
    return false;
}
