// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The run-length decoder of RLE8 and RLE4 files. The output is one flat run of width x height
// pixels from the bottom-left one on; runs flow on across row ends, and the stream's first row is
// the bottom row whatever the sign of the height. Whatever the stream does not describe is
// palette colour 0.
#include "BmpFile.h"
#include "ByteCursor.h"
#include "LittleEndian.h"

#include <algorithm>
#include <limits>

namespace {

// The codes that follow a count of 0.
constexpr std::uint8_t kEndOfLine = 0;
constexpr std::uint8_t kEndOfBitmap = 1;
constexpr std::uint8_t kDelta = 2;

} // namespace

template <int Bits> void CBmpFile::DecodeRunLengths(std::uint8_t* target) const {
    static_assert(Bits == 4 || Bits == 8);
    const std::size_t streamLength = m_data.size() - m_fileHeader.bfOffBits;
    CByteCursor reader(PixelData(), static_cast<std::int32_t>(std::min<std::size_t>(
                                        streamLength, std::numeric_limits<std::int32_t>::max())));
    CByteCursor writer(target, GetConvertedSize() - kHeadersSize);
    const std::int64_t width = Width();
    const std::uint32_t background = GetPaletteColour(0);
    const auto fillToEnd = [&] { writer.WriteDwordRun(background, writer.GetCapacity() / 4); };
    // The row in which the current line began: an end of line measures from it.
    std::int64_t lineRow = 0;

    while (!writer.IsFull()) {
        if (reader.IsExhausted()) {
            fillToEnd();
            return;
        }
        // Every step starts with two bytes: a count and the pixels, or 0 and a code. A stream
        // that ends after the first reads the second as 0.
        std::uint8_t count;
        std::uint8_t second;
        if (reader.GetRemaining() >= 2) {
            count = reader.GetCurrent()[0];
            second = reader.GetCurrent()[1];
            reader.Skip(2);
        } else {
            count = reader.ReadByte();
            second = reader.ReadByte();
        }
        if (count != 0) {
            // count pixels, alternating between the byte's two indices at 4 bits.
            const std::uint32_t first = m_palette[Bits == 8 ? second : second >> 4];
            const std::uint32_t other = m_palette[Bits == 8 ? second : second & 0x0F];
            if (first != other) {
                for (int i = 0; i < count; ++i) {
                    writer.WriteDword(i % 2 == 0 ? first : other);
                }
            } else if (count <= 8 && writer.GetRemaining() >= 32) {
                // Short runs, the bulk of a detailed picture: eight pixels are stored whatever
                // the count, without a loop to mispredict; the next step overwrites the extra.
                std::uint8_t* out = writer.GetCurrent();
                for (int i = 0; i < 8; ++i) {
                    StoreU32(out + 4 * i, first);
                }
                writer.Skip(4 * count);
            } else {
                writer.WriteDwordRun(first, count);
            }
            continue;
        }
        const std::uint8_t code = second;
        switch (code) {
        case kEndOfLine: {
            // A row encoded with its padding pixels has carried the position past the end of
            // its row by less than a row: the next row starts where it should, over them.
            // Otherwise the rest of the row is colour 0 (nothing at a row's start).
            const std::int64_t position = writer.GetDwordCount();
            const std::int64_t rowEnd = (lineRow + 1) * width;
            if (position > rowEnd && position - rowEnd < width) {
                writer.RewindToDword(rowEnd);
            } else {
                writer.WriteDwordRun(background, (width - position % width) % width);
            }
            lineRow = writer.GetDwordCount() / width;
            break;
        }
        case kEndOfBitmap:
            fillToEnd();
            return;
        case kDelta: {
            const std::int64_t dx = reader.ReadByte();
            const std::int64_t dy = reader.ReadByte();
            writer.WriteDwordRun(background, dy * width + dx);
            lineRow = writer.GetDwordCount() / width;
            break;
        }
        default: { // an absolute run of code pixels, padded to an even number of bytes
            const int bytes = Bits == 8 ? code : (code + 1) / 2;
            if (Bits == 8 && reader.GetRemaining() >= code && writer.GetRemaining() >= 4 * code) {
                // The common case, in one pass: the whole run is in the stream and in the area.
                const std::uint8_t* indices = reader.GetCurrent();
                std::uint8_t* out = writer.GetCurrent();
                for (int i = 0; i < code; ++i) {
                    StoreU32(out + 4 * i, m_palette[indices[i]]);
                }
                reader.Skip(code);
                writer.Skip(4 * code);
            } else if (Bits == 8) {
                for (int i = 0; i < code; ++i) {
                    writer.WriteDword(GetPaletteColour(reader.ReadByte()));
                }
            } else {
                std::uint8_t pair = 0;
                for (int i = 0; i < code; ++i) {
                    if (i % 2 == 0) {
                        pair = reader.ReadByte();
                    }
                    writer.WriteDword(m_palette[i % 2 == 0 ? pair >> 4 : pair & 0x0F]);
                }
            }
            if (bytes % 2 != 0) {
                reader.ReadByte();
            }
            break;
        }
        }
    }
}

template void CBmpFile::DecodeRunLengths<4>(std::uint8_t*) const;
template void CBmpFile::DecodeRunLengths<8>(std::uint8_t*) const;
