// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "BmpPalette.h"
#include "FileBytes.h"
#include "FileLayout.h"
#include "ImageBlock.h"
#include "MissingRows.h"
#include "RunLengthRows.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>

// The reader of one BMP file: whether it is accepted, what its headers say, and its pixels
// converted to 32 bits, bottom row first, whole or a band at a time. It lives for one load only.
//
// Accepted, with an info header of 12 bytes (OS/2 1.x), 16 to 39 (OS/2 2.x) or 40 and more:
// uncompressed palette indices of 1, 2, 4 or 8 bits; uncompressed 16 (5-5-5), 24 or 32 bits;
// RLE8 at 8 bits and RLE4 at 4; bit fields at 16, 24 or 32 bits; 64 bits; embedded JPEG and PNG;
// OS/2 RLE24 and Huffman 1D; OS/2 bitmap arrays and icons; a V5 header's embedded colour profile
// applied. The picture must be at least one
// pixel wide and high, its pixel data must begin inside the file and, unless run-length encoded,
// hold every row (or, read with MissingRows::Transparent, at least one whole row), and the
// converted image must fit a signed 32-bit size. Anything else is refused, with the reason of the
// first check that fails.
class BmpFile {
public:
    // What is read of the file: all it uses; only what deciding and describing it takes; or
    // the headers and colour table now and the rows later, as they are converted.
    enum class Reading { Whole, HeadersOnly, Bands };

    explicit BmpFile(const std::filesystem::path& path, Reading reading = Reading::Whole,
                     MissingRows missingRows = MissingRows::Refused);
    // The same acceptance and conversion for a file already in memory.
    explicit BmpFile(ImageBlock fileBytes, MissingRows missingRows = MissingRows::Refused);
    // A file of fileSize bytes that comes as a stream (standard input, a pipe), of which the
    // block holds the first: all that the picture uses (bytesUsed), to convert it as from a
    // file; or fewer, at least the first 70, to accept and describe it as HeadersOnly does.
    // With the size not known yet (kSizeNotKnown), the first 70 bytes are enough to tell
    // whether the headers refuse it and, if not, how much of the stream to read.
    BmpFile(ImageBlock firstBytes, std::size_t fileSize,
            MissingRows missingRows = MissingRows::Refused);
    static constexpr std::size_t kSizeNotKnown = std::numeric_limits<std::int64_t>::max();

    BmpFile(const BmpFile&) = delete;
    BmpFile& operator=(const BmpFile&) = delete;

    bool isLoaded() const { return m_loaded; }
    // Why the file was not loaded, as a short text with the values found; empty when it was.
    const std::string& refusal() const { return m_refusal; }
    // The file could not be opened because every descriptor the process may have was in use
    // (EMFILE): a later try, when others are closed, may succeed.
    bool lackedDescriptors() const { return m_bytes.lackedDescriptors(); }
    // What the headers say, for a loaded reader: the fields as the file states them, the
    // layout of its pixel data and the bytes it uses.
    const FileLayout& layout() const { return m_layout; }
    std::int32_t width() const { return m_layout.width(); }
    std::int32_t height() const { return m_layout.height(); }
    bool isTopDown() const { return m_layout.topDown; }
    // Whether the rows come as a run-length stream (startRunLengthRows); not for a form decoded
    // whole when it is loaded.
    bool isRunLengthEncoded() const {
        return m_layout.isRunLengthEncoded() && !m_layout.isDecodedWhole();
    }
    // Why the embedded colour profile is malformed (its pixels left as they are); empty when it
    // is not, or there is none.
    const std::string& profileProblem() const { return m_profileProblem; }
    // A file cut short, accepted with the stored rows it holds whole (rowsPresent() of height(),
    // the bottom ones, or the top ones for a top-down file); its converted picture has alpha,
    // the missing rows transparent.
    // A run-length stream that runs out after a whole row is known to once decoded whole, or
    // asked for its rows or whether it has alpha; read without MissingRows::Transparent, its
    // missing pixels are palette colour 0 as those after an end-of-bitmap code, and it is never
    // incomplete.
    bool isIncomplete() const { return m_loaded && rowsPresent() < height(); }
    std::int32_t rowsPresent() const { return m_streamRowsPresent.value_or(m_layout.rowsPresent); }
    // "[WxH | Nbpp | Compressed | Flipped | Indexed]", with what is wrong with a colour profile
    // or that a linked one is ignored, and "| Incomplete" for a file cut short; empty when not
    // loaded.
    std::string description() const;

    // The complete converted image, a BMP file of layout().convertedSize() bytes; a reader
    // opened for bands reads its rows now. Empty, with why set, when the memory cannot be had
    // or the file cannot be read whole.
    ImageBlock createConvertedImage(std::string* why = nullptr) const;
    // How a run-length stream is decoded whole: on up to threads threads, in parts of partRows
    // rows (0: about a quarter of a million pixels), or with threads 1 on this thread alone. By
    // default (threads 0) a large picture takes a few threads.
    void setRunLengthThreads(unsigned threads, std::int32_t partRows = 0) {
        m_runLengthThreads = threads;
        m_runLengthPartRows = partRows;
    }

    // Whether the rows can be converted a band at a time in any order: every form but the
    // run-length ones, whose stream is decoded from its start. The forms decoded whole when
    // loaded give their rows from the picture they were decoded to.
    bool canConvertBands() const {
        return m_loaded && (!m_layout.isRunLengthEncoded() || static_cast<bool>(m_decoded));
    }
    // Converts the rows first to first + count - 1 (counted from the bottom, as the converted
    // block holds them) into target, 4 x width bytes each, with the same conversion as the whole
    // image, from several threads at once if need be, each with its own scratch block for the
    // rows it reads. A reader opened for bands reads those rows from the file now; false when
    // they are not all there any more (the file shrank or changed) or cannot be read.
    bool convertRows(std::int32_t first, std::int32_t count, std::uint8_t* target,
                     ImageBlock& scratch) const;
    // For a run-length file: its rows in the order the stream holds them (from the bottom, or
    // from the top for a top-down file), bandRows at a time. A reader opened for bands reads the
    // stream from the file as it is decoded. Null when the memory cannot be had. Read with
    // MissingRows::Transparent, the stream is first passed over to learn whether it runs out,
    // unless that is known (not from several threads at once).
    std::unique_ptr<RunLengthRows> startRunLengthRows(std::int32_t bandRows) const;
    // Why the last conversion that read from the file failed: "the file changed while it was
    // read" when rows were missing or its size or time changed, else the system's error.
    std::string readFailure() const;
    // Whether that was for want of memory (for the rows read, or the image).
    bool readFailedForMemory() const { return m_bytes.failedForMemory(); }

    // Whether the converted pixels' fourth bytes are alpha (else 0).
    bool declaresAlpha() const {
        return m_layout.alphaMask != 0 || m_decodedAlpha || isIncomplete();
    }
    // Whether the picture declares alpha and any pixel uses it; a picture whose every alpha
    // value is 0 is opaque, as writers that declare a mask and leave it empty mean it; one with
    // rows missing always has. Reads the rows the first time it is asked (not from several
    // threads at once).
    bool hasVisibleAlpha() const;
    // The colour table of an indexed picture, in its order: as many entries as its pixels can
    // index, or the header's count of colours used where that is fewer (those the file does not
    // hold are black); empty for a picture without one.
    std::span<const std::uint32_t> colourTable() const;

    // The colour table as it is read (see BmpPalette), and how many of its entries the file
    // holds: 0 for a picture without one, or a reader that holds only the headers.
    const BmpPalette& palette() const { return m_palette; }
    std::size_t paletteEntries() const {
        return m_loaded && !m_headersOnly ? BmpPaletteEntries(m_layout, m_bytes.held().size()) : 0;
    }

private:
    void open(const std::filesystem::path& path, Reading reading);
    // The file's first size bytes, in place of those held.
    bool holdFirst(std::size_t size);
    // The header stage, and the palette stage with it unless only the headers are held.
    void readHeaders();
    void refuse(std::string reason);
    RunLengthStream runLengthStream() const;
    // For a file cut short: whether the rows there are made opaque, unless their own alpha is
    // visible. Reads them when the file declares alpha.
    void decideAlphaOfRowsPresent();
    // The rows a run-length stream read with MissingRows::Transparent describes whole: up to
    // where it ran out (ranOutAt, -1 when it did not), if the file ends there.
    void noteRunOut(std::int64_t ranOutAt) const;
    // The same from a pass over the stream that decodes nothing, unless already known.
    void scanForRunOut() const;
    bool convertAllRows(std::uint8_t* target) const;
    // For a form decoded whole: the embedded profile's problem now; the picture too when all
    // the file is held.
    void readWholeForm();

    bool m_loaded = false;
    bool m_headersOnly = false;
    MissingRows m_missingRows = MissingRows::Refused;
    bool m_opaqueRows = false;
    std::string m_refusal;
    // The file's bytes that the picture uses, or its headers' only; for a reader opened for
    // bands, the file itself.
    FileBytes m_bytes;
    FileLayout m_layout;
    BmpPalette m_palette{};
    unsigned m_runLengthThreads = 0;
    std::int32_t m_runLengthPartRows = 0;
    mutable std::optional<bool> m_visibleAlpha;
    // The picture of a form decoded whole, as createConvertedImage gives it.
    ImageBlock m_decoded;
    bool m_decodedAlpha = false;
    std::string m_profileProblem;
    mutable std::optional<std::int32_t> m_streamRowsPresent;
};
