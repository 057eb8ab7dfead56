// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "PixelRowsFile.h"

#include "BmpHeaders.h"
#include "SavedHeaders.h"
#include "SizeLimits.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <span>
#include <vector>

namespace {

// Produces the file's bytes from rows in memory through one reused buffer. WritePixelRows puts the
// headers at the buffer's start and hands the writer a source that copies in the next band of rows
// at each call; WritePixelRowsToFile supplies the atomic file write as that writer. The source
// refers to locals, so it must not be called after write returns.
constexpr std::size_t kBufferBytes = std::size_t{1} << 20;

} // namespace

bool WritePixelRows(std::int32_t width, std::int32_t height, const std::uint8_t* rows,
                    std::size_t stride, bool withAlpha, WriteFailure& failure,
                    const PixelRowsWrite& write) {
    const auto size = BlockSizeFor(4, width, height);
    if (!size) {
        failure = {std::make_error_code(std::errc::invalid_argument), "no picture to write", {}};
        return false;
    }
    const std::size_t rowBytes = 4 * static_cast<std::size_t>(width);
    // A width of 1000 gives rows of 4000 bytes and bands of up to 262 rows; a row longer than the
    // buffer size makes the quotient 0, which is raised to 1.
    const std::size_t bandRows = std::clamp<std::size_t>(kBufferBytes / rowBytes, 1, height);
    std::vector<std::uint8_t> buffer(kAlphaHeadersSize + bandRows * rowBytes);
    // The headers go out with the first band of rows.
    std::size_t headers = WriteSavedHeaders(width, height, 0, 0, withAlpha, buffer.data());
    std::int32_t next = 0;
    const auto chunk = [&]() -> std::span<const std::uint8_t> {
        const std::int32_t count =
            std::min<std::int32_t>(static_cast<std::int32_t>(bandRows), height - next);
        if (count <= 0) {
            return {};
        }
        for (std::int32_t i = 0; i < count; ++i) {
            // Only rowBytes of each stride are taken, so padding between rows stays out of the
            // file.
            std::memcpy(buffer.data() + headers + i * rowBytes, rows + (next + i) * stride,
                        rowBytes);
        }
        next += count;
        const std::span<const std::uint8_t> band(buffer.data(), headers + count * rowBytes);
        // Later bands start at the buffer's first byte, over the headers already handed out.
        headers = 0;
        return band;
    };
    return write(SavedFileSize(width, height, withAlpha), chunk);
}

bool WritePixelRowsToFile(const std::filesystem::path& path, std::int32_t width,
                          std::int32_t height, const std::uint8_t* rows, std::size_t stride,
                          bool withAlpha, WriteFailure& failure, const WriteOptions& options) {
    return WritePixelRows(width, height, rows, stride, withAlpha, failure,
                          [&](std::uint64_t size, const ChunkSource& next) {
                              return WriteFileAtomically(path, size, next, &failure, options);
                          });
}
