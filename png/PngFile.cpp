// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "PngFile.h"

#include "BandMemoryText.h"
#include "BmpFile.h"
#include "BmpImage.h"
#include "ChunkPrefetcher.h"
#include "DescriptorWrite.h"
#include "PngColourChoice.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int kBitsPerChannel = 8;

// The rows handed to the writer at a time are about this many bytes: what a band read from a
// file holds, and what the output of one step of the writer stays near.
constexpr std::int64_t kBandBytes = 1 << 20;

constexpr const char* kNoMemoryForColours =
    "not enough memory for the tables of the picture's colours";

// Rows for the writer, top first: count of them from first, stride bytes apart.
struct Band {
    const std::uint8_t* first = nullptr;
    std::ptrdiff_t stride = 0;
    std::int64_t count = 0;
};
// The next band; nothing when the rows could not be had.
using BandSource = std::function<std::optional<Band>()>;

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

// The palette's index of each pixel of count rows of width pixels, the first at first and each
// stride bytes after the one before, to indices, width a row; false when a colour is not in it.
bool MapRows(const ExactPalette& palette, const std::uint8_t* first, std::ptrdiff_t stride,
             std::int64_t count, std::int32_t width, std::uint8_t* indices) {
    for (std::int64_t r = 0; r < count; ++r) {
        if (!palette.mapRow(first + r * stride, width, indices + r * width)) {
            return false;
        }
    }
    return true;
}

// The bands of source as the palette's indices, one byte a pixel.
BandSource IndexBands(BandSource source, const ExactPalette& palette, std::int32_t width) {
    return [source = std::move(source), &palette, width,
            indices = std::vector<std::uint8_t>()]() mutable -> std::optional<Band> {
        const std::optional<Band> band = source();
        if (!band || band->count <= 0) {
            return band;
        }
        indices.resize(static_cast<std::size_t>(band->count) * static_cast<std::size_t>(width));
        if (!MapRows(palette, band->first, band->stride, band->count, width, indices.data())) {
            return std::nullopt;
        }
        return Band{indices.data(), width, band->count};
    };
}

// The layout the picture's pixels ask for, scanned where they lie.
PngColourChoice ChoiceFor(const BmpImage& image, bool withAlpha) {
    PngColourChoice choice(image.width(), image.height(), withAlpha, image.sourcePalette());
    choice.addRows(image.pixelAddress(0, 0), 4 * std::ptrdiff_t{image.width()}, image.height());
    return choice;
}

// The picture written with the layout its pixels ask for.
template <class Write>
bool WriteImage(const BmpImage& image, bool withAlpha, WriteFailure& failure, Write write) {
    if (!image.hasImage()) {
        failure = {std::make_error_code(std::errc::invalid_argument), "no picture to write", {}};
        return false;
    }
    std::optional<PngColourChoice> choice;
    PngLayout layout;
    try {
        choice.emplace(ChoiceFor(image, withAlpha));
        layout = choice->layout();
    } catch (const std::bad_alloc&) {
        failure = {std::make_error_code(std::errc::not_enough_memory), kNoMemoryForColours, {}};
        return false;
    }
    if (const ExactPalette* palette = choice->palette()) {
        return write(layout, IndexBands(ImageBands(image), *palette, image.width()));
    }
    return write(layout, ImageBands(image));
}

// The layout the picture of reader after edits asks for: its rows read a band at a time into
// rows, the colour edits applied, until no further row can change the choice. Nothing, with
// readFailed set, when the rows could not be read.
std::optional<PngColourChoice> ChoiceFor(const BmpFile& reader, const EditSet& edits,
                                         std::int32_t bandRows, std::uint8_t* rows,
                                         ImageBlock& scratch, bool& readFailed) {
    const std::int32_t width = reader.width();
    const std::int32_t height = reader.height();
    PngColourChoice choice(width, height, reader.hasVisibleAlpha(), reader.colourTable());
    const EditSet colourEdits{.invertMask = edits.invertMask};
    for (std::int32_t first = 0; first < height && !choice.finished(); first += bandRows) {
        const std::int32_t count = std::min(bandRows, height - first);
        if (!reader.convertRows(first, count, rows, scratch)) {
            readFailed = true;
            return std::nullopt;
        }
        EditRows(rows, count, width, colourEdits, false);
        choice.addRows(rows, 4 * std::ptrdiff_t{width}, count);
    }
    return choice;
}

// The picture of reader after edits, read a band at a time, each band read, edited (and mapped
// to a palette's indices) on a thread of its own while the writer takes the one before. Its
// colours are gathered by a first read, which stops as soon as they decide the layout.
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
    std::vector<std::uint8_t> indexBuffers[2];
    ImageBlock scratch;
    bool readFailed = false;
    bool changed = false; // a colour the first read did not see
    std::optional<PngColourChoice> choice;
    PngLayout layout;
    try {
        for (auto& buffer : buffers) {
            buffer.resize(static_cast<std::size_t>(rowBytes * bandRows));
        }
        for (auto& buffer : indexBuffers) {
            buffer.resize(static_cast<std::size_t>(width) * bandRows);
        }
    } catch (const std::bad_alloc&) {
        failure = {std::make_error_code(std::errc::not_enough_memory),
                   NoMemoryForBand(bandRows, width),
                   {}};
        return false;
    }
    try {
        choice = ChoiceFor(reader, edits, bandRows, buffers[0].data(), scratch, readFailed);
        if (choice) {
            layout = choice->layout();
        }
    } catch (const std::bad_alloc&) {
        failure = {std::make_error_code(std::errc::not_enough_memory), kNoMemoryForColours, {}};
        return false;
    }
    if (!choice) {
        failure = {std::make_error_code(std::errc::io_error),
                   "the picture could not be read whole: " + reader.readFailure(),
                   {}};
        return false;
    }
    const ExactPalette* palette = choice->palette();
    const std::ptrdiff_t bandRowBytes = palette ? std::ptrdiff_t{width} : rowBytes;
    const EditSet rowEdits{.flipX = edits.flipX, .invertMask = edits.invertMask};
    std::int32_t nextRow = 0; // from the top of the output
    std::size_t bands = 0;
    // The converted rows count from the bottom: unflipped, the output's top rows are the last.
    const auto makeBand = [&]() -> std::span<const std::uint8_t> {
        const std::int32_t count = std::min(bandRows, height - nextRow);
        if (count <= 0) {
            return {};
        }
        const std::int32_t first = edits.flipY ? nextRow : height - nextRow - count;
        const std::size_t turn = bands++ % 2;
        std::uint8_t* rows = buffers[turn].data();
        if (!reader.convertRows(first, count, rows, scratch)) {
            readFailed = true;
            return {};
        }
        EditRows(rows, count, width, rowEdits, false);
        nextRow += count;
        if (palette) {
            std::uint8_t* indices = indexBuffers[turn].data();
            if (!MapRows(*palette, rows, rowBytes, count, width, indices)) {
                changed = true;
                return {};
            }
            rows = indices;
        }
        return {rows, static_cast<std::size_t>(bandRowBytes * count)};
    };
    const auto toBand = [&](std::span<const std::uint8_t> rows) -> std::optional<Band> {
        if (rows.empty()) {
            return std::nullopt;
        }
        const auto count = static_cast<std::int64_t>(rows.size()) / bandRowBytes;
        return edits.flipY ? Band{rows.data(), bandRowBytes, count}
                           : Band{rows.data() + (count - 1) * bandRowBytes, -bandRowBytes, count};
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
    } else if (!written && changed) {
        failure.reason = "the picture could not be read whole: the file changed while it was read";
    }
    return written;
}

} // namespace

bool WritePngFile(const BmpImage& image, bool withAlpha, const std::filesystem::path& path,
                  WriteFailure& failure, const WriteOptions& options,
                  const PngWriteSettings& settings) {
    return WriteImage(image, withAlpha, failure,
                      [&](const PngLayout& layout, const BandSource& bands) {
                          return WritePngToFile(layout, bands, path, failure, options, settings);
                      });
}

bool WritePngTo(const BmpImage& image, bool withAlpha, int fd, WriteFailure& failure,
                const PngWriteSettings& settings) {
    return WriteImage(image, withAlpha, failure,
                      [&](const PngLayout& layout, const BandSource& bands) {
                          return WritePngToDescriptor(layout, bands, fd, failure, settings);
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
    int bits = kBitsPerChannel * (withAlpha ? 4 : 3);
    try {
        if (image.hasImage()) {
            bits = ChoiceFor(image, withAlpha).layout().bitsPerPixel();
        }
    } catch (const std::bad_alloc&) {
        // The bits of the true-colour form, which is what a write without the tables makes.
    }
    char text[64] = {};
    std::snprintf(text, sizeof text, "[%dx%d | %dbpp | PNG]", image.width(), image.height(), bits);
    return text;
}
