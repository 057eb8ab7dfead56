// The RLE8 decoder. The output is one flat run of width x height pixels from the bottom-left
// one on; rows exist only as multiples of the width, so runs flow on across row ends, and the
// stream's first row is the bottom row whatever the sign of the height. Whatever the stream does
// not describe is palette colour 0.
#include "BmpFile.h"
#include "ByteCursor.h"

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
        const std::uint8_t count = reader.ReadByte();
        if (count != 0) {
            writer.WriteDwordRun(GetPaletteColour(reader.ReadByte()), count);
            continue;
        }
        const std::uint8_t code = reader.ReadByte();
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
            for (int i = 0; i < code; ++i) {
                writer.WriteDword(GetPaletteColour(reader.ReadByte()));
            }
            if (code % 2 != 0) {
                reader.ReadByte();
            }
            break;
        }
    }
}
