// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "AtomicFileWrite.h"
#include "BmpHeaders.h"
#include "ImageBlock.h"
#include "MissingRows.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

class BmpFile;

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
class BmpImage {
public:
    BmpImage() = default;
    BmpImage(const BmpImage&) = delete;
    BmpImage& operator=(const BmpImage&) = delete;
    // The moved-from record is left empty.
    BmpImage(BmpImage&& other) noexcept;
    BmpImage& operator=(BmpImage&& other) noexcept;

    // A record built from a BMP file: it holds a picture when the file was accepted and
    // converted, else it is empty (with the description when only the conversion failed).
    static BmpImage loadFromFile(const std::filesystem::path& path);
    // The same, telling why a file gave no picture; a file cut short is refused, or shown with
    // the rows it holds (see rowsMissing).
    static BmpImage loadFromFile(const std::filesystem::path& path, std::string& refusal,
                                 MissingRows missingRows = MissingRows::Refused);
    // The same for a file's bytes already in memory.
    static BmpImage loadFromData(ImageBlock fileBytes);
    // The picture of a reader that has accepted its file, or empty, with why it has none.
    static BmpImage loadFromReader(const BmpFile& reader, std::string& refusal);
    // The description of the file at path from its headers alone, without its pixels; false,
    // with the reason, when the file would be refused.
    static bool describeFile(const std::filesystem::path& path, std::string& description,
                             std::string& refusal);

    // Builds a complete block from rows of bytesPerPixel x width bytes, the first row becoming the
    // stored bottom row; the description is kept. Both resolution fields are 0. Nothing changes
    // when the sizes are below 1 or the block would not fit a signed 32-bit size; a failed
    // allocation throws std::bad_alloc and also leaves the record as it was. With withAlpha, the
    // fourth bytes of 4-byte pixels are their alpha, when any is not 0.
    void createFromPixels(std::int32_t bytesPerPixel, std::int32_t width, std::int32_t height,
                          const std::uint8_t* rows, bool withAlpha = false);

    // True only when every byte of the block reached the file, which is replaced whole or not at
    // all (see WriteFileAtomically). An empty record writes nothing and gives false.
    bool writeToFile(const std::filesystem::path& path) const;
    // The same, telling why a write failed.
    bool writeToFile(const std::filesystem::path& path, std::error_code& why) const;
    bool writeToFile(const std::filesystem::path& path, WriteFailure& failure,
                     const WriteOptions& options = {}) const;
    // The bytes that saving writes, a chunk at a time: the block as it stands, or, for a picture
    // with alpha, headers that declare it and then the rows. Valid while the record is unchanged.
    struct SavedBytes {
        std::uint64_t size = 0;
        ChunkSource next;
    };
    SavedBytes savedBytes() const;

    bool hasImage() const { return static_cast<bool>(m_block); }
    // Whether the fourth byte of each pixel is its alpha (0 transparent, 255 opaque).
    bool hasAlpha() const { return m_hasAlpha; }
    std::int32_t width() const { return m_width; }
    std::int32_t height() const { return m_height; }
    std::string description() const { return m_description; }
    // The stored rows the file it came from was missing, transparent in the picture; 0 for a
    // complete file, or a picture from no file.
    std::int32_t rowsMissing() const { return m_rowsMissing; }
    std::int32_t bufferSize() const { return m_bufferSize; }
    // The colour table of the indexed file the picture came from (see BmpFile::colourTable),
    // kept through edits, which may leave colours it does not hold; empty for others.
    const std::vector<std::uint32_t>& sourcePalette() const { return m_sourcePalette; }

    // These addresses mean something only while hasImage() is true.
    const std::uint8_t* buffer() const { return m_block.data(); }
    const std::uint8_t* infoHeader() const { return m_block.data() + kFileHeaderSize; }
    std::uint8_t* bits() { return m_block.data() + kHeadersSize; }
    const std::uint8_t* bits() const { return m_block.data() + kHeadersSize; }
    // Column x of stored row y (row 0 is the bottom row); no bounds test.
    std::uint8_t* pixelAddress(std::int32_t x, std::int32_t y) {
        return bits() + 4 * (std::int64_t{m_width} * y + x);
    }
    const std::uint8_t* pixelAddress(std::int32_t x, std::int32_t y) const {
        return bits() + 4 * (std::int64_t{m_width} * y + x);
    }

    // Whole-image edits in place; on an empty record they do nothing.
    void flipX();
    void flipY();
    // Every pixel's value of one channel becomes 255 minus it.
    void invertChannel(Channel channel);
    // A quarter turn: width and height swap, and so do the two resolutions. A failed allocation
    // throws std::bad_alloc and leaves the record as it was.
    void rotateClockwise();
    void rotateCounterClockwise();
    // Makes target this picture at half the size, rounded up: each of its pixels the average of
    // a 2 x 2 block, counted from the top-left corner (at an odd edge, of the pixels there are).
    // The description is not carried over. A source without a picture changes nothing.
    void halveInto(BmpImage& target) const;

private:
    // Takes over a converted block; width and height come from its info header, which the
    // converter wrote.
    void attach(ImageBlock block);
    static BmpImage loadFrom(const BmpFile& reader, std::string* refusal = nullptr);
    // A block with the headers of a bottom-up width x height image filled in and its pixel bytes
    // left for the caller; empty when the sizes are refused. Throws std::bad_alloc when the
    // memory cannot be had.
    static ImageBlock allocateBlock(std::int32_t bytesPerPixel, std::int32_t width,
                                    std::int32_t height);
    void adopt(ImageBlock block, std::int32_t width, std::int32_t height);
    void rotate(bool clockwise);
    bool anyAlpha() const;

    ImageBlock m_block;
    std::int32_t m_bufferSize = 0;
    std::int32_t m_width = 0;
    std::int32_t m_height = 0;
    bool m_hasAlpha = false;
    std::string m_description;
    std::vector<std::uint32_t> m_sourcePalette;
    std::int32_t m_rowsMissing = 0;
};
