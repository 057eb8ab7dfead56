// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "WriterTestSupport.h"

#include "LittleEndian.h"

#include <algorithm>

// Support for the writer's tests: a picture in memory, a generator of pictures, and the way from a
// picture to a written file and its headers. A test passes a picture's rows to WriteBmp, which
// runs a BmpWriter and lets WrittenBytes put its chunks together; ReadStoredHeaders then takes the
// result apart without the reader under test. Pixels lie bottom row first, while the accessors
// count y from the top.
WriterPicture::WriterPicture(std::int32_t w, std::int32_t h, FourthByte f)
    : width(w), height(h), fourth(f), bytes(std::size_t{4} * w * h, 0) {}

// Turns y over to find the stored row: in a picture 3 high, yFromTop 0 is row 2. Nothing checks
// the range, so x and y must lie inside the picture.
Colour WriterPicture::at(std::int32_t x, std::int32_t yFromTop) const {
    return LoadColour(bytes.data() +
                      4 * (static_cast<std::size_t>(height - 1 - yFromTop) * width + x));
}

// Replaces all four bytes, the fourth included, so the caller gives alpha along with the colour.
void WriterPicture::set(std::int32_t x, std::int32_t yFromTop, Colour colour) {
    StoreU32(bytes.data() + 4 * (static_cast<std::size_t>(height - 1 - yFromTop) * width + x),
             colour);
}

RowsInMemory WriterPicture::rows() const {
    return RowsInMemory(bytes.data(), width, height, fourth);
}

std::vector<std::uint32_t> WriterPicture::rgb() const {
    std::vector<std::uint32_t> pixels;
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            pixels.push_back(at(x, y) & kRgbMask);
        }
    }
    return pixels;
}

// Built from rgb(), so pixels that differ only in alpha count once.
std::set<Colour> WriterPicture::colours() const {
    const std::vector<std::uint32_t> pixels = rgb();
    return {pixels.begin(), pixels.end()};
}

WriterPicture PictureOfColours(int colours, bool alpha, std::int32_t width, std::int32_t height) {
    WriterPicture picture(width, height, alpha ? FourthByte::Alpha : FourthByte::Padding);
    // The divisor of every index below, so colours must be at least 1.
    const auto n = static_cast<std::uint32_t>(colours);
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            const auto i = static_cast<std::uint32_t>(y * width + x);
            std::uint32_t index = 0;
            switch (y % 4) {
            case 0:
                index = i % n;
                break;
            case 1:
                // The index holds for at most three pixels before i / 3 moves it on, and x / 9
                // adds a further step every nine.
                index = (static_cast<std::uint32_t>(x) / 9 + i / 3) % n;
                break;
            case 2:
                // A step to an odd x adds 1 and one to an even x adds 8, so with 2, 4 or 8 colours
                // pairs of equal pixels form.
                index = (static_cast<std::uint32_t>(x) / 2 * 7 + i) % n;
                break;
            default:
                index = static_cast<std::uint32_t>(y * 13) % n;
            }
            // Colours far apart for few of them, all different for many.
            Colour colour = Distinct(index);
            std::uint32_t alphaByte = alpha ? 255 : 0;
            if (alpha && i % 7 == 3) {
                // Pixel 3 becomes transparent, pixel 10 translucent, pixel 17 transparent again.
                // The colour stays under an alpha of 0, so colours() still counts it.
                alphaByte = i % 14 == 3 ? 0 : 128;
            }
            picture.set(x, y, colour | alphaByte << 24);
        }
    }
    return picture;
}

Bytes WrittenBytes(BmpWriter& writer) {
    Bytes file(writer.size());
    std::uint64_t given = 0;
    for (PlacedChunk chunk = writer.nextPlaced(); !chunk.bytes.empty();
         chunk = writer.nextPlaced()) {
        // The offset is checked first, so the subtraction cannot wrap round.
        if (chunk.offset > file.size() || chunk.bytes.size() > file.size() - chunk.offset) {
            return {};
        }
        std::copy(chunk.bytes.begin(), chunk.bytes.end(),
                  file.begin() + static_cast<std::ptrdiff_t>(chunk.offset));
        given += chunk.bytes.size();
    }
    // A gap would otherwise pass as zeros in the file.
    return given == file.size() ? file : Bytes{};
}

Bytes WriteBmp(const BmpTarget& target, RowSource& source, unsigned threads) {
    BmpWriter writer(target, source, threads);
    return writer.refusal() ? Bytes{} : WrittenBytes(writer);
}

StoredHeaders ReadStoredHeaders(const Bytes& file) {
    StoredHeaders h;
    if (file.size() < kHeadersSize) {
        return h;
    }
    h.file = ReadFileHeader(file.data());
    h.info = ReadInfoHeader(file.data() + kFileHeaderSize);
    std::size_t at = kFileHeaderSize + h.info.headerSize;
    // Longer headers hold the masks inside, and headerSize has already stepped over them.
    if (h.info.headerSize == kInfoHeaderSize && h.info.compression == kCompressionBitFields) {
        // Moves at past the masks, so that they are not taken for the first colours.
        for (int i = 0; i < 3 && at + 4 <= file.size(); ++i, at += 4) {
            h.masks.push_back(LoadU32(file.data() + at));
        }
    }
    for (; at + 4 <= std::min<std::size_t>(h.file.pixelOffset, file.size()); at += 4) {
        h.palette.push_back(LoadU32(file.data() + at));
    }
    return h;
}

// Each channel is rounded to the nearest level and back: 100 becomes level 12 of 31 and reads as
// 99, or 25 of 63 and reads as 101. The top byte of rgb must be 0, as red is not masked.
std::uint32_t SixteenBitReading(std::uint32_t rgb, bool green6) {
    const auto level = [](std::uint32_t v, std::uint32_t largest) {
        return (255 * ((v * largest + 127) / 255) + largest / 2) / largest;
    };
    return level(rgb >> 16, 31) << 16 | level((rgb >> 8) & 255, green6 ? 63 : 31) << 8 |
           level(rgb & 255, 31);
}
