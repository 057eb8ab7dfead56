// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "BmpFile.h"

#include "RefusalText.h"
#include "RunLengthImage.h"
#include "RunLengthScan.h"
#include "SizeLimits.h"
#include "UncompressedRows.h"
#include "WholeImageDecoder.h"

#include <algorithm>
#include <cstdio>
#include <thread>

namespace {

// The colour table lies within this many bytes of the file's start in every file that has one
// of its 256 entries at all: headers, masks and the table itself.
constexpr std::size_t kBytesForTable = 64 * 1024;
// Below this many pixels a conversion is over before threads would pay for themselves.
constexpr std::int64_t kPixelsWorthThreads = 4 << 20;
constexpr unsigned kMostConversionThreads = 4;

unsigned ConversionThreads(const FileLayout& layout) {
    return std::int64_t{layout.width()} * layout.height() < kPixelsWorthThreads
               ? 1
               : std::clamp(std::thread::hardware_concurrency(), 1u, kMostConversionThreads);
}

std::string NoMemoryForPixels(const FileLayout& layout) {
    return RefusalText("not enough memory to hold %d x %d pixels", layout.width(), layout.height());
}

} // namespace

BmpFile::BmpFile(const std::filesystem::path& path, Reading reading, MissingRows missingRows)
    : m_missingRows(missingRows) {
    open(path, reading);
}

BmpFile::BmpFile(ImageBlock fileBytes, MissingRows missingRows)
    : m_missingRows(missingRows), m_bytes(std::move(fileBytes)) {
    m_layout.fileSize = m_bytes.held().size();
    readHeaders();
    decideAlphaOfRowsPresent();
    readWholeForm();
}

BmpFile::BmpFile(ImageBlock firstBytes, std::size_t fileSize, MissingRows missingRows)
    : m_missingRows(missingRows), m_bytes(std::move(firstBytes)) {
    m_layout.fileSize = fileSize;
    m_headersOnly = true;
    readHeaders();
    if (m_loaded && fileSize != kSizeNotKnown && m_bytes.held().size() >= m_layout.bytesUsed()) {
        m_headersOnly = false;
        m_palette = ReadBmpPalette(m_layout, m_bytes.held().data(), m_bytes.held().size());
        decideAlphaOfRowsPresent();
    }
    readWholeForm();
}

void BmpFile::open(const std::filesystem::path& path, Reading reading) {
    if (std::string why = m_bytes.open(path); !why.empty()) {
        return refuse(std::move(why));
    }
    m_layout.fileSize = m_bytes.openedSize();
    // The headers first; then, for a picture they accept, only the bytes it is made of.
    m_headersOnly = true;
    if (!holdFirst(static_cast<std::size_t>(
            std::min<std::uint64_t>(m_layout.fileSize, kBytesForHeaders)))) {
        return;
    }
    // An OS/2 array or icon is read whole to find its headers, but never past what a picture
    // Tavrio holds could be made of: a larger one is refused from its first bytes.
    if (NeedsWholeFileForHeaders(m_bytes.held().data(), m_bytes.held().size()) &&
        m_layout.fileSize <= static_cast<std::uint64_t>(kMaxBlockSize) &&
        !holdFirst(static_cast<std::size_t>(m_layout.fileSize))) {
        return;
    }
    readHeaders();
    if (!m_loaded || reading == Reading::HeadersOnly) {
        readWholeForm();
        m_bytes.close();
        return;
    }
    m_loaded = false;
    m_headersOnly = false;
    if (reading == Reading::Bands && !m_layout.isDecodedWhole()) {
        // Only the headers and the colour table now; the rows, or the run-length stream, when
        // they are converted.
        if (!holdFirst(std::min<std::size_t>(m_layout.fileHeader.pixelOffset, kBytesForTable))) {
            return;
        }
    } else {
        if (!holdFirst(m_layout.bytesUsed())) {
            return;
        }
        m_bytes.close();
    }
    m_palette = ReadBmpPalette(m_layout, m_bytes.held().data(), m_bytes.held().size());
    m_loaded = true;
    decideAlphaOfRowsPresent();
    readWholeForm();
}

void BmpFile::readWholeForm() {
    if (!m_loaded || !m_layout.isDecodedWhole()) {
        return;
    }
    if (m_headersOnly) {
        m_profileProblem = EmbeddedProfileProblem(m_layout, m_bytes);
        return;
    }
    WholeImage image =
        DecodeWholeImage(m_layout, m_palette, {m_bytes.held().data(), m_bytes.held().size()},
                         [this](std::uint8_t* rows) { return convertAllRows(rows); });
    if (!image.refusal.empty()) {
        return refuse(std::move(image.refusal));
    }
    m_decoded = std::move(image.block);
    m_decodedAlpha = image.hasAlpha;
    m_profileProblem = std::move(image.profileProblem);
}

void BmpFile::decideAlphaOfRowsPresent() {
    if (!isIncomplete() || m_headersOnly) {
        return;
    }
    // The file's own alpha, where its rows there use it; else they are opaque, as a file without
    // alpha, or with an empty mask, shows them.
    m_opaqueRows =
        m_layout.alphaMask == 0 || !UncompressedRows(m_layout, m_palette, m_bytes).anyAlphaBitSet();
}

bool BmpFile::holdFirst(std::size_t size) {
    std::string why;
    if (!m_bytes.holdFirst(size, why)) {
        refuse(std::move(why));
        return false;
    }
    return true;
}

void BmpFile::readHeaders() {
    std::string why;
    if (!ReadFileLayout(m_bytes.held().data(), m_bytes.held().size(), m_layout.fileSize, m_layout,
                        why, m_missingRows)) {
        refuse(std::move(why));
        return;
    }
    if (!m_headersOnly) {
        m_palette = ReadBmpPalette(m_layout, m_bytes.held().data(), m_bytes.held().size());
    }
    m_loaded = true;
}

void BmpFile::refuse(std::string reason) {
    m_loaded = false;
    m_refusal = std::move(reason);
    m_bytes.release();
    const std::uint64_t fileSize = m_layout.fileSize;
    m_layout = {};
    m_layout.fileSize = fileSize;
}

std::string BmpFile::readFailure() const {
    return m_bytes.failedForMemory() ? NoMemoryForPixels(m_layout) : m_bytes.failure();
}

bool BmpFile::convertRows(std::int32_t first, std::int32_t count, std::uint8_t* target,
                          ImageBlock& scratch) const {
    if (!canConvertBands() || m_headersOnly || first < 0 || count < 1 || count > height() - first) {
        return false;
    }
    if (m_decoded) {
        const std::size_t rowBytes = 4 * static_cast<std::size_t>(width());
        std::copy_n(m_decoded.data() + kHeadersSize + rowBytes * static_cast<std::size_t>(first),
                    rowBytes * static_cast<std::size_t>(count), target);
        return true;
    }
    return UncompressedRows(m_layout, m_palette, m_bytes, m_opaqueRows)
        .convert(first, count, target, scratch);
}

ImageBlock BmpFile::createConvertedImage(std::string* why) const {
    if (!m_loaded || m_headersOnly) {
        return {};
    }
    const auto fail = [why](std::string reason) {
        if (why != nullptr) {
            *why = std::move(reason);
        }
        return ImageBlock();
    };
    if (m_decoded) {
        ImageBlock copy = ImageBlock::allocate(m_decoded.size());
        if (!copy) {
            return fail(NoMemoryForPixels(m_layout));
        }
        std::copy_n(m_decoded.data(), m_decoded.size(), copy.data());
        return copy;
    }
    const auto size = static_cast<std::uint32_t>(m_layout.convertedSize());
    ImageBlock block = ImageBlock::allocate(size);
    if (!block) {
        return fail(NoMemoryForPixels(m_layout));
    }
    WriteBlockHeaders(width(), height(), 32, size - kHeadersSize,
                      m_layout.infoHeader.xPixelsPerMetre, m_layout.infoHeader.yPixelsPerMetre,
                      block.data());
    if (!convertAllRows(block.data() + kHeadersSize)) {
        return fail("cannot be read whole: " + readFailure());
    }
    return block;
}

bool BmpFile::convertAllRows(std::uint8_t* target) const {
    if (!m_layout.isRunLengthEncoded()) {
        return UncompressedRows(m_layout, m_palette, m_bytes, m_opaqueRows)
            .convertAll(target, ConversionThreads(m_layout));
    }
    const unsigned threads =
        m_runLengthThreads != 0 ? m_runLengthThreads : ConversionThreads(m_layout);
    std::int64_t ranOutAt = -1;
    if (!DecodeRunLengthImage(runLengthStream(), target, threads, m_runLengthPartRows, &ranOutAt)) {
        return false;
    }
    noteRunOut(ranOutAt);
    if (isIncomplete()) {
        MarkRowsPresent(target, width(), 0, height(), rowsPresent());
    }
    if (m_layout.topDown) {
        // Stored from the top: the block holds its rows from the bottom.
        const std::size_t rowBytes = 4 * static_cast<std::size_t>(width());
        for (std::int32_t y = 0; y < height() / 2; ++y) {
            std::swap_ranges(target + y * rowBytes, target + (y + 1) * rowBytes,
                             target + (height() - 1 - y) * rowBytes);
        }
    }
    return true;
}

RunLengthStream BmpFile::runLengthStream() const {
    const std::uint64_t offset = m_layout.fileHeader.pixelOffset;
    return {m_bytes,
            offset,
            m_layout.bytesUsed() - offset,
            m_layout.infoHeader.compression == kCompressionRle4 ? 4 : 8,
            width(),
            height(),
            m_palette.data()};
}

std::unique_ptr<RunLengthRows> BmpFile::startRunLengthRows(std::int32_t bandRows) const {
    if (!m_loaded || m_headersOnly || !isRunLengthEncoded() || bandRows < 1) {
        return nullptr;
    }
    scanForRunOut();
    auto rows = std::make_unique<RunLengthRows>(runLengthStream(), bandRows, rowsPresent());
    return rows->isAllocated() ? std::move(rows) : nullptr;
}

void BmpFile::noteRunOut(std::int64_t ranOutAt) const {
    if (m_missingRows != MissingRows::Transparent || !isRunLengthEncoded()) {
        return;
    }
    // A stream may not be longer than its rows could use: stopped there, it is not cut short.
    // One that describes not a whole row is shown as before, as is a file without pixel data.
    const bool cut = ranOutAt >= width() && m_layout.bytesUsed() == m_layout.fileSize;
    m_streamRowsPresent = cut ? static_cast<std::int32_t>(ranOutAt / width()) : height();
}

void BmpFile::scanForRunOut() const {
    if (m_missingRows != MissingRows::Transparent || !isRunLengthEncoded() || m_streamRowsPresent) {
        return;
    }
    RunLengthScan scan(runLengthStream());
    RunLengthState end;
    // Unread, the stream counts as whole: its decoding meets the same failure.
    if (scan.isAllocated() && scan.stateFor(std::int64_t{width()} * height(), end)) {
        noteRunOut(scan.ranOutAt());
    }
}

bool BmpFile::hasVisibleAlpha() const {
    if (!m_loaded || m_headersOnly) {
        return false;
    }
    scanForRunOut();
    if (isIncomplete()) {
        return true;
    }
    if (!declaresAlpha()) {
        return false;
    }
    if (m_decoded) {
        return m_decodedAlpha;
    }
    if (!m_visibleAlpha) {
        m_visibleAlpha = UncompressedRows(m_layout, m_palette, m_bytes).anyAlphaBitSet();
    }
    return *m_visibleAlpha;
}

std::span<const std::uint32_t> BmpFile::colourTable() const {
    if (!m_loaded || !m_layout.indexed) {
        return {};
    }
    const BmpInfoHeader& header = m_layout.infoHeader;
    std::size_t entries = std::size_t{1} << std::min<int>(header.bitCount, 8);
    if (header.coloursUsed != 0) {
        entries = std::min<std::size_t>(entries, header.coloursUsed);
    }
    return {m_palette.data(), entries};
}

std::string BmpFile::description() const {
    if (!m_loaded) {
        return {};
    }
    const char* profile = !m_profileProblem.empty() ? " | Malformed colour profile"
                          : m_layout.profile == FileLayout::Profile::Linked
                              ? " | Linked colour profile ignored"
                              : "";
    char text[200] = {};
    // A stored row's stride is 0 for every form held as a compressed stream.
    std::snprintf(text, sizeof text, "[%dx%d | %dbpp | %s | %s | %s%s%s]", width(), height(),
                  static_cast<int>(m_layout.infoHeader.bitCount),
                  m_layout.stride == 0 ? "Compressed" : "Not compressed",
                  m_layout.topDown ? "Flipped" : "Not flipped",
                  m_layout.indexed ? "Indexed" : "Not Indexed", profile,
                  isIncomplete() ? " | Incomplete" : "");
    return text;
}
