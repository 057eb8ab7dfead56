// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "EditedRows.h"

#include <cstring>

// Serves an edited picture in bands by asking the source for the matching rows, copying them and
// editing the copy. Each band overwrites the one before, so the view that band returns holds only
// until the next call.
EditedRows::EditedRows(RowSource& source, const EditSet& edits)
    : m_source(source), m_edits(edits) {}

RowAccess EditedRows::access() const {
    const RowAccess access = m_source.access();
    if (!m_edits.flipY || access == RowAccess::Any) {
        return access;
    }
    return access == RowAccess::FromBottom ? RowAccess::FromTop : RowAccess::FromBottom;
}

std::optional<PixelRows> EditedRows::band(std::int32_t first, std::int32_t count) {
    // Comparing with height() - count keeps first + count from overflowing.
    if (first < 0 || count < 1 || first > height() - count) {
        return std::nullopt;
    }
    // With flipY, a height of 100 and rows 0 to 9 asked for, the source is asked for rows 90 to
    // 99.
    const std::optional<PixelRows> rows =
        m_source.band(m_edits.flipY ? height() - first - count : first, count);
    if (!rows) {
        return std::nullopt;
    }
    const std::size_t rowBytes = 4 * static_cast<std::size_t>(width());
    m_rows.resize(rowBytes * static_cast<std::size_t>(count));
    for (std::int32_t y = 0; y < count; ++y) {
        std::memcpy(m_rows.data() + rowBytes * static_cast<std::size_t>(y), rows->row(y), rowBytes);
    }
    EditRows(m_rows.data(), count, width(), m_edits, m_edits.flipY);
    return PixelRows{m_rows.data(), width(), count, static_cast<std::ptrdiff_t>(rowBytes)};
}
