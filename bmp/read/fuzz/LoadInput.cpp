// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Arbitrary bytes through the whole load: reader, conversion, then every edit on the result.
#include "LoadInput.h"

#include "BmpFile.h"
#include "BmpImage.h"
#include "CropGeometry.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

ImageBlock Copy(const std::uint8_t* data, std::size_t size) {
    ImageBlock block = ImageBlock::allocate(size);
    if (block) {
        std::memcpy(block.data(), data, size);
    }
    return block;
}

// A header may ask for up to 2 GiB of image; such sizes are the benchmarks' concern, and filling
// them would slow each run to a crawl.
constexpr std::int32_t kLargestConvertedSize = 4 << 20;

// The rows a few at a time, as the streaming paths take them, must be the whole image's rows
// (expected, with its headers), from a reader of their own: where a stream runs out, it learns
// that from a pass over it rather than from the whole decode.
void CheckBandsAgainst(const BmpFile& reader, const ImageBlock& whole) {
    const std::int32_t width = reader.width(), height = reader.height();
    const std::size_t rowBytes = 4 * static_cast<std::size_t>(width);
    const std::uint8_t* expected = whole.data() + kHeadersSize;
    constexpr std::int32_t kBandRows = 3; // small, so that many band ends are crossed
    std::vector<std::uint8_t> band(rowBytes * kBandRows);
    ImageBlock scratch;
    if (reader.canConvertBands()) {
        for (std::int32_t first = 0; first < height; first += kBandRows) {
            const std::int32_t count = std::min(kBandRows, height - first);
            if (!reader.convertRows(first, count, band.data(), scratch) ||
                std::memcmp(band.data(), expected + first * rowBytes, count * rowBytes) != 0) {
                __builtin_trap();
            }
        }
    } else if (auto rows = reader.startRunLengthRows(kBandRows)) {
        // The stream's rows come in its order: from the top for a file stored from the top,
        // whose whole image holds them from the bottom. The rows asked for vary, as the split
        // asks for the rows below its tiles first.
        const bool fromTheTop = reader.isTopDown();
        std::int32_t done = 0;
        std::uint8_t* start = nullptr;
        for (std::int32_t count; (count = rows->next(start, 1 + done % kBandRows)) > 0;
             done += count) {
            if (done + count > height) {
                __builtin_trap();
            }
            for (std::int32_t i = 0; i < count; ++i) {
                const std::int32_t row = fromTheTop ? height - 1 - (done + i) : done + i;
                if (std::memcmp(start + i * rowBytes, expected + row * rowBytes, rowBytes) != 0) {
                    __builtin_trap();
                }
            }
        }
        if (done != height) {
            __builtin_trap();
        }
    }
}

// The run-length decoder on two threads, in parts of a row or two (a 64th of a tall picture) so
// that many parts' starts are crossed, must give what it gives on one: the same verdict and the
// same pixels.
void CheckThreadsAgainstOneThread(const std::uint8_t* data, std::size_t size,
                                  const ImageBlock& whole, MissingRows missingRows) {
    for (const std::int32_t shortest : {1, 2}) {
        BmpFile reader(Copy(data, size), missingRows);
        // A tall picture in parts of a row would spend the run on handing parts out.
        const std::int32_t rows = reader.height() < 0 ? -reader.height() : reader.height();
        reader.setRunLengthThreads(2, std::max(shortest, rows / 64));
        const ImageBlock threaded = reader.createConvertedImage();
        if (static_cast<bool>(threaded) != static_cast<bool>(whole) ||
            (whole && std::memcmp(threaded.data(), whole.data(), whole.size()) != 0)) {
            __builtin_trap();
        }
    }
}

} // namespace

void RunLoadInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        BmpImage::loadFromData(ImageBlock());
        return;
    }
    // As tavrio-cli reads a file, and as the window does, a file cut short shown in part; judged
    // by the headers first, as the forms decoded whole are decoded as they are loaded.
    for (const MissingRows missingRows : {MissingRows::Refused, MissingRows::Transparent}) {
        FileLayout layout;
        std::string why;
        if (ReadFileLayout(data, size, size, layout, why, missingRows) &&
            layout.convertedSize() > kLargestConvertedSize) {
            return;
        }
        BmpFile reader(Copy(data, size), missingRows);
        if (reader.isLoaded()) {
            reader.setRunLengthThreads(1);
            const ImageBlock whole = reader.createConvertedImage();
            if (whole) {
                CheckBandsAgainst(BmpFile(Copy(data, size), missingRows), whole);
            }
            if (reader.isRunLengthEncoded()) {
                CheckThreadsAgainstOneThread(data, size, whole, missingRows);
            }
        }
    }
    BmpImage image = BmpImage::loadFromData(Copy(data, size));
    image.flipX();
    image.flipY();
    image.invertChannel(Channel::Red);
    image.invertChannel(Channel::Green);
    image.invertChannel(Channel::Blue);
    const std::int32_t w = image.width(), h = image.height();
    CropOf(image, w / 3, h / 3, w / 2 + 1, h / 2 + 1);
    CropOf(image, -1, h, w + 1, 0);
}
