// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "Huffman1DDecoder.h"

#include "ModifiedHuffmanCodes.h"
#include "RefusalText.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// The longest code of either colour, so that one look at this many bits finds any code.
constexpr int kLongestCode = 13;
// No code of either colour starts with this many zeros: only an end of line or its fill bits.
constexpr int kZerosOfAnEndOfLine = 8;
// The zeros before the closing 1 of an end of line; more of them are fill.
constexpr std::uint64_t kEndOfLineZeros = 11;

// Invalid comes from the default entry, so table places that no code fills are refused by
// decodeRow.
enum class Kind : std::uint8_t { Invalid, Terminating, MakeUp };

// What a look into the table gives: the pixels the code adds to the run, and how many of the bits
// looked at it really takes.
struct Entry {
    std::int16_t run = 0;
    std::uint8_t length = 0;
    Kind kind = Kind::Invalid;
};

// For each colour, what every kLongestCode bits begin with.
using CodeTable = std::vector<Entry>;

// Fills every place whose highest bits are the code, whatever the bits after it. A code 1011 has
// value 11 and leaves 9 bits free, so it fills places 11 * 512 = 5632 to 6143.
void Enter(CodeTable& table, const FaxCode& code, Kind kind) {
    std::uint32_t value = 0;
    for (const char bit : code.bits) {
        value = value << 1 | (bit == '1' ? 1u : 0u);
    }
    const int free = kLongestCode - static_cast<int>(code.bits.size());
    const Entry entry{static_cast<std::int16_t>(code.run),
                      static_cast<std::uint8_t>(code.bits.size()), kind};
    std::fill(table.begin() + (value << free), table.begin() + ((value + 1) << free), entry);
}

// The extended make-up codes go into the table of each colour, as both share them.
CodeTable BuildTable(FaxColour colour) {
    CodeTable table(std::size_t{1} << kLongestCode);
    for (const FaxCode& code : TerminatingCodes(colour)) {
        Enter(table, code, Kind::Terminating);
    }
    for (const FaxCode& code : MakeUpCodes(colour)) {
        Enter(table, code, Kind::MakeUp);
    }
    for (const FaxCode& code : ExtendedMakeUpCodes()) {
        Enter(table, code, Kind::MakeUp);
    }
    return table;
}

const CodeTable& TableOf(FaxColour colour) {
    // Built once, on the first call, and only read afterwards, so decoders share them.
    static const std::array<CodeTable, 2> tables = {BuildTable(FaxColour::White),
                                                    BuildTable(FaxColour::Black)};
    return tables[colour == FaxColour::White ? 0 : 1];
}

// Sets count bits from bit first on, the highest bit of a byte first.
void SetBits(std::span<std::uint8_t> row, std::int64_t first, std::int64_t count) {
    std::int64_t bit = first;
    const std::int64_t end = first + count;
    // Single bits up to a byte boundary, whole bytes, then the bits left. From bit 5, 14 bits give
    // 0x07 in the first byte, 0xFF in the second and 0xE0 in the third; a count of 0 writes
    // nothing.
    while (bit < end && bit % 8 != 0) {
        row[static_cast<std::size_t>(bit / 8)] |= static_cast<std::uint8_t>(0x80 >> (bit % 8));
        ++bit;
    }
    for (; bit + 8 <= end; bit += 8) {
        row[static_cast<std::size_t>(bit / 8)] = 0xFF;
    }
    for (; bit < end; ++bit) {
        row[static_cast<std::size_t>(bit / 8)] |= static_cast<std::uint8_t>(0x80 >> (bit % 8));
    }
}

const char* NameOf(FaxColour colour) {
    return colour == FaxColour::White ? "white" : "black";
}

} // namespace

// Keeps a view of the stream, whose bytes must outlive the decoder. Any whiteIndex but 0 counts as
// 1.
Huffman1DDecoder::Huffman1DDecoder(std::span<const std::uint8_t> stream, std::int32_t width,
                                   std::int32_t height, int whiteIndex)
    : m_stream(stream), m_width(width), m_height(height), m_whiteIndex(whiteIndex == 0 ? 0 : 1),
      m_bits(8 * static_cast<std::uint64_t>(stream.size())) {}

std::size_t Huffman1DDecoder::rowBytes(std::int32_t width) {
    // Widened before the 7 is added, so that the largest width does not overflow; 9 pixels take 2
    // bytes.
    return width <= 0 ? 0 : (static_cast<std::size_t>(width) + 7) / 8;
}

// The next bits, first bit highest; zeros past the stream's end.
std::uint32_t Huffman1DDecoder::peek(int bits) const {
    std::uint32_t value = 0;
    std::uint64_t at = m_bit;
    int taken = 0;
    while (taken < bits) {
        if (at >= m_bits) {
            // The padding lets a short code at the stream's very end be looked up with
            // kLongestCode bits; decodeRow then checks that the code's own bits were all there.
            return value << (bits - taken);
        }
        const std::uint32_t byte = m_stream[static_cast<std::size_t>(at / 8)];
        const int offset = static_cast<int>(at % 8);
        // As many bits as this byte still has: 13 bits from bit 6 of a byte are taken as 2, 8 and
        // 3.
        const int take = std::min(8 - offset, bits - taken);
        value = value << take | ((byte >> (8 - offset - take)) & ((1u << take) - 1));
        at += static_cast<std::uint64_t>(take);
        taken += take;
    }
    return value;
}

// The zero bits from the next one on, to the stream's end at most.
std::uint64_t Huffman1DDecoder::countZeros() const {
    std::uint64_t at = m_bit;
    while (at < m_bits && at % 8 != 0 && (m_stream[at / 8] & (0x80 >> (at % 8))) == 0) {
        ++at;
    }
    // Long fill is passed a byte at a time; the last loop finds the first 1 within the byte that
    // stopped this one.
    while (at + 8 <= m_bits && m_stream[at / 8] == 0) {
        at += 8;
    }
    while (at < m_bits && (m_stream[at / 8] & (0x80 >> (at % 8))) == 0) {
        ++at;
    }
    return at - m_bit;
}

// Returns false for the caller to pass on. The refusal stays, and makes every later decodeRow fail
// at once.
bool Huffman1DDecoder::refuse(std::string reason) {
    m_refusal = std::move(reason);
    return false;
}

// The ends of line, with their fill bits, before a row. False when they are broken.
bool Huffman1DDecoder::skipEndsOfLine() {
    // A loop, because several ends of line may follow one another.
    while (m_bit < m_bits && peek(kZerosOfAnEndOfLine) == 0) {
        const std::uint64_t zeros = countZeros();
        if (m_bit + zeros == m_bits) {
            m_bit = m_bits; // fill to the stream's end: no row follows
            return true;
        }
        if (zeros < kEndOfLineZeros) {
            return refuse(RefusalText("a broken end of line before row %d of %d (%llu zero bits)",
                                      m_row + 1, m_height, static_cast<unsigned long long>(zeros)));
        }
        // Past the closing 1 too: 15 zeros and a 1 move on by 16 bits.
        m_bit += zeros + 1;
    }
    return true;
}

// Reads codes until the runs fill the width, changing colour after each terminating code. On a
// failure inside the row, the runs already painted stay in it and m_row does not move.
bool Huffman1DDecoder::decodeRow(std::span<std::uint8_t> row) {
    if (!m_refusal.empty()) {
        return false;
    }
    if (m_row >= m_height || m_width <= 0) {
        return refuse(
            RefusalText("no row left to decode (%d rows of %d pixels)", m_height, m_width));
    }
    const std::size_t bytes = rowBytes(m_width);
    if (row.size() < bytes) {
        return refuse(
            RefusalText("a row of %d pixels needs %zu bytes, not %zu", m_width, bytes, row.size()));
    }
    // Only 1 bits are painted below, so the row must start as zeros; bytes of row beyond these are
    // not touched.
    std::fill(row.begin(), row.begin() + static_cast<std::ptrdiff_t>(bytes), std::uint8_t{0});
    if (!skipEndsOfLine()) {
        return false;
    }
    if (m_bit >= m_bits) {
        return refuse(
            RefusalText("the Huffman stream ends before row %d of %d", m_row + 1, m_height));
    }
    FaxColour colour = FaxColour::White;
    std::int64_t x = 0;
    std::int64_t run = 0; // the make-up codes of the run so far
    for (;;) {
        // x moves only when a run is complete, so refusals name the pixel where the current run
        // starts.
        const auto where = [&] {
            return RefusalText("row %d of %d, at pixel %lld of %d", m_row + 1, m_height,
                               static_cast<long long>(x), m_width);
        };
        if (m_bit >= m_bits) {
            return refuse("the Huffman stream ends inside " + where());
        }
        // Tells apart the three things so many zeros can mean: an end of line too early, the
        // stream's end, or a broken code.
        if (peek(kZerosOfAnEndOfLine) == 0) {
            const std::uint64_t zeros = countZeros();
            if (m_bit + zeros < m_bits && zeros >= kEndOfLineZeros) {
                return refuse("an end of line inside " + where());
            }
            if (m_bit + zeros == m_bits) {
                return refuse("the Huffman stream ends inside " + where());
            }
            return refuse(RefusalText("an invalid %s code in ", NameOf(colour)) + where());
        }
        const Entry entry = TableOf(colour)[peek(kLongestCode)];
        if (entry.kind == Kind::Invalid) {
            return refuse(RefusalText("an invalid %s code in ", NameOf(colour)) + where());
        }
        // The match may have used the zeros that peek adds past the end.
        if (m_bits - m_bit < entry.length) {
            return refuse("the Huffman stream ends inside " + where());
        }
        m_bit += entry.length;
        run += entry.run;
        // Checked after every code, make-up codes included, and before painting, so that SetBits
        // stays inside the row.
        if (x + run > m_width) {
            return refuse(RefusalText("a %s run of %lld pixels passes the end of ", NameOf(colour),
                                      static_cast<long long>(run)) +
                          where());
        }
        // A run of 200 pixels is a make-up code of 192 and a terminating code of 8: nothing is
        // painted until the second.
        if (entry.kind == Kind::MakeUp) {
            continue;
        }
        // Paints the colour whose index is 1: white runs when m_whiteIndex is 1, black runs when
        // it is 0.
        if ((colour == FaxColour::White) == (m_whiteIndex == 1)) {
            SetBits(row, x, run);
        }
        x += run;
        run = 0;
        // Tested only after a terminating code, so a run of 64 that ends the row still needs its
        // terminating code of 0.
        if (x == m_width) {
            break;
        }
        colour = colour == FaxColour::White ? FaxColour::Black : FaxColour::White;
    }
    ++m_row;
    return true;
}
