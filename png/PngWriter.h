// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "IdatStream.h"
#include "PngChunkWriter.h"
#include "PngCompression.h"
#include "PngLayout.h"
#include "ThreadTeam.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A tEXt chunk: a keyword of 1 to 79 Latin-1 characters (no leading, trailing or double spaces)
// and its text, Latin-1 without NULs.
struct PngText {
    std::string keyword;
    std::string text;
};

struct PngWriteSettings {
    PngCompression compression = PngCompression::Default;
    unsigned threads = 0; // at work at once, this one among them; 0: one for each core it may use
    std::size_t partBytes = 0;       // of the filtered rows deflated on their own; 0: the usual
    std::vector<PngText> texts = {}; // written after the header, before the rows
};

// A PNG made as its rows come, a band at a time from the top, and handed to a sink as it is
// made: the signature, IHDR, PLTE and tRNS for a palette, the settings' texts as tEXt chunks,
// the rows filtered (see FilterRow; palette and sub-byte rows unfiltered, as libpng leaves them)
// and deflated on threads into IDAT chunks (see IdatStream), and IEND. It holds a megabyte of
// rows (at least one) and the parts being compressed, never the file.
class PngWriter {
public:
    PngWriter(PngLayout layout, PngSink sink, const PngWriteSettings& settings = {});
    ~PngWriter();
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    // The next count rows, the first at first and each stride bytes after the one before it
    // (negative: the rows lie bottom up in memory). For grey, RGB and RGBA, 4 bytes a pixel:
    // blue, green, red, and alpha (RGBA) or anything; grey takes red, which a grey picture's
    // three share. For a palette, one byte a pixel, the entry's index. False, with why, when
    // the layout cannot be written, an index is past the palette, more rows come than it has,
    // or the sink failed.
    bool writeRows(const std::uint8_t* first, std::ptrdiff_t stride, std::int64_t count);
    // Writes what is left and IEND. False, with why, when rows are missing or writing failed.
    bool finish();

    // Why writing failed, for people; empty when the sink refused the bytes (its owner knows
    // why) or nothing failed.
    const std::string& failure() const { return m_failure; }
    bool sinkFailed() const { return m_chunks.sinkFailed(); }

private:
    bool fail(std::string why);
    bool begin();
    bool writeHeaders();
    bool writeTexts();
    bool checkIndices(const std::uint8_t* first, std::ptrdiff_t stride, std::int64_t count);
    void forEachRow(std::int64_t count, const std::function<void(std::int64_t)>& work);
    bool writeBatch(const std::uint8_t* first, std::ptrdiff_t stride, std::int64_t count);
    void convertRow(const std::uint8_t* source, std::uint8_t* out) const;

    const PngLayout m_layout;
    const PngWriteSettings m_settings;
    PngChunkWriter m_chunks;
    std::unique_ptr<IdatStream> m_idat;
    std::unique_ptr<ThreadTeam> m_team; // for the rows of a batch; none for one thread
    std::int64_t m_batchRows = 1;
    std::vector<std::uint8_t> m_rows;     // a batch of rows as PNG packs them
    std::vector<std::uint8_t> m_filtered; // and filtered, each after its filter byte
    std::vector<std::uint8_t> m_above;    // the row before the batch (zeros above the first)
    std::int64_t m_rowsWritten = 0;
    bool m_begun = false;
    bool m_failed = false;
    std::string m_failure;
};
