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

// Keeps a picture as one block that is already a complete BMP file, and loads, builds and saves
// it. The loading functions that give a record go through LoadFrom, which takes the reader's
// converted block, attaches it and only then settles the alpha flag. Building from raw rows goes
// through AllocateBlock and Adopt instead. Saving hands over the block unchanged, or, with alpha,
// fresh headers followed by the same rows.
CBmpImage::CBmpImage(CBmpImage&& other) noexcept
    : m_block(std::move(other.m_block)), m_nBufferSize(std::exchange(other.m_nBufferSize, 0)),
      m_nWidth(std::exchange(other.m_nWidth, 0)), m_nHeight(std::exchange(other.m_nHeight, 0)),
      m_bHasAlpha(std::exchange(other.m_bHasAlpha, false)),
      m_strDescription(std::exchange(other.m_strDescription, {})) {}

// The sizes are zeroed in the source along with the block: FlipX loops on the height without
// asking for a block, so a stale height would send it through memory the record no longer owns.
CBmpImage& CBmpImage::operator=(CBmpImage&& other) noexcept {
    if (this != &other) {
        m_block = std::move(other.m_block);
        m_nBufferSize = std::exchange(other.m_nBufferSize, 0);
        m_nWidth = std::exchange(other.m_nWidth, 0);
        m_nHeight = std::exchange(other.m_nHeight, 0);
        m_bHasAlpha = std::exchange(other.m_bHasAlpha, false);
        m_strDescription = std::exchange(other.m_strDescription, {});
    }
    return *this;
}

// refusal may be null, and is written only when there is no picture; on success the caller's
// string keeps what it held.
CBmpImage CBmpImage::LoadFrom(const CBmpFile& reader, std::string* refusal) {
    CBmpImage image;
    if (reader.IsLoaded()) {
        std::string why;
        if (ImageBlock block = reader.CreateConvertedImage(&why)) {
            image.Attach(std::move(block));
            // Must follow Attach, since AnyAlpha scans the attached block. A file that declares
            // alpha but has 0 in every fourth byte counts as having none, or the whole picture
            // would be transparent.
            image.m_bHasAlpha = reader.DeclaresAlpha() && image.AnyAlpha();
        } else if (refusal != nullptr) {
            *refusal = why;
        }
    } else if (refusal != nullptr) {
        *refusal = reader.GetRefusal();
    }
    image.m_strDescription = reader.GetDescription();
    return image;
}

// Read in bands where the form allows: the file's rows are converted as they come, never held
// whole beside the image.
CBmpImage CBmpImage::LoadFromFile(const std::filesystem::path& path) {
    return LoadFrom(CBmpFile(path, CBmpFile::Reading::Bands));
}

CBmpImage CBmpImage::LoadFromFile(const std::filesystem::path& path, std::string& refusal) {
    return LoadFrom(CBmpFile(path, CBmpFile::Reading::Bands), &refusal);
}

bool CBmpImage::DescribeFile(const std::filesystem::path& path, std::wstring& description,
                             std::string& refusal) {
    const CBmpFile reader(path, CBmpFile::Reading::HeadersOnly);
    // Both strings are overwritten whatever the outcome, unlike the refusal of the loading
    // functions.
    description = reader.GetDescription();
    refusal = reader.GetRefusal();
    return reader.IsLoaded();
}

CBmpImage CBmpImage::LoadFromReader(const CBmpFile& reader, std::string& refusal) {
    return LoadFrom(reader, &refusal);
}

CBmpImage CBmpImage::LoadFromData(ImageBlock fileBytes) {
    return LoadFrom(CBmpFile(std::move(fileBytes)));
}

ImageBlock CBmpImage::AllocateBlock(std::int32_t bytesPerPixel, std::int32_t width,
                                    std::int32_t height) {
    // The size includes the headers: 3 x 2 pixels at 4 bytes give 54 + 24 = 78, so pixelBytes
    // below is 24. Refused sizes return an empty block, while a lack of memory throws, so callers
    // can tell the two apart.
    const auto size = BlockSizeFor(bytesPerPixel, width, height);
    if (!size) {
        return {};
    }
    ImageBlock block = ImageBlock::Allocate(static_cast<std::size_t>(*size));
    if (!block) {
        throw std::bad_alloc();
    }
    const auto pixelBytes = static_cast<std::uint32_t>(*size - kHeadersSize);
    WriteFileHeader(MakeFileHeader(pixelBytes), block.data());
    WriteInfoHeader(MakeInfoHeader(width, height, static_cast<std::uint16_t>(8 * bytesPerPixel),
                                   pixelBytes, 0, 0),
                    block.data() + kFileHeaderSize);
    return block;
}

void CBmpImage::Adopt(ImageBlock block, std::int32_t width, std::int32_t height) {
    // Read before the move, which takes the block away. The alpha flag and the description are not
    // touched here.
    m_nBufferSize = static_cast<std::int32_t>(block.size());
    m_block = std::move(block);
    m_nWidth = width;
    m_nHeight = height;
}

void CBmpImage::CreateFromPixels(std::int32_t bytesPerPixel, std::int32_t width,
                                 std::int32_t height, const std::uint8_t* rows) {
    ImageBlock block = AllocateBlock(bytesPerPixel, width, height);
    if (!block) {
        return;
    }
    // The length comes from the block, so rows must supply that many bytes. The old block lives
    // until Adopt, so rows may point into it.
    std::memcpy(block.data() + kHeadersSize, rows, block.size() - kHeadersSize);
    Adopt(std::move(block), width, height);
    m_bHasAlpha = false;
}

bool CBmpImage::AnyAlpha() const {
    const std::uint8_t* end = m_block.data() + m_block.size();
    // Starts at the fourth byte of the first pixel and steps a pixel at a time: in a block of two
    // pixels, 62 bytes, it tests bytes 57 and 61.
    for (const std::uint8_t* p = GetBits() + 3; p < end; p += 4) {
        if (*p != 0) {
            return true;
        }
    }
    return false;
}

void CBmpImage::Attach(ImageBlock block) {
    // A block too short to hold both headers is dropped, and the record stays as it was; the reads
    // below rely on this.
    if (block.size() < static_cast<std::size_t>(kHeadersSize)) {
        return;
    }
    const std::int32_t width = LoadI32(block.data() + kFileHeaderSize + kInfoWidthOffset);
    const std::int32_t height = LoadI32(block.data() + kFileHeaderSize + kInfoHeightOffset);
    Adopt(std::move(block), width, height);
}

bool CBmpImage::WriteToFile(const std::filesystem::path& path) const {
    WriteFailure ignored;
    return WriteToFile(path, ignored);
}

bool CBmpImage::WriteToFile(const std::filesystem::path& path, std::error_code& why) const {
    WriteFailure failure;
    const bool written = WriteToFile(path, failure);
    // Only the error code is passed on; the text that goes with it in WriteFailure is lost to this
    // caller.
    why = failure.error;
    return written;
}

bool CBmpImage::WriteToFile(const std::filesystem::path& path, WriteFailure& failure,
                            const WriteOptions& options) const {
    if (!HasImage()) {
        failure = {std::make_error_code(std::errc::invalid_argument), "no picture to write", {}};
        return false;
    }
    // Without alpha the block is the file, so it goes out in one call.
    if (!m_bHasAlpha) {
        return WriteFileAtomically(path, m_block.data(), m_block.size(), &failure, options);
    }
    const SavedBytes saved = GetSavedBytes();
    return WriteFileAtomically(path, saved.size, saved.next, &failure, options);
}

CBmpImage::SavedBytes CBmpImage::GetSavedBytes() const {
    // In pieces of a few megabytes, so that the disk may start on each while the next is given.
    static constexpr std::size_t kPiece = std::size_t{8} << 20;
    std::array<std::uint8_t, kAlphaHeadersSize> headers{};
    std::size_t headersSize = 0;
    const std::uint8_t* next = m_block.data();
    if (m_bHasAlpha) {
        const std::uint8_t* info = GetBitmapInfo();
        // The resolutions are carried over from the block's own info header, so replacing the
        // headers does not lose them.
        WriteAlphaHeaders(m_nWidth, m_nHeight, LoadI32(info + kInfoXResolutionOffset),
                          LoadI32(info + kInfoYResolutionOffset), headers.data());
        headersSize = kAlphaHeadersSize;
        next = GetBits();
    }
    const std::uint8_t* end = m_block.data() + m_block.size();
    const std::uint64_t size = headersSize + static_cast<std::uint64_t>(end - next);
    // The headers are captured by value because the local array ends with this call, and the span
    // given for them points into the closure's copy. The rows are captured as bare pointers into
    // m_block.
    return {size, [headers, headersSize, next, end]() mutable -> std::span<const std::uint8_t> {
                if (headersSize != 0) {
                    const std::size_t given = std::exchange(headersSize, 0);
                    return {headers.data(), given};
                }
                const std::uint8_t* from = next;
                // Rows of 20 MiB go out as 8, 8 and 4 MiB; after that next equals end, and each
                // further call gives an empty span.
                next += std::min<std::size_t>(kPiece, static_cast<std::size_t>(end - next));
                return {from, next};
            }};
}
