// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>

// PNG's filter types, by the number a filtered row starts with.
enum class PngFilter : std::uint8_t { None = 0, Sub = 1, Up = 2, Average = 3, Paeth = 4 };

// The filter that libpng picks by default for row given the row above (zeros above the first):
// the one whose filtered bytes, taken as signed, have the smallest sum of absolute values; on a
// tie the earlier in the order above. step: the bytes of a pixel (at least 1).
PngFilter ChooseRowFilter(const std::uint8_t* row, const std::uint8_t* above, std::size_t bytes,
                          int step);

// Bytes from to to - 1 of row filtered with filter, into out.
void FilterRowBytes(PngFilter filter, const std::uint8_t* row, const std::uint8_t* above, int step,
                    std::size_t from, std::size_t to, std::uint8_t* out);
