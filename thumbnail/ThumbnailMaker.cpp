// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ThumbnailMaker.h"

#include "BandMemoryText.h"
#include "BmpFile.h"
#include "BoxDownscale.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

namespace {

// The rows read at a time: about a megabyte.
std::int32_t BandRows(std::int32_t width, std::int32_t height) {
    // A width of 1000 gives 1048576 / 4000 = 262 rows. Above 262144 pixels the division gives 0,
    // which the clamp raises to one row. Both width and height must be at least 1, or this divides
    // by zero or clamps to an inverted range.
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>((1 << 20) / (4 * std::int64_t{width}), 1, height));
}

// Every row of the picture into scale, a band at a time; false, with why, when one is missing.
bool AddAllRows(const BmpFile& reader, BoxDownscale& scale, std::string& why) {
    const std::int32_t width = reader.width();
    const std::int32_t height = reader.height();
    const std::int32_t bandRows = BandRows(width, height);
    const auto rowBytes = 4 * std::int64_t{width};
    if (!reader.canConvertBands()) {
        const std::unique_ptr<RunLengthRows> rows = reader.startRunLengthRows(bandRows);
        if (!rows || !rows->isAllocated()) {
            why = NoMemoryForBand(bandRows, width);
            return false;
        }
        // The stream holds the rows from the bottom, or from the top for a top-down file.
        std::int32_t done = 0;
        std::uint8_t* start = nullptr;
        // next points start at the decoded rows and returns their count; zero or less ends the
        // loop early, which the check of done below turns into a failure.
        for (std::int32_t count; done < height && (count = rows->next(start)) > 0; done += count) {
            for (std::int32_t i = 0; i < count; ++i) {
                const std::int32_t k = done + i;
                // addRow counts from the top, so in a bottom-up file of 100 rows the first row
                // decoded is row 99.
                scale.addRow(reader.isTopDown() ? k : height - 1 - k, start + i * rowBytes);
            }
        }
        if (done < height) {
            why = "the picture could not be read whole: " + reader.readFailure();
            return false;
        }
        return true;
    }
    std::vector<std::uint8_t> band(static_cast<std::size_t>(rowBytes * bandRows));
    ImageBlock scratch;
    // Converted rows count from the bottom.
    for (std::int32_t first = 0; first < height; first += bandRows) {
        // The last band may be shorter: 600 rows in bands of 262 are read as 262, 262 and 76.
        const std::int32_t count = std::min(bandRows, height - first);
        if (!reader.convertRows(first, count, band.data(), scratch)) {
            why = "the picture could not be read whole: " + reader.readFailure();
            return false;
        }
        for (std::int32_t i = 0; i < count; ++i) {
            // Source rows arrive in falling order without gaps, which keeps the rows of one result
            // row together as addRow needs.
            scale.addRow(height - 1 - (first + i), band.data() + i * rowBytes);
        }
    }
    return true;
}

} // namespace

ThumbnailSize ThumbnailSizeOf(std::int32_t width, std::int32_t height, std::int32_t size) {
    const std::int32_t longer = std::max(width, height);
    // A picture that already fits keeps its size, and negative sides become 0.
    if (width < 1 || height < 1 || size < 1 || longer <= size) {
        return {std::max(width, 0), std::max(height, 0)};
    }
    const auto scaled = [&](std::int32_t side) {
        // For size 256, 4000 x 3000 becomes 256 x 192. A 4000 x 3 picture would round to a height
        // of 0, so the clamp keeps it at 1.
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(
            std::llround(static_cast<double>(side) * size / longer), 1, size));
    };
    return {scaled(width), scaled(height)};
}

BmpImage MakeThumbnail(const BmpFile& reader, std::int32_t size, std::string& why) {
    BmpImage thumbnail;
    if (!reader.isLoaded()) {
        why = reader.refusal();
        return thumbnail;
    }
    const ThumbnailSize target = ThumbnailSizeOf(reader.width(), reader.height(), size);
    try {
        // One answer serves both the averaging and the finished image, so colours are weighted by
        // alpha exactly when alpha is kept.
        const bool withAlpha = reader.hasVisibleAlpha();
        BoxDownscale scale(reader.width(), reader.height(), target.width, target.height, withAlpha);
        if (!AddAllRows(reader, scale, why)) {
            return thumbnail;
        }
        // finish has to run after AddAllRows succeeds, since the last result row is still only
        // sums until then.
        thumbnail.createFromPixels(4, target.width, target.height, scale.finish().data(),
                                   withAlpha);
    } catch (const std::bad_alloc&) {
        // This also covers the band buffer that AddAllRows allocates, not just the memory of the
        // scaler.
        why = "not enough memory for a thumbnail of " + std::to_string(target.width) + " x " +
              std::to_string(target.height) + " pixels";
    }
    return thumbnail;
}
