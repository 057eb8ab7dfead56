// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "PngWriter.h"

#include "BigEndian.h"
#include "PngRowFilter.h"

#include <algorithm>
#include <new>
#include <thread>

namespace {

DeflateSettings DeflateSettingsFor(const PngWriteSettings& settings) {
    DeflateSettings deflate;
    switch (settings.compression) {
    case PngCompression::Fast:
        deflate.level = 6;
        break;
    case PngCompression::Default:
        deflate.level = 10;
        break;
    case PngCompression::Best:
        deflate.level = 12;
        break;
    }
    if (settings.deflater) {
        deflate.deflater = *settings.deflater;
        deflate.level = settings.level;
    }
    deflate.threads = settings.threads != 0 ? settings.threads
                                            : std::max(1u, std::thread::hardware_concurrency());
    if (settings.partBytes != 0) {
        deflate.partBytes = settings.partBytes;
    }
    return deflate;
}

std::string Count(std::uint64_t value) {
    return std::to_string(value);
}

} // namespace

PngWriter::PngWriter(PngLayout layout, PngSink sink, const PngWriteSettings& settings)
    : m_layout(std::move(layout)), m_settings(settings), m_chunks(std::move(sink)) {}

PngWriter::~PngWriter() = default;

bool PngWriter::fail(std::string why) {
    m_failed = true;
    if (m_failure.empty() && !m_chunks.sinkFailed()) {
        m_failure = std::move(why);
    }
    return false;
}

bool PngWriter::begin() {
    m_begun = true;
    if (std::string problem = m_layout.problem(); !problem.empty()) {
        return fail(std::move(problem));
    }
    const std::uint64_t rowBytes = m_layout.rowBytes();
    try {
        m_row.resize(rowBytes);
        m_above.resize(rowBytes);
        const DeflateSettings deflate = DeflateSettingsFor(m_settings);
        const std::uint64_t total = static_cast<std::uint64_t>(m_layout.height) * (rowBytes + 1);
        m_idat = std::make_unique<IdatStream>(total, deflate, m_chunks);
    } catch (const std::bad_alloc&) {
        return fail("not enough memory for a row of " + Count(m_layout.width) + " pixels");
    } catch (const std::length_error&) {
        return fail("not enough memory for a row of " + Count(m_layout.width) + " pixels");
    }
    return writeHeaders();
}

bool PngWriter::writeHeaders() {
    std::uint8_t header[13];
    StoreBigEndian32(header, static_cast<std::uint32_t>(m_layout.width));
    StoreBigEndian32(header + 4, static_cast<std::uint32_t>(m_layout.height));
    header[8] = static_cast<std::uint8_t>(m_layout.bitDepth);
    header[9] = static_cast<std::uint8_t>(m_layout.colourType);
    header[10] = 0; // deflate
    header[11] = 0; // the five filters
    header[12] = 0; // not interlaced
    if (!m_chunks.writeSignature() || !m_chunks.writeChunk("IHDR", {header})) {
        return fail("the PNG could not be written");
    }
    if (m_layout.colourType != PngColourType::Palette) {
        return true;
    }
    std::uint8_t colours[3 * 256];
    std::uint8_t alphas[256];
    std::size_t alphaCount = 0; // up to the last entry that is not opaque
    for (std::size_t i = 0; i < m_layout.palette.size(); ++i) {
        const PngColour& colour = m_layout.palette[i];
        colours[3 * i] = colour.red;
        colours[3 * i + 1] = colour.green;
        colours[3 * i + 2] = colour.blue;
        alphas[i] = colour.alpha;
        if (colour.alpha != 255) {
            alphaCount = i + 1;
        }
    }
    if (!m_chunks.writeChunk("PLTE", {{colours, 3 * m_layout.palette.size()}}) ||
        (alphaCount > 0 && !m_chunks.writeChunk("tRNS", {{alphas, alphaCount}}))) {
        return fail("the PNG could not be written");
    }
    return true;
}

bool PngWriter::writeRows(const std::uint8_t* first, std::ptrdiff_t stride, std::int64_t count) {
    if (!m_begun && !begin()) {
        return false;
    }
    if (m_failed) {
        return false;
    }
    if (count < 0 || count > m_layout.height - m_rowsWritten) {
        return fail("more rows were given than the picture's " + Count(m_layout.height));
    }
    try {
        for (std::int64_t i = 0; i < count; ++i) {
            if (!convertRow(first + i * stride) || !writeRow()) {
                return false;
            }
        }
    } catch (const std::bad_alloc&) {
        return fail("not enough memory to compress the rows");
    }
    return true;
}

bool PngWriter::convertRow(const std::uint8_t* source) {
    const auto width = static_cast<std::size_t>(m_layout.width);
    std::uint8_t* out = m_row.data();
    switch (m_layout.colourType) {
    case PngColourType::Grey:
        for (std::size_t x = 0; x < width; ++x) {
            out[x] = source[4 * x + 2];
        }
        return true;
    case PngColourType::Rgb:
        for (std::size_t x = 0; x < width; ++x) {
            out[3 * x] = source[4 * x + 2];
            out[3 * x + 1] = source[4 * x + 1];
            out[3 * x + 2] = source[4 * x];
        }
        return true;
    case PngColourType::Rgba:
        for (std::size_t x = 0; x < width; ++x) {
            out[4 * x] = source[4 * x + 2];
            out[4 * x + 1] = source[4 * x + 1];
            out[4 * x + 2] = source[4 * x];
            out[4 * x + 3] = source[4 * x + 3];
        }
        return true;
    case PngColourType::Palette:
        break;
    }
    const std::uint8_t highest = *std::max_element(source, source + width);
    if (highest >= m_layout.palette.size()) {
        return fail("palette index " + Count(highest) + " in row " + Count(m_rowsWritten) +
                    " is past the palette's " + Count(m_layout.palette.size()) + " colours");
    }
    const int bits = m_layout.bitDepth;
    if (bits == 8) {
        std::copy(source, source + width, out);
        return true;
    }
    // The leftmost pixel in the highest bits of each byte.
    const int perByte = 8 / bits;
    std::fill(m_row.begin(), m_row.end(), 0);
    for (std::size_t x = 0; x < width; ++x) {
        out[x / perByte] |= static_cast<std::uint8_t>(
            source[x] << (8 - bits - bits * static_cast<int>(x % perByte)));
    }
    return true;
}

bool PngWriter::writeRow() {
    const std::size_t bytes = m_row.size();
    const int step = m_layout.filterStep();
    const PngFilter filter = m_layout.filtersRows()
                                 ? ChooseRowFilter(m_row.data(), m_above.data(), bytes, step)
                                 : PngFilter::None;
    std::span<std::uint8_t> room = m_idat->room();
    if (room.empty()) {
        return fail(m_idat->failure());
    }
    room[0] = static_cast<std::uint8_t>(filter);
    if (!m_idat->fill(1)) {
        return fail(m_idat->failure());
    }
    for (std::size_t at = 0; at < bytes;) {
        room = m_idat->room();
        if (room.empty()) {
            return fail(m_idat->failure());
        }
        const std::size_t count = std::min(room.size(), bytes - at);
        FilterRowBytes(filter, m_row.data(), m_above.data(), step, at, at + count, room.data());
        if (!m_idat->fill(count)) {
            return fail(m_idat->failure());
        }
        at += count;
    }
    m_row.swap(m_above);
    ++m_rowsWritten;
    return true;
}

bool PngWriter::finish() {
    if (!m_begun && !begin()) {
        return false;
    }
    if (m_failed) {
        return false;
    }
    if (m_rowsWritten != m_layout.height) {
        return fail("only " + Count(m_rowsWritten) + " of the picture's " + Count(m_layout.height) +
                    " rows were given");
    }
    if (!m_idat->finish()) {
        return fail(m_idat->failure());
    }
    if (!m_chunks.writeChunk("IEND", {})) {
        return fail("the PNG could not be written");
    }
    m_idat.reset();
    return true;
}
