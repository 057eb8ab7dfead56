// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "BmpFile.h"
#include "RowSource.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The rows of a BMP file as it is read, so that a convert can write them in another format
// without holding the picture: any band of an uncompressed file, converted as the image model
// converts it; or the bands of a run-length stream in its own order, decoded from its start
// again for each pass. Alpha as the image model takes it: where the file declares it and some
// pixel uses it.
class BmpFileRows final : public RowSource {
public:
    // reader: a loaded reader (opened for bands, so that its rows are read as they are asked
    // for), which must outlive this.
    explicit BmpFileRows(const BmpFile& reader);

    std::int32_t width() const override { return m_reader.width(); }
    std::int32_t height() const override { return m_reader.height(); }
    FourthByte fourthByte() const override { return m_fourth; }
    RowAccess access() const override { return m_access; }
    // Nothing when the file cannot be read, has changed, or, for a stream, when the band is not
    // the one that follows the last.
    std::optional<PixelRows> band(std::int32_t first, std::int32_t count) override;

private:
    std::optional<PixelRows> nextStreamBand(std::int32_t first, std::int32_t count);

    const BmpFile& m_reader;
    FourthByte m_fourth;
    RowAccess m_access;
    std::vector<std::uint8_t> m_rows;
    ImageBlock m_scratch; // the stored rows read for a band
    std::unique_ptr<RunLengthRows> m_stream;
    std::int32_t m_streamRows = 0; // rows of the stream given in this pass
};
