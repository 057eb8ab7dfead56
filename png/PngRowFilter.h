// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>

// PNG's filter types, by the number a filtered row starts with.
enum class PngFilter : std::uint8_t { None = 0, Sub = 1, Up = 2, Average = 3, Paeth = 4 };

// Row filtered into out (bytes + 1 of them: the filter's number, then the filtered bytes) with
// the filter that makes it deflate smallest, as far as can be told without deflating it: for a
// row of few byte values (drawn: flat areas, lines, text), the one whose bytes, taken as signed,
// have the smallest sum of absolute values, as libpng chooses, which keeps runs and repeats
// that deflate matches; for other rows (photographs), the one whose bytes, each value coded by
// how often it occurs in the row, take the fewest bits. On a tie the earlier in the order above.
// above: the row before (zeros above the first); step: the bytes of a pixel (at least 1).
// Gives the filter.
PngFilter FilterRow(const std::uint8_t* row, const std::uint8_t* above, std::size_t bytes, int step,
                    std::uint8_t* out);

// Bytes from to to - 1 of row filtered with filter, into out.
void FilterRowBytes(PngFilter filter, const std::uint8_t* row, const std::uint8_t* above, int step,
                    std::size_t from, std::size_t to, std::uint8_t* out);
