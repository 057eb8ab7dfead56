// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>

// The headers of the 32-bpp, bottom-up BMP file that saving a picture of width x height writes
// before its rows: those of the converted block (kHeadersSize bytes), or, for a picture with
// alpha, a 124-byte header that declares it (kAlphaHeadersSize bytes). Written into bytes, which
// has room for kAlphaHeadersSize; gives their size.
std::size_t WriteSavedHeaders(std::int32_t width, std::int32_t height, std::int32_t xPelsPerMeter,
                              std::int32_t yPelsPerMeter, bool withAlpha, std::uint8_t* bytes);
// The size of that file, rows included.
std::uint64_t SavedFileSize(std::int32_t width, std::int32_t height, bool withAlpha);
