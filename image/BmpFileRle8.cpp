// The RLE8 decoder. The output is one flat run of width x height pixels from the bottom-left
// one on; rows exist only as multiples of the width, so runs flow on across row ends, and the
// stream's first row is the bottom row whatever the sign of the height. Whatever the stream does
// not describe is palette colour 0.
#include "BmpFile.h"
#include "ByteCursor.h"
#include "LittleEndian.h"

#include <algorithm>
#include <limits>

void CBmpFile::DecodeRle8(std::uint8_t* target) const {
    const std::size_t streamLength = m_nFileSize - m_fileHeader.bfOffBits;
    CByteCursor reader(PixelData(), static_cast<std::int32_t>(std::min<std::size_t>(
                                        streamLength, std::numeric_limits<std::int32_t>::max())));
    CByteCursor writer(target, GetConvertedSize() - kHeadersSize);
    const std::int64_t width = Width();
    const std::uint32_t background = GetPaletteColour(0);
    const auto fillToEnd = [&] { writer.WriteDwordRun(background, writer.GetCapacity() / 4); };

    while (!writer.IsFull()) {
        if (reader.IsExhausted()) {
            fillToEnd();
            return;
        }
        // Every step starts with two bytes: a count and an index, or 0 and a code. A stream that
        // ends after the first reads the second as 0.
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
            const std::uint32_t colour = m_palette[second];
            if (count <= 8 && writer.GetRemaining() >= 32) {
                // Short runs, the bulk of a detailed picture: eight pixels are stored whatever
                // the count, without a loop to mispredict; the next step overwrites the extra.
                std::uint8_t* out = writer.GetCurrent();
                for (int i = 0; i < 8; ++i) {
                    StoreU32(out + 4 * i, colour);
                }
                writer.Skip(4 * count);
            } else {
                writer.WriteDwordRun(colour, count);
            }
            continue;
        }
        const std::uint8_t code = second;
        switch (code) {
        case 0: { // end of line: on to the next multiple of the width
            const std::int64_t k = writer.GetDwordCount();
            writer.WriteDwordRun(background, (width - k % width) % width);
            break;
        }
        case 1: // end of bitmap
            fillToEnd();
            return;
        case 2: { // delta
            const std::int64_t dx = reader.ReadByte();
            const std::int64_t dy = reader.ReadByte();
            writer.WriteDwordRun(background, dy * width + dx);
            break;
        }
        default: // absolute run, padded to an even number of bytes
            if (reader.GetRemaining() >= code && writer.GetRemaining() >= 4 * code) {
                // The common case, in one pass: the whole run is in the stream and in the area.
                const std::uint8_t* indices = reader.GetCurrent();
                std::uint8_t* out = writer.GetCurrent();
                for (int i = 0; i < code; ++i) {
                    StoreU32(out + 4 * i, m_palette[indices[i]]);
                }
                reader.Skip(code);
                writer.Skip(4 * code);
            } else {
                for (int i = 0; i < code; ++i) {
                    writer.WriteDword(GetPaletteColour(reader.ReadByte()));
                }
            }
            if (code % 2 != 0) {
                reader.ReadByte();
            }
            break;
        }
    }
}
