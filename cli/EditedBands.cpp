// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "EditedBands.h"

#include "BandMemoryText.h"
#include "BmpFile.h"
#include "ChunkPrefetcher.h"
#include "DescriptorWrite.h"
#include "SavedHeaders.h"

#include <algorithm>
#include <functional>
#include <new>
#include <utility>
#include <vector>

namespace {

// The rows of a band are about this many bytes: large enough that each write is cheap, small
// enough to stay in the caches.
constexpr std::int64_t kBandBytes = 1 << 20;

// Where the bytes go: a named file, or a descriptor. mirrored: the chunks after the first (the
// headers) fill the file from its end backwards.
using ByteSink = std::function<bool(std::uint64_t size, const ChunkSource& next, bool mirrored)>;

bool WriteEditedBandsInto(const BmpFile& reader, const EditSet& edits, const ByteSink& sink,
                          bool inOrder, WriteFailure& failure);

// Whether a run-length stream gives its rows in the other order than the file stores them.
bool RowsComeMirrored(const BmpFile& reader, const EditSet& edits) {
    return !reader.canConvertBands() && edits.flipY != reader.isTopDown();
}

} // namespace

bool CanWriteEditedBands(const BmpFile& reader, const EditSet& edits, bool inOrder) {
    // The file is written bottom row first: a stream that holds its rows from the top gives
    // them in that order only when the picture is flipped top to bottom, and otherwise each
    // band goes to its mirrored place.
    return reader.canConvertBands() || (reader.isLoaded() && reader.isRunLengthEncoded() &&
                                        !(inOrder && RowsComeMirrored(reader, edits)));
}

bool WriteEditedBands(const BmpFile& reader, const EditSet& edits,
                      const std::filesystem::path& path, WriteFailure& failure,
                      const WriteOptions& options) {
    return WriteEditedBandsInto(
        reader, edits,
        [&](std::uint64_t size, const ChunkSource& next, bool mirrored) {
            if (!mirrored) {
                return WriteFileAtomically(path, size, next, &failure, options);
            }
            std::uint64_t end = size;
            bool headers = true;
            return WriteFileAtomicallyAt(
                path, size,
                [&]() -> PlacedChunk {
                    const std::span<const std::uint8_t> bytes = next();
                    if (std::exchange(headers, false)) {
                        return {0, bytes};
                    }
                    end -= std::min<std::uint64_t>(end, bytes.size());
                    return {end, bytes};
                },
                &failure, options);
        },
        false, failure);
}

bool WriteEditedBandsTo(const BmpFile& reader, const EditSet& edits, int fd,
                        WriteFailure& failure) {
    return WriteEditedBandsInto(
        reader, edits,
        [&](std::uint64_t size, const ChunkSource& next, bool) {
            return WriteToDescriptor(fd, size, next, &failure);
        },
        true, failure);
}

namespace {

bool WriteEditedBandsInto(const BmpFile& reader, const EditSet& edits, const ByteSink& sink,
                          bool inOrder, WriteFailure& failure) {
    if (!CanWriteEditedBands(reader, edits, inOrder)) {
        failure = {
            std::make_error_code(std::errc::invalid_argument), "cannot be read in bands", {}};
        return false;
    }
    const std::int32_t width = reader.width();
    const std::int32_t height = reader.height();
    const std::int64_t rowBytes = 4 * std::int64_t{width};
    const std::int32_t bandRows =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(kBandBytes / rowBytes, 1, height));
    // A run-length stream is decoded in its order, its state kept from band to band.
    auto runLengths = reader.canConvertBands() ? nullptr : reader.startRunLengthRows(bandRows);
    const bool mirrored = RowsComeMirrored(reader, edits);
    const auto noMemory = [&] {
        failure = {std::make_error_code(std::errc::not_enough_memory),
                   NoMemoryForBand(bandRows, width),
                   {}};
        return false;
    };
    if (!reader.canConvertBands() && !runLengths) {
        return noMemory();
    }
    // Two buffers by turns, so that a band stays whole while the next is converted; the
    // decoder of a run-length stream keeps its own.
    std::uint8_t headers[kAlphaHeadersSize];
    std::vector<std::uint8_t> buffers[2];
    try {
        if (!runLengths) {
            for (auto& buffer : buffers) {
                buffer.resize(static_cast<std::size_t>(rowBytes * bandRows));
            }
        }
    } catch (const std::bad_alloc&) {
        return noMemory();
    }
    // The headers first, then the rows as the file stores them, bottom first.
    bool headersGiven = false;
    bool readFailed = false;
    std::int32_t nextRow = 0;
    std::size_t bands = 0;
    ImageBlock scratch;
    const bool withAlpha = reader.hasVisibleAlpha();
    const BmpInfoHeader& header = reader.layout().infoHeader;
    // The band's rows, converted: the decoder's own for a run-length stream, else a buffer.
    const auto convert = [&](std::int32_t count) -> std::uint8_t* {
        if (runLengths) {
            std::uint8_t* rows = nullptr;
            return runLengths->next(rows) == count ? rows : nullptr;
        }
        // Flipped top to bottom, output rows k0 to k1 are the converted rows height - k1 on.
        const std::int32_t first = edits.flipY ? height - nextRow - count : nextRow;
        std::uint8_t* buffer = buffers[bands++ % 2].data();
        return reader.convertRows(first, count, buffer, scratch) ? buffer : nullptr;
    };
    const auto next = [&]() -> std::span<const std::uint8_t> {
        if (!headersGiven) {
            headersGiven = true;
            return {headers, WriteSavedHeaders(width, height, header.xPixelsPerMetre,
                                               header.yPixelsPerMetre, withAlpha, headers)};
        }
        const std::int32_t count = std::min(bandRows, height - nextRow);
        if (count <= 0) {
            return {}; // asked ahead past the last band: nothing failed
        }
        std::uint8_t* rows = convert(count);
        if (rows == nullptr) {
            readFailed = true;
            return {};
        }
        EditRows(rows, count, width, edits, runLengths ? mirrored : edits.flipY);
        nextRow += count;
        return {rows, static_cast<std::size_t>(rowBytes * count)};
    };
    const std::uint64_t size = SavedFileSize(width, height, withAlpha);
    bool written = false;
    if (bandRows < height) {
        // Each band is converted while the one before is written.
        ChunkPrefetcher ahead(next);
        written = sink(
            size, [&] { return ahead.next(); }, mirrored);
    } else {
        written = sink(size, next, mirrored);
    }
    if (written) {
        return true;
    }
    if (readFailed) {
        failure.reason = reader.readFailedForMemory()
                             ? NoMemoryForBand(bandRows, width)
                             : "the picture could not be read whole: " + reader.readFailure();
    }
    return false;
}

} // namespace
