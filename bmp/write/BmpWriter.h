// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "AtomicFileWrite.h"
#include "BmpFormat.h"
#include "BmpHeaderBytes.h"
#include "BmpWriteRefusal.h"
#include "Colour.h"
#include "ExactPalette.h"
#include "RowSource.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class ColourHistogram;
class ErrorDiffusion;
class RunLengthEncoder;
class ThreadTeam;

// The colour table of the file a picture came from.
struct SourcePalette {
    std::vector<Colour> entries = {}; // in the file's order; the fourth byte is not looked at
    std::uint32_t coloursUsed = 0;    // the file's biClrUsed: 0 when it says none
};

// The file to write.
struct BmpTarget {
    BmpFormat format = BmpFormat::Bits32;
    // The source's biXPelsPerMeter and biYPelsPerMeter, carried over unchanged.
    std::int32_t xPelsPerMeter = 0;
    std::int32_t yPelsPerMeter = 0;
    // For the palette formats: the source's colour table, when it had one.
    std::optional<SourcePalette> sourcePalette = std::nullopt;
    // Which of its entries are written when it holds every colour of the picture. The named
    // formats write UsedOnly: just the colours used, in the table's order, so that an edit that
    // moves pixels (a flip, a turn) writes the same palette; but an index stays the same only
    // where no unused entry came before it. Writing the format the file had (`same`) takes
    // Whole: the table entry for entry, unused ones included, with the file's biClrUsed, so
    // that index N stays index N (except that pixels of a colour the table holds twice take its
    // first entry). After an inversion of a channel, give the table as InvertedPalette makes it.
    SourceEntries sourceEntries = SourceEntries::UsedOnly;
    // Rows stored from the top (a negative height), for the uncompressed formats; run-length
    // files are written from the bottom whatever this says.
    bool topDown = false;
    // When the colours do not fit a palette format: reduced to the format's count with error
    // diffusion (ChoosePalette, ErrorDiffusion) instead of a refusal.
    bool quantize = false;
    // With quantize, and a source palette: the colours reduced to that palette, written whole,
    // in place of one chosen for this picture; so that the tiles of one picture share the
    // palette chosen for the whole of it.
    bool quantizeToSource = false;
};

// Gives each chunk of a file to wherever it goes; false stops the write.
using ChunkSink = std::function<bool(std::span<const std::uint8_t>)>;

// Writes a picture as a BMP file of any format, a band of rows at a time, never holding the
// file whole: first the headers, then the rows, each chunk valid until the call after next (so
// that ChunkPrefetcher can make one while the one before is written).
//
// Everything that the headers depend on is worked out when the writer is made, and the file's
// exact size known from then on: for a palette format the picture's colours (a pass over the
// rows: an exact palette, a reduced one, or a refusal); for a run-length format also each row's
// encoded size (a second pass, planning every row and keeping only its size and its steps, a
// bit a pixel); for the formats without alpha, from a picture with it, whether any pixel is not
// opaque (alphaDropped). The chunks then read the rows once more, and end early when they are
// not what the passes before read. Rows are encoded on a few threads for a large picture; the
// bytes are the same on any number.
//
// The palette is exact where the colours fit: the source's table as sourceEntries says where it
// holds them all, else the colours in ascending order; index N stays index N only with Whole.
//
// The chunks come in the file's order when the source can give its rows in that order (any
// source but one read from the top, for a file written from the bottom, or the reverse):
// inFileOrder, and chunks() suits WriteFileAtomically and WriteToDescriptor. Else each comes
// with its place, for WriteFileAtomicallyAt.
class BmpWriter {
public:
    // threads: how many rows are encoded on at once; 0 lets the writer choose by the picture's
    // size. The source must outlive the writer.
    BmpWriter(const BmpTarget& target, RowSource& source, unsigned threads = 0);
    ~BmpWriter();
    BmpWriter(const BmpWriter&) = delete;
    BmpWriter& operator=(const BmpWriter&) = delete;

    // Why nothing will be written; then size() is 0 and there are no chunks.
    const std::optional<BmpWriteRefusal>& refusal() const { return m_refusal; }
    // The whole file's size.
    std::uint64_t size() const { return m_refusal ? 0 : m_headers.size() + m_pixelBytes; }
    bool inFileOrder() const { return m_passUp == m_fileUp; }

    // The next chunk in the file's order; empty after the last, when rows could not be had
    // (rowsFailed), and always unless inFileOrder.
    std::span<const std::uint8_t> next();
    // The next chunk and its place in the file, in the order the source gives its rows.
    PlacedChunk nextPlaced();
    ChunkSource chunks() {
        return [this] { return next(); };
    }
    PlacedChunkSource placedChunks() {
        return [this] { return nextPlaced(); };
    }
    // Every chunk in order to sink; false when it refused one or rows could not be had.
    bool writeTo(const ChunkSink& sink);

    // What the file holds.
    const WrittenLayout& layout() const { return m_layout; }
    // The palette is the source's (Whole or UsedOnly), not colours found or chosen here.
    bool paletteFromSource() const { return m_paletteFromSource; }
    // The colours were reduced to fit the palette.
    bool quantized() const { return m_quantized; }
    // The picture has pixels that are not opaque, and the format keeps no alpha.
    bool alphaDropped() const { return m_alphaDropped; }
    // A band of rows could not be had, or was not what the passes before read (a file that
    // changed in between): the chunks ended early.
    bool rowsFailed() const { return m_rowsFailed; }

private:
    struct Slot; // what one thread encoding rows keeps: its encoder and a row of indices
    struct Band {
        std::int32_t first = 0; // the lowest row, from the bottom
        std::int32_t count = 0;
        std::int32_t firstStored = 0; // the band's first row in the file
    };

    void prepare(const BmpTarget& target);
    void refuse(BmpWriteRefusal::Reason reason);
    bool choosePalette(const BmpTarget& target);
    // Whether the picture's colours fit capacity, and if so which they are, from a census on
    // each thread of the rows it took; nothing, refused, when rows cannot be had.
    std::optional<bool> gatherColours(int capacity, std::vector<Colour>& colours);
    bool findTranslucency();
    // Each row of a pass through look, until it says that is enough; false, refused, when rows
    // cannot be had.
    bool forEachBand(const std::function<bool(const std::uint8_t* row)>& look);
    bool measureRunLengths();
    // Sets aside each run-length row's size and steps for the pass that plans them.
    void startRowPlans();
    // Plans the row y (from the bottom) of band from its pixels: their reduced indices, or
    // stand-ins for the exact ones; false when they cannot be had.
    bool planRowAt(Slot& slot, const Band& band, std::int32_t y, const std::uint8_t* pixels);
    // Where each planned row starts among the pixel bytes, and their size.
    void finishRowPlans();
    void startPass();
    Band bandOfPass(std::int32_t index) const;
    std::int32_t storedRow(std::int32_t rowFromBottom) const;
    // The rows of band from the source, with the indices of a reduced picture worked out; empty
    // when they cannot be had.
    std::optional<PixelRows> readBand(const Band& band);
    // Each row of band through work(slot, row from the bottom, pixels), on the threads.
    void forEachRow(const Band& band, const PixelRows& rows,
                    const std::function<void(Slot&, std::int32_t, const std::uint8_t*)>& work);
    // The palette indices of a row, in slot's scratch or the band's reduced ones; null when a
    // pixel's colour is not in the palette.
    const std::uint8_t* indicesOf(Slot& slot, const Band& band, std::int32_t y,
                                  const std::uint8_t* pixels) const;
    // The band's bytes as the file stores them, in buffer.
    std::span<const std::uint8_t> encodeBand(const Band& band, const PixelRows& rows,
                                             std::vector<std::uint8_t>& buffer);
    // Where a run-length row of band is written in its buffer: its place in the file's bytes.
    std::span<std::uint8_t> runLengthRowIn(std::vector<std::uint8_t>& buffer, const Band& band,
                                           std::int32_t stored) const;
    std::span<const std::uint8_t> nextBytes(std::uint64_t& offset);
    std::uint64_t storedRowOffset(std::int32_t stored) const;
    void allocateBuffers();
    std::span<std::uint64_t> stepsOf(std::int32_t stored);

    RowSource& m_source;
    BmpFormat m_format;
    std::int32_t m_width = 0;
    std::int32_t m_height = 0;
    FourthByte m_fourth = FourthByte::Padding;
    std::optional<BmpWriteRefusal> m_refusal;
    WrittenLayout m_layout;
    std::vector<std::uint8_t> m_headers;
    std::uint64_t m_pixelBytes = 0;
    std::uint64_t m_stride = 0;         // of an uncompressed row
    std::uint64_t m_largestRowSize = 0; // room for any row's bytes
    bool m_fileUp = true;               // the file stores its rows from the bottom
    bool m_passUp = true;               // the rows are read from the bottom
    std::int32_t m_bandRows = 1;
    std::int32_t m_bandCount = 0;
    bool m_paletteFromSource = false;
    bool m_quantized = false;
    bool m_alphaDropped = false;
    bool m_rowsFailed = false;
    bool m_rowsPlanned = false; // by the pass that gathered the colours, which fit

    std::optional<ExactPalette> m_exact;
    std::unique_ptr<ErrorDiffusion> m_diffusion;
    std::vector<std::uint8_t> m_bandIndices; // a reduced band's indices, by row from its lowest
    // Each stored row's encoded size and where it starts among the pixel bytes: run-length only.
    std::vector<std::uint32_t> m_rowSizes;
    std::vector<std::uint64_t> m_rowStarts;
    // The steps of each stored row as that pass planned them, where they fit the memory set
    // aside for them; else empty.
    std::vector<std::uint64_t> m_steps;
    std::size_t m_stepWords = 0;

    std::unique_ptr<ThreadTeam> m_team;
    std::vector<std::unique_ptr<Slot>> m_slots;
    std::atomic<unsigned> m_slotsTaken{0};

    // Where the chunks stand: the headers given, and the next band of the pass.
    bool m_headersGiven = false;
    std::int32_t m_nextBand = 0;
    std::vector<std::uint8_t> m_buffers[2]; // the bands' bytes by turns
};
