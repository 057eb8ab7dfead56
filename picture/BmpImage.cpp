// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "BmpImage.h"

#include "AtomicFileWrite.h"
#include "BmpFile.h"
#include "BmpHeaders.h"
#include "LittleEndian.h"
#include "SizeLimits.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <span>
#include <utility>

// Loads, holds and saves a picture as one block of memory laid out as a BMP file. The loading
// functions differ in where the bytes come from and end in loadFrom, which takes the converted
// block through attach and adopt; createFromPixels fills a block from allocateBlock and adopts
// that. The size, alpha flag, source palette and missing-row count describe the block, so a move
// hands them over and resets them with it. Saving ends in the writeToFile that takes options,
// which writes the block directly or, with alpha, goes through savedBytes to put other headers
// before the rows.
BmpImage::BmpImage(BmpImage&& other) noexcept
    : m_block(std::move(other.m_block)), m_bufferSize(std::exchange(other.m_bufferSize, 0)),
      m_width(std::exchange(other.m_width, 0)), m_height(std::exchange(other.m_height, 0)),
      m_hasAlpha(std::exchange(other.m_hasAlpha, false)),
      m_description(std::exchange(other.m_description, {})),
      m_sourcePalette(std::exchange(other.m_sourcePalette, {})),
      m_rowsMissing(std::exchange(other.m_rowsMissing, 0)) {}

BmpImage& BmpImage::operator=(BmpImage&& other) noexcept {
    if (this != &other) {
        m_block = std::move(other.m_block);
        m_bufferSize = std::exchange(other.m_bufferSize, 0);
        m_width = std::exchange(other.m_width, 0);
        m_height = std::exchange(other.m_height, 0);
        m_hasAlpha = std::exchange(other.m_hasAlpha, false);
        m_description = std::exchange(other.m_description, {});
        m_sourcePalette = std::exchange(other.m_sourcePalette, {});
        m_rowsMissing = std::exchange(other.m_rowsMissing, 0);
    }
    return *this;
}

// The description is set on every path, so it is passed on even when no picture came out; refusal,
// when given, is written only in that case.
BmpImage BmpImage::loadFrom(const BmpFile& reader, std::string* refusal) {
    BmpImage image;
    if (reader.isLoaded()) {
        std::string why;
        if (ImageBlock block = reader.createConvertedImage(&why)) {
            image.attach(std::move(block));
            // attach must come first, since anyAlpha scans the attached rows. A file that declares
            // alpha but holds 0 in every fourth byte counts as having none, or it would be taken
            // as wholly transparent.
            image.m_hasAlpha = reader.declaresAlpha() && image.anyAlpha();
            const std::span<const std::uint32_t> table = reader.colourTable();
            image.m_sourcePalette.assign(table.begin(), table.end());
            image.m_rowsMissing = reader.height() - reader.rowsPresent();
        } else if (refusal != nullptr) {
            *refusal = why;
        }
    } else if (refusal != nullptr) {
        *refusal = reader.refusal();
    }
    image.m_description = reader.description();
    return image;
}

// Read in bands where the form allows: the file's rows are converted as they come, never held
// whole beside the image.
BmpImage BmpImage::loadFromFile(const std::filesystem::path& path) {
    return loadFrom(BmpFile(path, BmpFile::Reading::Bands));
}

BmpImage BmpImage::loadFromFile(const std::filesystem::path& path, std::string& refusal,
                                MissingRows missingRows) {
    return loadFrom(BmpFile(path, BmpFile::Reading::Bands, missingRows), &refusal);
}

bool BmpImage::describeFile(const std::filesystem::path& path, std::string& description,
                            std::string& refusal) {
    const BmpFile reader(path, BmpFile::Reading::HeadersOnly);
    description = reader.description();
    refusal = reader.refusal();
    return reader.isLoaded();
}

BmpImage BmpImage::loadFromReader(const BmpFile& reader, std::string& refusal) {
    return loadFrom(reader, &refusal);
}

BmpImage BmpImage::loadFromData(ImageBlock fileBytes) {
    return loadFrom(BmpFile(std::move(fileBytes)));
}

// Two kinds of failure stay apart: sizes that BlockSizeFor refuses give an empty block, while a
// failed allocation throws.
ImageBlock BmpImage::allocateBlock(std::int32_t bytesPerPixel, std::int32_t width,
                                   std::int32_t height) {
    const auto size = BlockSizeFor(bytesPerPixel, width, height);
    if (!size) {
        return {};
    }
    ImageBlock block = ImageBlock::allocate(static_cast<std::size_t>(*size));
    if (!block) {
        throw std::bad_alloc();
    }
    // The size passed on is that of the pixels alone: 2 x 3 pixels of 4 bytes make a block of 78
    // bytes, of which 24 are pixels.
    WriteBlockHeaders(width, height, static_cast<std::uint16_t>(8 * bytesPerPixel),
                      static_cast<std::uint32_t>(*size - kHeadersSize), 0, 0, block.data());
    return block;
}

void BmpImage::adopt(ImageBlock block, std::int32_t width, std::int32_t height) {
    m_bufferSize = static_cast<std::int32_t>(block.size());
    m_block = std::move(block);
    m_width = width;
    m_height = height;
}

void BmpImage::createFromPixels(std::int32_t bytesPerPixel, std::int32_t width, std::int32_t height,
                                const std::uint8_t* rows, bool withAlpha) {
    // The new block is filled before adopt replaces the old one, so a refusal or a throw leaves
    // the record unchanged, and rows may point into the picture being replaced.
    ImageBlock block = allocateBlock(bytesPerPixel, width, height);
    if (!block) {
        return;
    }
    std::memcpy(block.data() + kHeadersSize, rows, block.size() - kHeadersSize);
    adopt(std::move(block), width, height);
    // The test for 4 bytes must come before anyAlpha, which steps 4 bytes a pixel and would take
    // colour bytes for alpha in a narrower format.
    m_hasAlpha = withAlpha && bytesPerPixel == 4 && anyAlpha();
    m_sourcePalette.clear();
    m_rowsMissing = 0;
}

// Starts at the first pixel's fourth byte, offset 57 in the block, and stops at the first that is
// not 0. Needs an attached block of 4-byte pixels.
bool BmpImage::anyAlpha() const {
    const std::uint8_t* end = m_block.data() + m_block.size();
    for (const std::uint8_t* p = bits() + 3; p < end; p += 4) {
        if (*p != 0) {
            return true;
        }
    }
    return false;
}

void BmpImage::attach(ImageBlock block) {
    // A block too short for the headers is dropped and the record stays as it was; the reads below
    // rely on both header fields being there.
    if (block.size() < static_cast<std::size_t>(kHeadersSize)) {
        return;
    }
    const std::int32_t width = LoadI32(block.data() + kFileHeaderSize + kInfoWidthOffset);
    const std::int32_t height = LoadI32(block.data() + kFileHeaderSize + kInfoHeightOffset);
    adopt(std::move(block), width, height);
}

bool BmpImage::writeToFile(const std::filesystem::path& path) const {
    WriteFailure ignored;
    return writeToFile(path, ignored);
}

bool BmpImage::writeToFile(const std::filesystem::path& path, std::error_code& why) const {
    WriteFailure failure;
    const bool written = writeToFile(path, failure);
    why = failure.error;
    return written;
}

bool BmpImage::writeToFile(const std::filesystem::path& path, WriteFailure& failure,
                           const WriteOptions& options) const {
    if (!hasImage()) {
        failure = {std::make_error_code(std::errc::invalid_argument), "no picture to write", {}};
        return false;
    }
    // Without alpha the block already is the file and goes out in one call; with alpha, other
    // headers replace the stored ones, so the bytes no longer lie together.
    if (!m_hasAlpha) {
        return WriteFileAtomically(path, m_block.data(), m_block.size(), &failure, options);
    }
    const SavedBytes saved = savedBytes();
    return WriteFileAtomically(path, saved.size, saved.next, &failure, options);
}

BmpImage::SavedBytes BmpImage::savedBytes() const {
    // In pieces of a few megabytes, so that the disk may start on each while the next is given.
    static constexpr std::size_t kPiece = std::size_t{8} << 20;
    // With alpha, 20 MiB of rows come out as the headers, then pieces of 8, 8 and 4 MiB, then
    // empty spans.
    std::array<std::uint8_t, kAlphaHeadersSize> headers{};
    std::size_t headersSize = 0;
    const std::uint8_t* next = m_block.data();
    if (m_hasAlpha) {
        const std::uint8_t* info = infoHeader();
        WriteAlphaHeaders(m_width, m_height, LoadI32(info + kInfoXResolutionOffset),
                          LoadI32(info + kInfoYResolutionOffset), headers.data());
        headersSize = kAlphaHeadersSize;
        next = bits();
    }
    const std::uint8_t* end = m_block.data() + m_block.size();
    const std::uint64_t size = headersSize + static_cast<std::uint64_t>(end - next);
    // The headers are captured by value because the local array is gone once the method returns;
    // next and end still point into m_block, which must outlive the callable.
    return {size, [headers, headersSize, next, end]() mutable -> std::span<const std::uint8_t> {
                if (headersSize != 0) {
                    const std::size_t given = std::exchange(headersSize, 0);
                    return {headers.data(), given};
                }
                const std::uint8_t* from = next;
                next += std::min<std::size_t>(kPiece, static_cast<std::size_t>(end - next));
                return {from, next};
            }};
}
