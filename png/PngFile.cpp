// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "PngFile.h"

#include "BandMemoryText.h"
#include "BmpFile.h"
#include "BmpImage.h"
#include "ChunkPrefetcher.h"
#include "DescriptorWrite.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int kBitsPerChannel = 8;

// Red, green and blue, and alpha after them when it is kept.
int ChannelsOf(bool withAlpha) {
    return withAlpha ? 4 : 3;
}

// The rows handed to the writer at a time are about this many bytes: what a band read from a
// file holds, and what the output of one step of the writer stays near.
constexpr std::int64_t kBandBytes = 1 << 20;

// Rows for the writer, top first: count of them from first, stride bytes apart.
struct Band {
    const std::uint8_t* first = nullptr;
    std::ptrdiff_t stride = 0;
    std::int64_t count = 0;
};
// The next band; nothing when the rows could not be had.
using BandSource = std::function<std::optional<Band>()>;

PngLayout TrueColourLayout(std::int64_t width, std::int64_t height, bool withAlpha) {
    return {.colourType = withAlpha ? PngColourType::Rgba : PngColourType::Rgb,
            .width = width,
            .height = height,
            .palette = {}};
}

// What the writer found, where it failed and not the write it fed.
void NoteWriterFailure(const PngWriter& writer, WriteFailure& failure) {
    if (!writer.failure().empty()) {
        failure = {std::make_error_code(std::errc::invalid_argument),
                   "the PNG could not be made: " + writer.failure(),
                   {}};
    }
}

// The whole PNG, handed to the atomic write a step at a time: each step feeds the writer a band
// (or finishes it) and gives what came out.
bool WritePngToFile(const PngLayout& layout, const BandSource& bands,
                    const std::filesystem::path& path, WriteFailure& failure,
                    const WriteOptions& options, const PngWriteSettings& settings) {
    std::vector<std::uint8_t> made;
    PngWriter writer(
        layout,
        [&](std::span<const std::uint8_t> bytes) {
            made.insert(made.end(), bytes.begin(), bytes.end());
            return true;
        },
        settings);
    std::int64_t rowsLeft = layout.height;
    bool finished = false;
    bool unread = false;
    const bool written = WriteStreamedFileAtomically(
        path,
        [&]() -> std::optional<std::span<const std::uint8_t>> {
            made.clear();
            while (made.empty()) {
                if (rowsLeft > 0) {
                    const std::optional<Band> band = bands();
                    if (!band || band->count <= 0) {
                        unread = true;
                        return std::nullopt;
                    }
                    if (!writer.writeRows(band->first, band->stride, band->count)) {
                        return std::nullopt;
                    }
                    rowsLeft -= band->count;
                } else if (!finished) {
                    finished = true;
                    if (!writer.finish()) {
                        return std::nullopt;
                    }
                } else {
                    return std::span<const std::uint8_t>(); // the end
                }
            }
            return std::span<const std::uint8_t>(made);
        },
        &failure, options);
    if (!written && !unread) {
        NoteWriterFailure(writer, failure);
    }
    return written;
}

bool WritePngToDescriptor(const PngLayout& layout, const BandSource& bands, int fd,
                          WriteFailure& failure, const PngWriteSettings& settings) {
    PngWriter writer(
        layout,
        [&](std::span<const std::uint8_t> bytes) {
            return WriteToDescriptor(fd, bytes.data(), bytes.size(), &failure);
        },
        settings);
    for (std::int64_t rowsLeft = layout.height; rowsLeft > 0;) {
        const std::optional<Band> band = bands();
        if (!band || band->count <= 0) {
            return false;
        }
        if (!writer.writeRows(band->first, band->stride, band->count)) {
            NoteWriterFailure(writer, failure);
            return false;
        }
        rowsLeft -= band->count;
    }
    if (!writer.finish()) {
        NoteWriterFailure(writer, failure);
        return false;
    }
    return true;
}

std::int32_t BandRows(std::int32_t width, std::int32_t height) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(kBandBytes / (4 * std::int64_t{width}), 1, height));
}

// The picture in memory, bottom up, as bands from the top.
BandSource ImageBands(const BmpImage& image) {
    const std::int32_t bandRows = BandRows(image.width(), image.height());
    const std::ptrdiff_t rowBytes = 4 * std::ptrdiff_t{image.width()};
    return [&image, bandRows, rowBytes, next = std::int32_t{0}]() mutable -> std::optional<Band> {
        const std::int32_t count = std::min(bandRows, image.height() - next);
        const Band band{image.pixelAddress(0, image.height() - 1 - next), -rowBytes, count};
        next += count;
        return band;
    };
}

template <class Write> bool WriteImage(const BmpImage& image, WriteFailure& failure, Write write) {
    if (!image.hasImage()) {
        failure = {std::make_error_code(std::errc::invalid_argument), "no picture to write", {}};
        return false;
    }
    return write(ImageBands(image));
}

// The picture of reader after edits, read a band at a time, each band read and edited on a
// thread of its own while the writer takes the one before.
template <class Write>
bool WriteReaderBands(const BmpFile& reader, const EditSet& edits, WriteFailure& failure,
                      Write write) {
    if (!CanWritePngBands(reader)) {
        failure = {
            std::make_error_code(std::errc::invalid_argument), "cannot be read in bands", {}};
        return false;
    }
    const std::int32_t width = reader.width();
    const std::int32_t height = reader.height();
    const std::int32_t bandRows = BandRows(width, height);
    const std::ptrdiff_t rowBytes = 4 * std::ptrdiff_t{width};
    std::vector<std::uint8_t> buffers[2];
    try {
        for (auto& buffer : buffers) {
            buffer.resize(static_cast<std::size_t>(rowBytes * bandRows));
        }
    } catch (const std::bad_alloc&) {
        failure = {std::make_error_code(std::errc::not_enough_memory),
                   NoMemoryForBand(bandRows, width),
                   {}};
        return false;
    }
    const EditSet rowEdits{.flipX = edits.flipX, .invertMask = edits.invertMask};
    const PngLayout layout = TrueColourLayout(width, height, reader.hasVisibleAlpha());
    ImageBlock scratch;
    std::int32_t nextRow = 0; // from the top of the output
    std::size_t bands = 0;
    bool readFailed = false;
    // The converted rows count from the bottom: unflipped, the output's top rows are the last.
    const auto makeBand = [&]() -> std::span<const std::uint8_t> {
        const std::int32_t count = std::min(bandRows, height - nextRow);
        if (count <= 0) {
            return {};
        }
        const std::int32_t first = edits.flipY ? nextRow : height - nextRow - count;
        std::uint8_t* rows = buffers[bands++ % 2].data();
        if (!reader.convertRows(first, count, rows, scratch)) {
            readFailed = true;
            return {};
        }
        EditRows(rows, count, width, rowEdits, false);
        nextRow += count;
        return {rows, static_cast<std::size_t>(rowBytes * count)};
    };
    const auto toBand = [&](std::span<const std::uint8_t> rows) -> std::optional<Band> {
        if (rows.empty()) {
            return std::nullopt;
        }
        const auto count = static_cast<std::int64_t>(rows.size()) / rowBytes;
        return edits.flipY ? Band{rows.data(), rowBytes, count}
                           : Band{rows.data() + (count - 1) * rowBytes, -rowBytes, count};
    };
    bool written = false;
    if (bandRows < height) {
        // Each band is read while the writer takes the one before.
        ChunkPrefetcher ahead(makeBand);
        written = write(layout, [&] { return toBand(ahead.next()); });
    } else {
        written = write(layout, [&] { return toBand(makeBand()); });
    }
    if (!written && readFailed) {
        failure.reason = "the picture could not be read whole: " + reader.readFailure();
    }
    return written;
}

} // namespace

bool WritePngFile(const BmpImage& image, bool withAlpha, const std::filesystem::path& path,
                  WriteFailure& failure, const WriteOptions& options,
                  const PngWriteSettings& settings) {
    return WriteImage(image, failure, [&](const BandSource& bands) {
        return WritePngToFile(TrueColourLayout(image.width(), image.height(), withAlpha), bands,
                              path, failure, options, settings);
    });
}

bool WritePngTo(const BmpImage& image, bool withAlpha, int fd, WriteFailure& failure,
                const PngWriteSettings& settings) {
    return WriteImage(image, failure, [&](const BandSource& bands) {
        return WritePngToDescriptor(TrueColourLayout(image.width(), image.height(), withAlpha),
                                    bands, fd, failure, settings);
    });
}

bool CanWritePngBands(const BmpFile& reader) {
    return reader.canConvertBands();
}

bool WritePngBands(const BmpFile& reader, const EditSet& edits, const std::filesystem::path& path,
                   WriteFailure& failure, const WriteOptions& options,
                   const PngWriteSettings& settings) {
    return WriteReaderBands(
        reader, edits, failure, [&](const PngLayout& layout, const BandSource& bands) {
            return WritePngToFile(layout, bands, path, failure, options, settings);
        });
}

bool WritePngBandsTo(const BmpFile& reader, const EditSet& edits, int fd, WriteFailure& failure,
                     const PngWriteSettings& settings) {
    return WriteReaderBands(reader, edits, failure,
                            [&](const PngLayout& layout, const BandSource& bands) {
                                return WritePngToDescriptor(layout, bands, fd, failure, settings);
                            });
}

std::string PngDescription(const BmpImage& image, bool withAlpha) {
    char text[64] = {};
    std::snprintf(text, sizeof text, "[%dx%d | %dbpp | PNG]", image.width(), image.height(),
                  kBitsPerChannel * ChannelsOf(withAlpha));
    return text;
}
