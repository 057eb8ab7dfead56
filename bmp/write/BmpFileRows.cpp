// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "BmpFileRows.h"

#include <algorithm>
#include <cstring>

// Serves bands of a BMP's pixels out of one reused buffer, so a band's pixels last only until a
// later call refills it. The constructor settles which of two paths band takes: convertRows for a
// reader that converts bands, in any order, or nextStreamBand, which copies rows from a run-length
// decoder and accepts them only in stream order. A band at the stream's start opens the decoder
// anew, which is how another pass begins.
BmpFileRows::BmpFileRows(const BmpFile& reader)
    : m_reader(reader),
      m_fourth(reader.hasVisibleAlpha() ? FourthByte::Alpha : FourthByte::Padding),
      m_access(reader.canConvertBands() ? RowAccess::Any
               : reader.isTopDown()     ? RowAccess::FromTop
                                        : RowAccess::FromBottom) {}

std::optional<PixelRows> BmpFileRows::band(std::int32_t first, std::int32_t count) {
    // Subtracting count from the height, not adding it to first, keeps large arguments from
    // overflowing.
    if (first < 0 || count < 1 || first > height() - count) {
        return std::nullopt;
    }
    const std::size_t rowBytes = 4 * static_cast<std::size_t>(width());
    m_rows.resize(rowBytes * static_cast<std::size_t>(count));
    if (m_access != RowAccess::Any) {
        return nextStreamBand(first, count);
    }
    if (!m_reader.convertRows(first, count, m_rows.data(), m_scratch)) {
        return std::nullopt;
    }
    return PixelRows{m_rows.data(), width(), count, static_cast<std::ptrdiff_t>(rowBytes)};
}

std::optional<PixelRows> BmpFileRows::nextStreamBand(std::int32_t first, std::int32_t count) {
    const bool fromTop = m_access == RowAccess::FromTop;
    // Where the band starts in the stream's order.
    const std::int32_t inStream = fromTop ? height() - (first + count) : first;
    // From the top, with a height of 100, the band at 90 of 10 rows comes first, as 0, and the
    // band at 80 follows, as 10.
    if (inStream == 0) {
        m_stream = m_reader.startRunLengthRows(count);
        m_streamRows = 0;
    }
    if (!m_stream || inStream != m_streamRows) {
        return std::nullopt;
    }
    const std::size_t rowBytes = 4 * static_cast<std::size_t>(width());
    // One call may give fewer rows than asked for, so the band is gathered piece by piece.
    for (std::int32_t got = 0; got < count;) {
        std::uint8_t* rows = nullptr;
        const std::int32_t n = m_stream->next(rows, count - got);
        if (n <= 0) {
            // Without the stream, later bands are refused until a pass starts over.
            m_stream.reset();
            return std::nullopt;
        }
        std::memcpy(m_rows.data() + static_cast<std::size_t>(got) * rowBytes, rows,
                    static_cast<std::size_t>(n) * rowBytes);
        got += n;
    }
    m_streamRows += count;
    const auto stride = static_cast<std::ptrdiff_t>(rowBytes);
    // The stream's first row of the band is its lowest, or from the top its highest.
    return fromTop ? PixelRows{m_rows.data() + (count - 1) * stride, width(), count, -stride}
                   : PixelRows{m_rows.data(), width(), count, stride};
}
