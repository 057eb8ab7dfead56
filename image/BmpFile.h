// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "BmpHeaders.h"
#include "ImageBlock.h"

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
class ByteCursor;
class RunLengthInput;
class RunLengthWindow;
struct RunLengthLine;  // where the line being decoded began
struct RunLengthState; // where the decoder stands between two steps
class RunLengthScan;
class ThreadTeam;
class RunLengthBandWriter;
struct RunLengthGroups;
struct RunLengthRows; // a run-length stream being decoded a band at a time
struct RunLengthRowsDeleter {
    void operator()(RunLengthRows* rows) const;
};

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

    ~BmpFile();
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
    bool lackedDescriptors() const { return m_lackedDescriptors; }

    // The complete converted image of convertedSize() bytes; a reader opened for bands reads
    // its rows now. Empty, with why set, when the memory cannot be had or the file cannot be
    // read whole.
    ImageBlock createConvertedImage(std::string* why = nullptr) const;
    // Why the last conversion that read from the file failed: "the file changed while it was
    // read" when rows were missing or its size or time changed, else the system's error.
    std::string readFailure() const;
    // Whether that was for want of memory (for the rows read, or the image).
    bool readFailedForMemory() const { return m_readFailure == kNoMemory; }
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
    // Whether a run-length file's stream holds its rows from the top (its height is negative).
    bool runLengthRowsComeFromTheTop() const { return isRunLengthEncoded() && m_flipped; }
    // For a run-length file: its rows in the order the stream holds them (from the bottom, or
    // from the top, as RunLengthRowsComeFromTheTop says), bandRows at a time. Start, then Next
    // until it gives 0 rows; each call's rows (4 x width bytes each) stay valid, and the caller's
    // to change, until the call after next. A reader opened for bands reads the stream from the
    // file as it is decoded, a megabyte at a time; Next gives fewer rows than asked when it cannot
    // be read. Null when the memory cannot be had.
    std::unique_ptr<RunLengthRows, RunLengthRowsDeleter>
    startRunLengthRows(std::int32_t bandRows) const;
    std::int32_t nextRunLengthRows(RunLengthRows& rows, std::uint8_t*& start) const;
    // The same, giving no more than most rows.
    std::int32_t nextRunLengthRows(RunLengthRows& rows, std::uint8_t*& start,
                                   std::int32_t most) const;
    // How a run-length stream is decoded, whole or a band at a time: on up to threads threads,
    // each decoding parts of partRows rows (0: a megabyte of pixels whole, a band's share a band
    // at a time) after a first pass over the stream, or with threads 1 on this thread alone in
    // one pass. By default (threads 0) a large picture decoded whole takes a few threads, and a
    // band at a time one: convert decodes the next band while it writes one, and a round of
    // threads for each band cost more than it saved (measured on a 4000 x 3000 RLE8). The
    // pixels and the verdict are the same either way.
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
    friend class RunLengthInput;

    // When the file was opened, to tell later whether it changed under the read.
    struct FileStamp {
        std::int64_t size = 0;
        std::int64_t seconds = 0;
        std::int64_t nanoseconds = 0;
        bool operator==(const FileStamp&) const = default;
    };
    // What made a read from the file fail: an errno, or one of these.
    static constexpr int kShortRead = -1;
    static constexpr int kNoMemory = -2;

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
    // count bytes of the file from offset, all of them, or false with the failure noted.
    bool readFileBytes(std::uint64_t offset, std::uint8_t* into, std::uint64_t count) const;
    void noteReadFailure(int failure) const;
    bool readFrom(std::FILE* file, std::size_t size);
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

    const std::uint8_t* pixelData() const { return m_data.data() + m_fileHeader.pixelOffset; }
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
    // False when the stream cannot be read from the file.
    template <int Bits> bool decodeRunLengths(std::uint8_t* target) const;
    // Steps of the stream until the writer is full or asks for its rows to be taken, or fewer
    // than guard bytes of the reader are left (0: the reader holds the rest of the stream).
    template <int Bits, class Writer>
    void decodeRunLengthSteps(ByteCursor& reader, Writer& writer, RunLengthLine& line,
                              std::int32_t guard) const;
    template <int Bits, class Writer>
    void decodeRoomySteps(ByteCursor& reader, Writer& writer, std::int32_t guard) const;
    // The stream from its byte from on, read from the file chunkBytes at a time.
    RunLengthInput openRunLengthInput(std::uint64_t from = 0,
                                      std::int64_t chunkBytes = std::int64_t{1} << 20) const;
    unsigned runLengthThreads() const;
    // Rows first to first + count - 1 of the stream's order into target (4 x width bytes each),
    // in parts shared out among team's threads, each started where scan says.
    template <int Bits>
    bool decodeRunLengthRowsOnThreads(RunLengthScan& scan, ThreadTeam& team, std::int32_t first,
                                      std::int32_t count, std::uint8_t* target) const;
    // The pixels first to end - 1 into target, decoded from state from on.
    template <int Bits>
    bool decodeRunLengthBand(const RunLengthState& from, std::int64_t first, std::int64_t end,
                             std::uint8_t* target) const;
    bool startRunLengthGroups(std::optional<RunLengthGroups>& groups, std::int32_t bandRows,
                              unsigned threads) const;
    std::int32_t nextRunLengthGroupRows(RunLengthGroups& groups, bool& failed, std::uint8_t*& start,
                                        std::int32_t most) const;
    std::uint32_t paletteColour(std::uint32_t index) const;

    bool m_loaded = false;
    bool m_headersOnly = false;
    std::string m_refusal;
    bool m_lackedDescriptors = false;
    ImageBlock m_data;          // the file's bytes that the picture uses, or its headers' only
    ImageBlock m_band;          // the stored rows of the band last read by ConvertRows
    int m_fd = -1;              // the file, for a reader opened for bands
    std::size_t m_fileSize = 0; // of the whole file
    FileStamp m_opened;
    mutable std::atomic<int> m_readFailure{0};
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
