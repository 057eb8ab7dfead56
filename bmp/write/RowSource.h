// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "Colour.h"

#include <cstddef>
#include <cstdint>
#include <optional>

// In which order a source can give its rows.
enum class RowAccess {
    Any,        // any band at any time: a picture in memory, a file's uncompressed rows
    FromBottom, // only one band after another from the bottom row up: a run-length stream
    FromTop     // only from the top row down: a run-length stream stored from the top
};

// The rows of a picture to write, a band at a time: width pixels of 4 bytes each (blue, green,
// red, then alpha or 0). A writer reads them once for each pass it makes over them (the colours,
// the size of a run-length stream, the file), so a source that reads a file reads it again.
class RowSource {
public:
    virtual ~RowSource() = default;

    virtual std::int32_t width() const = 0;
    virtual std::int32_t height() const = 0;
    // Whether the fourth byte of each pixel is its alpha (not premultiplied), else 0.
    virtual FourthByte fourthByte() const = 0;
    virtual RowAccess access() const = 0;
    // Whether the rows a band gives stay where they are, unchanged, while the source lives, and
    // follow each other without gaps, so that they can be written from there; else they are
    // valid until the next call only (or lie apart: a tile of a larger picture).
    virtual bool rowsStay() const { return false; }

    // Rows first to first + count - 1, counted from the bottom, as PixelRows whose row(0) is
    // row first and row(count - 1) the highest. A source of one order is asked for each pass's
    // bands in that order, a pass starting again with the band at its first row. Nothing when
    // the rows cannot be had (the file changed or could not be read).
    virtual std::optional<PixelRows> band(std::int32_t first, std::int32_t count) = 0;
};

// A picture in memory: row y from the bottom at bottom + y * stride (4 x width unless given; a
// negative stride for rows stored from the top), as BmpImage holds its pixels from bits().
class RowsInMemory final : public RowSource {
public:
    RowsInMemory(const std::uint8_t* bottom, std::int32_t width, std::int32_t height,
                 FourthByte fourth, std::ptrdiff_t stride = 0);

    std::int32_t width() const override { return m_width; }
    std::int32_t height() const override { return m_height; }
    FourthByte fourthByte() const override { return m_fourth; }
    RowAccess access() const override { return RowAccess::Any; }
    bool rowsStay() const override {
        return m_stride == std::ptrdiff_t{4} * m_width || m_stride == -std::ptrdiff_t{4} * m_width;
    }
    std::optional<PixelRows> band(std::int32_t first, std::int32_t count) override;

private:
    const std::uint8_t* m_bottom;
    std::int32_t m_width;
    std::int32_t m_height;
    FourthByte m_fourth;
    std::ptrdiff_t m_stride;
};
