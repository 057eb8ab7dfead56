// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "PngWriter.h"

#include "BigEndian.h"
#include "PngRowFilter.h"

#include <algorithm>
#include <atomic>
#include <new>
#include <sched.h>
#include <thread>

namespace {

// The cores this process may run on (taskset, a container's share), else all the machine's.
unsigned CoresToUse() {
    cpu_set_t cores;
    // The call can fail on a machine with more cores than cpu_set_t has room for; the thread
    // library's count serves then.
    if (sched_getaffinity(0, sizeof cores, &cores) == 0 && CPU_COUNT(&cores) > 0) {
        return static_cast<unsigned>(CPU_COUNT(&cores));
    }
    // hardware_concurrency() may give 0 when the count is unknown, so the floor of 1 keeps the
    // thread count usable.
    return std::max(1u, std::thread::hardware_concurrency());
}

// The usual level tries zlib beside libdeflate on every part: each wins on pictures of its own
// (zlib on a photograph's noise and on dithered palette pictures, libdeflate on flat areas,
// alpha and most palette pictures), and the two at their faster levels make files as small as
// the common writers' in a fraction of the time. zlib at 6 is the common writers' own level for
// palette rows, which are left unfiltered: the better of the two is never larger than theirs.
DeflateSettings DeflateSettingsFor(const PngWriteSettings& settings, const PngLayout& layout) {
    DeflateSettings deflate;
    switch (settings.compression) {
    case PngCompression::Fast:
        deflate.level = 6;
        break;
    case PngCompression::Default:
        deflate.level = 6;
        if (layout.filtersRows()) {
            deflate.zlibLevel = 5;
        } else {
            deflate.zlibLevel = 6;
            deflate.zlibFiltered = false;
        }
        break;
    case PngCompression::Best:
        deflate.level = 12;
        break;
    }
    // 0 asks for one thread per usable core; another number is taken as it stands, even above the
    // core count.
    deflate.threads = settings.threads != 0 ? settings.threads : CoresToUse();
    if (settings.partBytes != 0) {
        deflate.partBytes = settings.partBytes;
    }
    return deflate;
}

std::string Count(std::uint64_t value) {
    return std::to_string(value);
}

// Blue, green, red and a fourth byte a pixel as red, green, blue, and the fourth as alpha for 4
// channels.
template <int Channels>
void ToRedGreenBlue(const std::uint8_t* source, std::uint8_t* out, std::size_t width) {
    // The source moves 4 bytes a pixel whatever Channels is, the output by Channels: 10, 20, 30,
    // 40 becomes 30, 20, 10, with 40 after it for 4 channels.
    for (std::size_t x = 0; x < width; ++x, source += 4, out += Channels) {
        out[0] = source[2];
        out[1] = source[1];
        out[2] = source[0];
        if constexpr (Channels == 4) {
            out[3] = source[3];
        }
    }
}

// Printable Latin-1, 1 to 79 characters, spaces only single and inside.
bool IsPngKeyword(const std::string& keyword) {
    // The cast matters where char is signed: byte 233 would be negative there and fail both
    // ranges. 127 to 160 are controls and the no-break space, which a keyword may not hold.
    const auto printable = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte >= 32 && byte <= 126) || byte >= 161;
    };
    // The empty test comes first because front() and back() are undefined on an empty string.
    return !keyword.empty() && keyword.size() <= 79 && keyword.front() != ' ' &&
           keyword.back() != ' ' && keyword.find("  ") == std::string::npos &&
           std::all_of(keyword.begin(), keyword.end(), printable);
}

// The filtered rows made at a time: each batch is shared out among the threads by rows.
constexpr std::uint64_t kBatchBytes = 1 << 20;

} // namespace

// Nothing is checked or written here: begin() does that on the first writeRows() or finish(),
// where a failure can be returned.
PngWriter::PngWriter(PngLayout layout, PngSink sink, const PngWriteSettings& settings)
    : m_layout(std::move(layout)), m_settings(settings), m_chunks(std::move(sink)) {}

// Does not call finish(), so a writer dropped before that leaves its PNG without IEND.
PngWriter::~PngWriter() = default;

// Marks the writer as failed for good and keeps the first reason, since later ones tend to follow
// from it. When the sink refused, the text stays empty. The false it gives lets callers return
// fail(...) directly.
bool PngWriter::fail(std::string why) {
    m_failed = true;
    if (m_failure.empty() && !m_chunks.sinkFailed()) {
        m_failure = std::move(why);
    }
    return false;
}

// Run once, by whichever of writeRows() and finish() comes first. m_begun is set before anything
// can fail, so a failed start is not tried again; m_failed then stops the later calls.
bool PngWriter::begin() {
    m_begun = true;
    if (std::string problem = m_layout.problem(); !problem.empty()) {
        return fail(std::move(problem));
    }
    const std::uint64_t rowBytes = m_layout.rowBytes();
    try {
        // resize() fills with zeros, which is what PNG's filters take as the row above the first.
        m_above.resize(rowBytes);
        const DeflateSettings deflate = DeflateSettingsFor(m_settings, m_layout);
        // One byte more a row for the filter's number: 50 rows of 300 bytes make 50 * 301 = 15050.
        // The cast keeps the product in 64 bits.
        const std::uint64_t total = static_cast<std::uint64_t>(m_layout.height) * (rowBytes + 1);
        m_idat = std::make_unique<IdatStream>(total, deflate, m_chunks);
        // As many whole rows as fit in kBatchBytes: with 3000 bytes a row, 1048576 / 3001 gives
        // 349. A row longer than the batch divides to 0 and is raised to 1, without which
        // writeRows() would not advance.
        m_batchRows = static_cast<std::int64_t>(std::clamp<std::uint64_t>(
            kBatchBytes / (rowBytes + 1), 1, static_cast<std::uint64_t>(m_layout.height)));
        // A picture of one batch is not worth the threads' start.
        if (deflate.threads > 1 && m_batchRows < m_layout.height) {
            m_team = std::make_unique<ThreadTeam>(deflate.threads);
        }
    } catch (const std::bad_alloc&) {
        return fail("not enough memory for a row of " + Count(m_layout.width) + " pixels");
    } catch (const std::length_error&) {
        // A vector asked for more than max_size() throws length_error, not bad_alloc, so a huge
        // width can end here.
        return fail("not enough memory for a row of " + Count(m_layout.width) + " pixels");
    }
    // IHDR must be the first chunk, and PLTE and tRNS must precede the IDAT chunks, so this is
    // done before a row is taken.
    return writeHeaders() && writeTexts();
}

bool PngWriter::writeTexts() {
    for (const PngText& text : m_settings.texts) {
        const std::string& keyword = text.keyword;
        if (!IsPngKeyword(keyword) || text.text.find('\0') != std::string::npos) {
            return fail("'" + keyword +
                        "' cannot be a PNG text's keyword, or its text holds a NUL");
        }
        // The NUL ends the keyword, and the text runs to the end of the chunk, so neither part may
        // hold one of its own.
        static constexpr std::uint8_t kSeparator[] = {0};
        const auto bytes = [](const std::string& part) {
            return std::span(reinterpret_cast<const std::uint8_t*>(part.data()), part.size());
        };
        if (!m_chunks.writeChunk("tEXt", {bytes(keyword), kSeparator, bytes(text.text)})) {
            return fail("the PNG could not be written");
        }
    }
    return true;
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
    // Room for the 256 entries a one-byte index can reach; the loop below relies on the palette
    // being no longer.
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
            // A reader takes entries past the end of tRNS as opaque, so the tail can be left off:
            // alphas 255, 0, 255, 255 give a count of 2. With every entry opaque it stays 0 and no
            // tRNS is written.
            alphaCount = i + 1;
        }
    }
    // PLTE has to come before tRNS; the short circuit also skips tRNS once PLTE has failed.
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
    // Compared with the rows still missing, not by adding to m_rowsWritten, so a huge count cannot
    // overflow. A band too long is refused before a row of it is written.
    if (count < 0 || count > m_layout.height - m_rowsWritten) {
        return fail("more rows were given than the picture's " + Count(m_layout.height));
    }
    try {
        for (std::int64_t done = 0; done < count;) {
            const std::int64_t rows = std::min(m_batchRows, count - done);
            // The stride is signed: at -400, a batch starting at row 10 of the band begins 4000
            // bytes before first.
            if (!writeBatch(first + done * stride, stride, rows)) {
                return false;
            }
            done += rows;
        }
    } catch (const std::bad_alloc&) {
        return fail("not enough memory to compress the rows");
    } catch (const std::length_error&) {
        return fail("not enough memory to compress the rows");
    }
    return true;
}

// Refuses a batch before it is converted, though earlier batches of the same band may have gone
// out by then. With 16 colours 15 passes and 16 fails. The row named counts from 0 at the
// picture's top, hence m_rowsWritten.
bool PngWriter::checkIndices(const std::uint8_t* first, std::ptrdiff_t stride, std::int64_t count) {
    const auto width = static_cast<std::size_t>(m_layout.width);
    for (std::int64_t r = 0; r < count; ++r) {
        const std::uint8_t* row = first + r * stride;
        const std::uint8_t highest = *std::max_element(row, row + width);
        if (highest >= m_layout.palette.size()) {
            return fail("palette index " + Count(highest) + " in row " + Count(m_rowsWritten + r) +
                        " is past the palette's " + Count(m_layout.palette.size()) + " colours");
        }
    }
    return true;
}

// Calls work once for each row number below count, on the team's threads in no fixed order, so
// work may write only what belongs to its own row. Without a team, or for a single row, the caller
// does it in order.
void PngWriter::forEachRow(std::int64_t count, const std::function<void(std::int64_t)>& work) {
    if (!m_team || count < 2) {
        for (std::int64_t r = 0; r < count; ++r) {
            work(r);
        }
        return;
    }
    std::atomic<std::int64_t> next{0};
    m_team->run([&] {
        // The atomic increment gives each number to one thread; a thread stops at its first number
        // past the end.
        for (std::int64_t r = next++; r < count; r = next++) {
            work(r);
        }
    });
}

// The rows converted, then filtered, each on whichever thread takes it; then handed on in order.
bool PngWriter::writeBatch(const std::uint8_t* first, std::ptrdiff_t stride, std::int64_t count) {
    if (m_layout.colourType == PngColourType::Palette && !checkIndices(first, stride, count)) {
        return false;
    }
    const std::size_t rowBytes = m_above.size();
    const auto rows = static_cast<std::size_t>(count);
    m_rows.resize(rows * rowBytes);
    m_filtered.resize(rows * (rowBytes + 1));
    // Converting is a pass of its own, finished before filtering starts: a row's filter reads the
    // row above, which another thread might otherwise still be converting.
    forEachRow(count, [&](std::int64_t r) {
        convertRow(first + r * stride, m_rows.data() + static_cast<std::size_t>(r) * rowBytes);
    });
    const int step = m_layout.filterStep();
    const bool filters = m_layout.filtersRows();
    forEachRow(count, [&](std::int64_t r) {
        const auto i = static_cast<std::size_t>(r);
        const std::uint8_t* row = m_rows.data() + i * rowBytes;
        // Filters work from the unfiltered row above; for the batch's first row that is the last
        // of the batch before, kept in m_above.
        const std::uint8_t* above = i == 0 ? m_above.data() : row - rowBytes;
        std::uint8_t* out = m_filtered.data() + i * (rowBytes + 1);
        if (filters) {
            FilterRow(row, above, rowBytes, step, out);
        } else {
            // PNG wants the filter byte even on an unfiltered row.
            out[0] = static_cast<std::uint8_t>(PngFilter::None);
            std::copy(row, row + rowBytes, out + 1);
        }
    });
    // Must follow the filtering, which still needed the old m_above. It relies on the batch having
    // at least one row.
    std::copy(m_rows.end() - static_cast<std::ptrdiff_t>(rowBytes), m_rows.end(), m_above.begin());
    // room() lends space in the stream and fill() reports how much was used, so a batch may be
    // split anywhere, even within a row: 1000 bytes into rooms of 600 go as 600 and 400. Empty
    // room means the stream failed.
    for (std::size_t at = 0; at < m_filtered.size();) {
        const std::span<std::uint8_t> room = m_idat->room();
        if (room.empty()) {
            return fail(m_idat->failure());
        }
        const std::size_t bytes = std::min(room.size(), m_filtered.size() - at);
        std::copy_n(m_filtered.data() + at, bytes, room.data());
        if (!m_idat->fill(bytes)) {
            return fail(m_idat->failure());
        }
        at += bytes;
    }
    m_rowsWritten += count;
    return true;
}

// Touches no member that changes, so threads can convert different rows at once.
void PngWriter::convertRow(const std::uint8_t* source, std::uint8_t* out) const {
    const auto width = static_cast<std::size_t>(m_layout.width);
    switch (m_layout.colourType) {
    case PngColourType::Grey:
        for (std::size_t x = 0; x < width; ++x) {
            out[x] = source[4 * x + 2];
        }
        return;
    case PngColourType::Rgb:
        ToRedGreenBlue<3>(source, out, width);
        return;
    case PngColourType::Rgba:
        ToRedGreenBlue<4>(source, out, width);
        return;
    case PngColourType::Palette:
        break;
    }
    const int bits = m_layout.bitDepth;
    if (bits == 8) {
        std::copy(source, source + width, out);
        return;
    }
    // The leftmost pixel in the highest bits of each byte.
    const int perByte = 8 / bits;
    // The pixels are OR-ed in below and m_rows still holds the batch before, so the bytes must be
    // cleared first. This also leaves the unused bits of the last byte zero.
    std::fill(out, out + m_above.size(), 0);
    for (std::size_t x = 0; x < width; ++x) {
        // With 2 bits the shifts run 6, 4, 2, 0: indices 1, 2, 3, 0 pack into 0x6C. An index wider
        // than the bit depth would spill into its neighbour.
        out[x / perByte] |= static_cast<std::uint8_t>(
            source[x] << (8 - bits - bits * static_cast<int>(x % perByte)));
    }
}

// To be called once, after the last row, since m_idat is given up at the end. With no rows given
// it still starts the file, then fails on the row count.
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
    // The remaining compressed data has to be out before IEND, which must be the last chunk.
    if (!m_idat->finish()) {
        return fail(m_idat->failure());
    }
    if (!m_chunks.writeChunk("IEND", {})) {
        return fail("the PNG could not be written");
    }
    m_idat.reset();
    return true;
}
