// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "AtomicFileWrite.h"
#include "BmpHeaders.h"
#include "ImageBlock.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

class CBmpFile;

// The colour channels of a pixel, as the byte each takes: blue first.
enum class Channel { Blue = 0, Green = 1, Red = 2 };

// The working image: one block holding a complete 32-bpp, bottom-up BMP file (the 14-byte file
// header, the 40-byte info header, then the pixel rows from byte 54, 4 bytes a pixel in the order
// blue, green, red, 0, rows of 4 x width bytes), beside its width, height and a one-line
// description of the file it came from. Saving writes the block as it stands; painting takes
// its info header and rows straight out of it.
//
// A picture with alpha (from a file that declares it and uses it) holds it in each pixel's
// fourth byte, not premultiplied, and is saved with a header that declares it.
//
// Records are never copied: a move hands the block over.
class CBmpImage {
public:
    CBmpImage() = default;
    CBmpImage(const CBmpImage&) = delete;
    CBmpImage& operator=(const CBmpImage&) = delete;
    // The moved-from record is left empty.
    CBmpImage(CBmpImage&& other) noexcept;
    CBmpImage& operator=(CBmpImage&& other) noexcept;

    // A record built from a BMP file: it holds a picture when the file was accepted and
    // converted, else it is empty (with the description when only the conversion failed).
    static CBmpImage LoadFromFile(const std::filesystem::path& path);
    // The same, telling why a file gave no picture.
    static CBmpImage LoadFromFile(const std::filesystem::path& path, std::string& refusal);
    // The same for a file's bytes already in memory.
    static CBmpImage LoadFromData(ImageBlock fileBytes);
    // The picture of a reader that has accepted its file, or empty, with why it has none.
    static CBmpImage LoadFromReader(const CBmpFile& reader, std::string& refusal);
    // The description of the file at path from its headers alone, without its pixels; false,
    // with the reason, when the file would be refused.
    static bool DescribeFile(const std::filesystem::path& path, std::wstring& description,
                             std::string& refusal);

    // Builds a complete block from rows of bytesPerPixel x width bytes, the first row becoming the
    // stored bottom row; the description is kept. Both resolution fields are 0. Nothing changes
    // when the sizes are below 1 or the block would not fit a signed 32-bit size; a failed
    // allocation throws std::bad_alloc and also leaves the record as it was.
    void CreateFromPixels(std::int32_t bytesPerPixel, std::int32_t width, std::int32_t height,
                          const std::uint8_t* rows);

    // True only when every byte of the block reached the file, which is replaced whole or not at
    // all (see WriteFileAtomically). An empty record writes nothing and gives false.
    bool WriteToFile(const std::filesystem::path& path) const;
    // The same, telling why a write failed.
    bool WriteToFile(const std::filesystem::path& path, std::error_code& why) const;
    bool WriteToFile(const std::filesystem::path& path, WriteFailure& failure,
                     const WriteOptions& options = {}) const;
    // The bytes that saving writes, a chunk at a time: the block as it stands, or, for a picture
    // with alpha, headers that declare it and then the rows. Valid while the record is unchanged.
    struct SavedBytes {
        std::uint64_t size = 0;
        ChunkSource next;
    };
    SavedBytes GetSavedBytes() const;

    bool HasImage() const { return static_cast<bool>(m_block); }
    // Whether the fourth byte of each pixel is its alpha (0 transparent, 255 opaque).
    bool HasAlpha() const { return m_bHasAlpha; }
    std::int32_t GetWidth() const { return m_nWidth; }
    std::int32_t GetHeight() const { return m_nHeight; }
    std::wstring GetDescription() const { return m_strDescription; }
    std::int32_t GetBufferSize() const { return m_nBufferSize; }

    // These addresses mean something only while HasImage() is true.
    const std::uint8_t* GetBuffer() const { return m_block.data(); }
    const std::uint8_t* GetBitmapInfo() const { return m_block.data() + kFileHeaderSize; }
    std::uint8_t* GetBits() { return m_block.data() + kHeadersSize; }
    const std::uint8_t* GetBits() const { return m_block.data() + kHeadersSize; }
    // Column x of stored row y (row 0 is the bottom row); no bounds test.
    std::uint8_t* GetPixelAddress(std::int32_t x, std::int32_t y) {
        return GetBits() + 4 * (std::int64_t{m_nWidth} * y + x);
    }
    const std::uint8_t* GetPixelAddress(std::int32_t x, std::int32_t y) const {
        return GetBits() + 4 * (std::int64_t{m_nWidth} * y + x);
    }

    // Whole-image edits in place; on an empty record they do nothing.
    void FlipX();
    void FlipY();
    // Every pixel's value of one channel becomes 255 minus it.
    void InvertChannel(Channel channel);
    // A quarter turn: width and height swap, and so do the two resolutions. A failed allocation
    // throws std::bad_alloc and leaves the record as it was.
    void RotateClockwise();
    void RotateCounterClockwise();
    // Makes target a copy of the rectangle whose top-left pixel is at column x and row y counted
    // from the top, clamped so that it lies inside the picture and is at least 1 x 1. target may
    // be this record; its description is kept. A source without a picture changes nothing.
    void CropTo(CBmpImage& target, std::int32_t x, std::int32_t y, std::int32_t width,
                std::int32_t height) const;

    // Makes target this picture at half the size, rounded up: each of its pixels the average of
    // a 2 x 2 block, counted from the top-left corner (at an odd edge, of the pixels there are).
    // The description is not carried over. A source without a picture changes nothing.
    void HalveInto(CBmpImage& target) const;

private:
    // Takes over a converted block; width and height come from its info header, which the
    // converter wrote.
    void Attach(ImageBlock block);
    static CBmpImage LoadFrom(const CBmpFile& reader, std::string* refusal = nullptr);
    // A block with the headers of a bottom-up width x height image filled in and its pixel bytes
    // left for the caller; empty when the sizes are refused. Throws std::bad_alloc when the
    // memory cannot be had.
    static ImageBlock AllocateBlock(std::int32_t bytesPerPixel, std::int32_t width,
                                    std::int32_t height);
    void Adopt(ImageBlock block, std::int32_t width, std::int32_t height);
    void Rotate(bool clockwise);
    bool AnyAlpha() const;

    ImageBlock m_block;
    std::int32_t m_nBufferSize = 0;
    std::int32_t m_nWidth = 0;
    std::int32_t m_nHeight = 0;
    bool m_bHasAlpha = false;
    std::wstring m_strDescription;
};
