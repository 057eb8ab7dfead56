// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "EditSet.h"
#include "RowSource.h"

#include <vector>

// The rows of another source after flips and inversions (an EditSet), a band at a time, for a
// writer that reads the picture without holding it: each band is the source's mirrored one when
// flipped top to bottom, so that a stream of rows from the bottom gives them from the top.
class EditedRows final : public RowSource {
public:
    // The source must outlive this.
    EditedRows(RowSource& source, const EditSet& edits);

    std::int32_t width() const override { return m_source.width(); }
    std::int32_t height() const override { return m_source.height(); }
    FourthByte fourthByte() const override { return m_source.fourthByte(); }
    RowAccess access() const override;
    std::optional<PixelRows> band(std::int32_t first, std::int32_t count) override;

private:
    RowSource& m_source;
    EditSet m_edits;
    std::vector<std::uint8_t> m_rows;
};
