// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "BmpHeaders.h"
#include "FileBytes.h"
#include "ImageBlock.h"
#include "RunLengthRows.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>

// One BMP file read into memory: its headers, whether it is accepted, the layout of its pixel
// data, and its conversion into a complete 32-bpp bottom-up image block. It lives for one load
// only.
//
// Accepted, with an info header of 12 bytes (OS/2 1.x), 16 to 39 (OS/2 2.x) or 40 and more:
// uncompressed palette indices of 1, 2, 4 or 8 bits; uncompressed 16 (5-5-5), 24 or 32 bits;
// RLE8 at 8 bits and RLE4 at 4; bit fields at 16, 24 or 32 bits. The picture must be at least one
// pixel wide and high, its pixel data must begin inside the file and, unless run-length encoded,
// hold every row, and the converted image must fit a signed 32-bit size. Anything else is
// refused, with the reason of the first check that fails.
class BmpFile {
public:
    // What is read of the file: all it uses; only what deciding and describing it takes; or
    // the headers and colour table now and the rows later, band by band, by ConvertRows.
    enum class Reading { Whole, HeadersOnly, Bands };

    explicit BmpFile(const std::filesystem::path& path, Reading reading = Reading::Whole);
    // The same acceptance and conversion for a file already in memory.
    explicit BmpFile(ImageBlock fileBytes);
    // A file of fileSize bytes that comes as a stream (standard input, a pipe), of which the
    // block holds the first: all that the picture uses (bytesUsed), to convert it as from a
    // file; or fewer, at least the first 70, to accept and describe it as HeadersOnly does.
    // With the size not known yet (kSizeNotKnown), the first 70 bytes are enough to tell
    // whether the headers refuse it and, if not, how much of the stream to read.
    BmpFile(ImageBlock firstBytes, std::size_t fileSize);
    static constexpr std::size_t kSizeNotKnown = std::numeric_limits<std::int64_t>::max();

    BmpFile(const BmpFile&) = delete;
    BmpFile& operator=(const BmpFile&) = delete;

    bool isLoaded() const { return m_loaded; }
    // The bytes from the file's start that the picture uses, as the reader reads them: its
    // headers, colour table and pixel data, the last row's padding not included; for a
    // run-length stream, to the file's end but no further than its rows could use.
    std::size_t bytesUsed() const;
    // Where the file its headers declare ends, for a loaded reader: past the pixel data and the
    // last row's padding, or where the file header's size field says, whichever is further.
    std::uint64_t declaredEnd() const;
    // Why the file was not loaded, as a short text with the values found; empty when it was.
    const std::string& refusal() const { return m_refusal; }
    // The file could not be opened because every descriptor the process may have was in use
    // (EMFILE): a later try, when others are closed, may succeed.
    bool lackedDescriptors() const { return m_bytes.lackedDescriptors(); }

    // The complete converted image of convertedSize() bytes; a reader opened for bands reads
    // its rows now. Empty, with why set, when the memory cannot be had or the file cannot be
    // read whole.
    ImageBlock createConvertedImage(std::string* why = nullptr) const;
    // Why the last conversion that read from the file failed: "the file changed while it was
    // read" when rows were missing or its size or time changed, else the system's error.
    std::string readFailure() const;
    // Whether that was for want of memory (for the rows read, or the image).
    bool readFailedForMemory() const { return m_bytes.failedForMemory(); }
    bool isRunLengthEncoded() const {
        return m_infoHeader.compression == kCompressionRle8 ||
               m_infoHeader.compression == kCompressionRle4;
    }
    // Whether the rows can be converted a band at a time in any order: every form but the
    // run-length ones, whose stream is decoded from its start.
    bool canConvertBands() const { return m_loaded && !isRunLengthEncoded(); }
    // Converts the rows first to first + count - 1 (counted from the bottom, as the converted
    // block holds them) into target, 4 x width bytes each, with the same conversion as the whole
    // image. A reader opened for bands reads those rows from the file now; false when they are
    // not all there any more (the file shrank or changed) or cannot be read.
    bool convertRows(std::int32_t first, std::int32_t count, std::uint8_t* target);
    // The same from several threads at once, each with its own scratch block for the rows it
    // reads (at most about a megabyte of them at a time).
    bool convertRowsWith(std::int32_t first, std::int32_t count, std::uint8_t* target,
                         ImageBlock& scratch) const;
    std::int32_t width() const { return m_infoHeader.width; }
    std::int32_t height() const { return m_infoHeader.height; }
    // For a run-length file: its rows in the order the stream holds them (from the bottom, or
    // from the top for a top-down file), bandRows at a time. A reader opened for bands reads the
    // stream from the file as it is decoded. Null when the memory cannot be had.
    std::unique_ptr<RunLengthRows> startRunLengthRows(std::int32_t bandRows) const;
    // How a run-length stream is decoded whole: on up to threads threads, in parts of partRows
    // rows (0: about a quarter of a million pixels), or with threads 1 on this thread alone. By
    // default (threads 0) a large picture takes a few threads. The pixels and the verdict are
    // the same either way.
    void setRunLengthThreads(unsigned threads, std::int32_t partRows = 0) {
        m_runLengthThreads = threads;
        m_runLengthPartRows = partRows;
    }
    // The 54 bytes of headers that the converted 32-bpp block starts with.
    void writeConvertedHeaders(std::uint8_t* target) const;
    // Whether the picture declares alpha (see ReadAlphaMask) and any pixel uses it; a picture
    // whose every alpha value is 0 is opaque, as writers that declare a mask and leave it empty
    // mean it. Reads the rows the first time it is asked (not from several threads at once).
    bool hasVisibleAlpha() const;
    // Whether the converted pixels' fourth bytes are alpha (else 0).
    bool declaresAlpha() const { return m_alphaMask != 0; }
    // The headers of the file that saving the converted picture writes, into target (room for
    // kAlphaHeadersSize bytes): those of the block, or, for a picture with alpha, a 124-byte
    // header that declares it. Gives their size.
    std::size_t writeSavedHeaders(std::uint8_t* target) const;
    // The size of that file.
    std::uint64_t savedSize() const;
    // 4 x width x height + 54. Only for a loaded reader.
    std::int32_t convertedSize() const;
    // "[WxH | Nbpp | Compressed | Flipped | Indexed]"; empty when not loaded.
    std::string description() const;
    // Header fields as the file states them, for a loaded reader: the info header's size, the
    // bits a pixel, the compression number, the colours the header says are used (0: all the
    // bits can index), whether the rows are stored top first, and the whole file's size.
    std::uint32_t headerSize() const { return m_infoHeader.headerSize; }
    std::uint16_t bitCount() const { return m_infoHeader.bitCount; }
    std::uint32_t compression() const { return m_infoHeader.compression; }
    std::uint32_t coloursUsed() const { return m_infoHeader.coloursUsed; }
    bool isIndexed() const { return m_indexed; }
    bool isTopDown() const { return m_flipped; }
    std::uint64_t fileSize() const { return m_fileSize; }
    // The alpha mask the headers declare (at byte 66, in an info header of 56 bytes or more or
    // after the masks of compression 6); 0 when they declare none.
    std::uint32_t alphaMask() const;

private:
    // Rows of converted pixels, counted from the bottom: from first, count of them.
    // Where their stored rows are: from firstStored on at rows, or, when rows is null, in the
    // file's bytes held in memory.
    struct RowRange {
        std::int32_t first;
        std::int32_t count;
        const std::uint8_t* rows = nullptr;
        std::int32_t firstStored = 0;
    };

    void open(const std::filesystem::path& path, Reading reading);
    // Reads the stored rows of range from the file into scratch and says so in range.
    bool readStoredRows(RowRange& range, ImageBlock& scratch) const;
    bool readFrom(std::size_t size);
    void refuse(std::string reason);
    void readHeaders();
    // The reading stages in order; each gives the reason of a refusal, or an empty text.
    std::string checkHeaderSize() const;
    std::string checkPixelFormat() const;
    void workOutPixelOffset();
    std::string readMasks();
    void readAlphaMask();
    bool anyAlphaBitSet() const;
    std::string checkDimensions() const;
    std::string checkPixelOffset() const;
    std::string checkRowsPresent() const;
    void readPalette();

    const std::uint8_t* pixelData() const {
        return m_bytes.held().data() + m_fileHeader.pixelOffset;
    }
    // The stored row that becomes converted row y (converted rows count from the bottom), from
    // the rows held now.
    const std::uint8_t* sourceRow(RowRange range, std::int32_t convertedRow) const;
    // Where converted row y goes in a target that holds the rows of range.
    std::uint8_t* targetRow(std::uint8_t* target, RowRange range, std::int32_t convertedRow) const;

    // One conversion for each kind of rows; ConvertPixels picks it from the header. The
    // run-length decoders always make the whole image.
    void convertPixels(std::uint8_t* target, RowRange range) const;
    // The whole image, its rows (read from the file, for a reader opened for bands) shared out
    // among a few threads where it is large; false when a band cannot be read.
    bool convertAllRows(std::uint8_t* target) const;
    void copyTrueColour(std::uint8_t* target, RowRange range) const;
    void convertBitFields(std::uint8_t* target, RowRange range) const;
    template <int Bits> void convertPackedIndices(std::uint8_t* target, RowRange range) const;
    // The stream as the run-length decoders read it.
    RunLengthStream runLengthStream() const;
    unsigned runLengthThreads() const;
    bool decodeRunLengths(std::uint8_t* target) const;
    std::uint32_t paletteColour(std::uint32_t index) const;

    bool m_loaded = false;
    bool m_headersOnly = false;
    std::string m_refusal;
    // The file's bytes that the picture uses, or its headers' only; for a reader opened for
    // bands, the file itself.
    FileBytes m_bytes;
    ImageBlock m_band;          // the stored rows of the band last read by ConvertRows
    std::size_t m_fileSize = 0; // of the whole file
    bool m_indexed = false;
    bool m_flipped = false;
    unsigned m_runLengthThreads = 0;
    std::int32_t m_runLengthPartRows = 0;
    std::int64_t m_stride = 0;
    BmpFileHeader m_fileHeader;
    BmpInfoHeader m_infoHeader; // whichever form the file has, as the 40-byte fields
    // Red, green and blue of a bit-field pixel; for 16 bits uncompressed, the 5-5-5 ones.
    std::array<std::uint32_t, 3> m_masks{};
    std::uint32_t m_alphaMask = 0; // declared and usable; else 0, and alpha is not read
    mutable std::optional<bool> m_visibleAlpha;
    // The entries the file holds, each as blue, green, red, 0; the rest black.
    std::array<std::uint32_t, 256> m_palette{};
};
