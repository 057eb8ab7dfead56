// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "BoxDownscale.h"

#include <algorithm>

// Averages source rows into a smaller picture while holding one row of running sums. The
// constructor fixes where each result column's box ends, and addRow and flush both walk those
// ends. addRow adds to the sums until a row belonging to another result row arrives; flush then
// divides them into pixels and clears them. finish flushes the last result row, so it must follow
// the last addRow.
BoxDownscale::BoxDownscale(std::int32_t sourceWidth, std::int32_t sourceHeight, std::int32_t width,
                           std::int32_t height, bool withAlpha)
    : m_sourceWidth(sourceWidth), m_sourceHeight(sourceHeight),
      m_width(std::clamp(width, 1, std::max(sourceWidth, 1))),
      m_height(std::clamp(height, 1, std::max(sourceHeight, 1))), m_withAlpha(withAlpha) {
    m_columnEnds.resize(static_cast<std::size_t>(m_width));
    // Column x belongs to result column c while c * sourceWidth <= x * width, so each result
    // column ends at the first x of the next: ceil((c + 1) * sourceWidth / width).
    for (std::int32_t c = 0; c < m_width; ++c) {
        // Adding m_width - 1 rounds the division up: 5 columns into 2 end at (5 + 1) / 2 = 3 and
        // (10 + 1) / 2 = 5, so the boxes are columns 0 to 2 and 3 to 4. The product is taken in 64
        // bits because it can pass 32.
        const std::int64_t end = ((std::int64_t{c} + 1) * m_sourceWidth + m_width - 1) / m_width;
        m_columnEnds[static_cast<std::size_t>(c)] = static_cast<std::int32_t>(end);
    }
    m_sums.assign(4 * static_cast<std::size_t>(m_width), 0);
    m_pixels.assign(4 * static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), 0);
}

void BoxDownscale::addRow(std::int32_t y, const std::uint8_t* row) {
    if (y < 0 || y >= m_sourceHeight) {
        return;
    }
    // With 5 rows into 2, rows 0 to 2 give 0 and rows 3 and 4 give 1. Coming back to a result row
    // already flushed would overwrite its pixels with the average of the later rows alone.
    const auto resultRow = static_cast<std::int32_t>(std::int64_t{y} * m_height / m_sourceHeight);
    if (resultRow != m_row) {
        flush();
        m_row = resultRow;
    }
    ++m_rowsAdded;
    std::uint64_t* sums = m_sums.data();
    std::int32_t x = 0;
    for (std::int32_t c = 0; c < m_width; ++c, sums += 4) {
        const std::int32_t end = m_columnEnds[static_cast<std::size_t>(c)];
        std::uint64_t blue = 0, green = 0, red = 0, alpha = 0;
        if (m_withAlpha) {
            for (; x < end; ++x) {
                const std::uint8_t* pixel = row + 4 * std::int64_t{x};
                const std::uint32_t a = pixel[3];
                blue += pixel[0] * a;
                green += pixel[1] * a;
                red += pixel[2] * a;
                alpha += a;
            }
        } else {
            for (; x < end; ++x) {
                const std::uint8_t* pixel = row + 4 * std::int64_t{x};
                blue += pixel[0];
                green += pixel[1];
                red += pixel[2];
            }
        }
        sums[0] += blue;
        sums[1] += green;
        sums[2] += red;
        sums[3] += alpha;
    }
}

void BoxDownscale::flush() {
    if (m_row < 0 || m_rowsAdded == 0) {
        return;
    }
    std::uint8_t* out =
        m_pixels.data() + 4 * static_cast<std::size_t>(m_width) *
                              static_cast<std::size_t>(m_height - 1 - m_row); // bottom first
    std::int32_t columnStart = 0;
    for (std::int32_t c = 0; c < m_width; ++c, out += 4) {
        const std::int32_t end = m_columnEnds[static_cast<std::size_t>(c)];
        const std::uint64_t* sums = m_sums.data() + 4 * static_cast<std::size_t>(c);
        const auto count =
            static_cast<std::uint64_t>(end - columnStart) * static_cast<std::uint64_t>(m_rowsAdded);
        columnStart = end;
        // The weight of the colours: their pixels' count, or their alpha's sum.
        const std::uint64_t weight = m_withAlpha ? sums[3] : count;
        for (int i = 0; i < 3; ++i) {
            // Half the weight is added to round to nearest. A wholly transparent box has weight 0
            // and becomes black instead of dividing by zero.
            out[i] = weight == 0 ? 0 : static_cast<std::uint8_t>((sums[i] + weight / 2) / weight);
        }
        // Alpha is divided by the pixel count, not by its own sum: one opaque and one transparent
        // pixel give (255 + 1) / 2 = 128, while the colour stays that of the opaque one.
        out[3] = m_withAlpha && count != 0
                     ? static_cast<std::uint8_t>((sums[3] + count / 2) / count)
                     : 0;
    }
    std::fill(m_sums.begin(), m_sums.end(), 0);
    m_rowsAdded = 0;
}

const std::vector<std::uint8_t>& BoxDownscale::finish() {
    flush();
    // With no row in progress, a second finish flushes nothing and returns the same pixels.
    m_row = -1;
    return m_pixels;
}
