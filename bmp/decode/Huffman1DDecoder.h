// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// The rows of an OS/2 bitmap compressed with the modified Huffman code of fax Group 3
// (compression 3 at 1 bit a pixel, OS/2 2.x header), one row at a time in the stream's order.
// Each row is runs of white and black by turns, starting with white (a row that starts black
// starts with a white run of 0), and ends when its runs add up to the width; ends of line
// (000000000001, after any number of zero fill bits) may stand before any row. Bits are read
// from the highest of each byte down.
//
// The bits of a row are palette indices: which of the two a white run gives is the caller's
// choice, as the format's own documents do not say (fax receivers call white 0).
class Huffman1DDecoder {
public:
    Huffman1DDecoder(std::span<const std::uint8_t> stream, std::int32_t width, std::int32_t height,
                     int whiteIndex = 0);

    // The bytes a row takes: 1 bit a pixel, as an uncompressed 1-bit row without its padding.
    static std::size_t rowBytes(std::int32_t width);

    // The next row into row (at least rowBytes), the leftmost pixel in the highest bit of the
    // first byte, the bits past the width 0. False, with the refusal set, for a stream that ends
    // or breaks before the row is complete, a run past the row's end, and every row after.
    bool decodeRow(std::span<std::uint8_t> row);

    std::int32_t rowsDecoded() const { return m_row; }
    const std::string& refusal() const { return m_refusal; }

private:
    bool skipEndsOfLine();
    std::uint32_t peek(int bits) const;
    std::uint64_t countZeros() const;
    bool refuse(std::string reason);

    std::span<const std::uint8_t> m_stream;
    std::int32_t m_width, m_height;
    int m_whiteIndex;
    std::uint64_t m_bit = 0; // the next bit to read
    std::uint64_t m_bits;    // the bits in the stream
    std::int32_t m_row = 0;
    std::string m_refusal;
};
