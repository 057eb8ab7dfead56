// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "BmpBuilder.h"

#include "LittleEndian.h"

#include <algorithm>
#include <cstring>

// Builds BMP files in memory from a layout and reads pixels back out of loaded images. The
// layout's values go into the headers as given, even where they contradict each other, so that
// broken files can be made as easily as sound ones. A picture given as a colour function becomes
// rows from the bottom up, is padded, and then goes through the same builder. Bytes reach an image
// through a block of memory, and the pixel readers turn the image's bottom-up rows back to
// coordinates from the top.
Bytes BuildBmp(const BmpLayout& layout) {
    // Masks add to the length after a 40-byte header; in a longer header the same bytes lie inside
    // it. Three masks put the colour table at 14 + 40 + 12 = 66.
    const std::uint32_t masksAfterHeader = layout.infoSize == kInfoHeaderSize
                                               ? 4 * static_cast<std::uint32_t>(layout.masks.size())
                                               : 0;
    const std::uint32_t tableStart = kFileHeaderSize + layout.infoSize + masksAfterHeader;
    const std::uint32_t entrySize = layout.infoSize == kCoreHeaderSize ? 3 : 4;
    const std::uint32_t tableEnd =
        tableStart + entrySize * static_cast<std::uint32_t>(layout.palette.size());
    // A layout may name any pixel offset. A larger one leaves a gap of zeros before the pixels; a
    // smaller one changes the header field but not where the pixels are put.
    const std::uint32_t offBits = layout.offBits.value_or(tableEnd);
    // The header written, or at least its size field; the masks; the table; up to the pixels.
    const std::uint32_t headerBytes =
        std::max<std::uint32_t>(std::min<std::uint32_t>(layout.infoSize, kInfoHeaderSize), 4);
    // The largest of all the ends keeps each write below inside the buffer. With an infoSize of 0
    // the four bytes of the size field still reach byte 18, past the table's end at 14.
    const std::size_t end =
        std::max<std::size_t>({tableEnd, offBits, kFileHeaderSize + headerBytes,
                               layout.masks.empty() ? 0 : kHeadersSize + 4 * layout.masks.size()});
    Bytes file(end, 0);

    BmpFileHeader fh;
    fh.type = layout.signature;
    fh.fileSize = static_cast<std::uint32_t>(end + layout.pixels.size());
    fh.pixelOffset = offBits;
    WriteFileHeader(fh, file.data());

    BmpInfoHeader ih;
    ih.headerSize = layout.infoSize;
    ih.width = layout.width;
    ih.height = layout.height;
    ih.planes = 1;
    ih.bitCount = layout.bitCount;
    ih.compression = layout.compression;
    ih.imageSize = static_cast<std::uint32_t>(layout.pixels.size());
    ih.xPixelsPerMetre = layout.xPelsPerMeter;
    ih.yPixelsPerMetre = layout.yPelsPerMeter;
    // Taken from the layout and not from the palette's length, so a file can claim a number of
    // colours its table does not hold.
    ih.coloursUsed = layout.clrUsed;
    std::uint8_t header[kInfoHeaderSize];
    WriteInfoHeader(ih, header);
    // The 12-byte header has 16-bit fields at these offsets. They overwrite the start of the
    // longer header, whose size field stays, and headerBytes cuts the copy to 12.
    if (layout.infoSize == kCoreHeaderSize) {
        StoreU16(header + 4, static_cast<std::uint16_t>(layout.width));
        StoreU16(header + 6, static_cast<std::uint16_t>(layout.height));
        StoreU16(header + 8, 1);
        StoreU16(header + 10, layout.bitCount);
    }
    std::memcpy(file.data() + kFileHeaderSize, header, headerBytes);
    for (std::size_t i = 0; i < layout.masks.size(); ++i) {
        StoreU32(file.data() + kHeadersSize + 4 * i, layout.masks[i]);
    }

    for (std::size_t i = 0; i < layout.palette.size(); ++i) {
        std::uint8_t* entry = file.data() + tableStart + entrySize * i;
        // Colours are 0xRRGGBB and stored blue first: 0x112233 becomes 33 22 11.
        entry[0] = static_cast<std::uint8_t>(layout.palette[i]);
        entry[1] = static_cast<std::uint8_t>(layout.palette[i] >> 8);
        entry[2] = static_cast<std::uint8_t>(layout.palette[i] >> 16);
        if (entrySize == 4) {
            entry[3] = layout.paletteReserved;
        }
    }
    file.insert(file.end(), layout.pixels.begin(), layout.pixels.end());
    // A file shorter than the 40-byte header's is refused however it is laid out: a tiny OS/2
    // file is made long enough with bytes after its pixels.
    file.resize(std::max<std::size_t>(file.size(), kHeadersSize), 0);
    return file;
}

// Each row starts at a multiple of four, so rounding up the total length pads just the row added
// last: 5 bytes become 8.
Bytes PaddedRows(const std::vector<Bytes>& rows) {
    Bytes out;
    for (const Bytes& row : rows) {
        out.insert(out.end(), row.begin(), row.end());
        out.resize((out.size() + 3) / 4 * 4, 0);
    }
    return out;
}

Bytes Rows24(const std::vector<std::vector<std::uint32_t>>& rows) {
    std::vector<Bytes> raw;
    for (const auto& row : rows) {
        Bytes bytes;
        for (std::uint32_t rgb : row) {
            bytes.push_back(static_cast<std::uint8_t>(rgb));
            bytes.push_back(static_cast<std::uint8_t>(rgb >> 8));
            bytes.push_back(static_cast<std::uint8_t>(rgb >> 16));
        }
        raw.push_back(bytes);
    }
    return PaddedRows(raw);
}

// The function gets y from the top, but the file stores the bottom row first, so a picture of
// height 2 asks for y = 1 before y = 0.
Bytes PictureOf(std::int32_t width, std::int32_t height,
                const std::function<std::uint32_t(std::int32_t x, std::int32_t y)>& colour) {
    std::vector<std::vector<std::uint32_t>> rows; // bottom row first
    for (std::int32_t y = height - 1; y >= 0; --y) {
        std::vector<std::uint32_t>& row = rows.emplace_back();
        for (std::int32_t x = 0; x < width; ++x) {
            row.push_back(colour(x, y));
        }
    }
    BmpLayout layout;
    layout.width = width;
    layout.height = height;
    layout.pixels = Rows24(rows);
    return BuildBmp(layout);
}

ImageBlock ToBlock(const Bytes& bytes) {
    ImageBlock block = ImageBlock::allocate(bytes.size());
    // A failed allocation comes back as an empty block, which the caller can test.
    if (block) {
        std::memcpy(block.data(), bytes.data(), bytes.size());
    }
    return block;
}

BmpImage LoadBytes(const Bytes& bytes) {
    return BmpImage::loadFromData(ToBlock(bytes));
}

// Image rows count from the bottom: in a picture 7 high, y = 0 is row 6. The fourth byte is left
// out, so comparisons made with this do not see alpha.
std::uint32_t PixelAt(const BmpImage& image, std::int32_t x, std::int32_t yFromTop) {
    const std::uint8_t* p = image.pixelAddress(x, image.height() - 1 - yFromTop);
    return p[0] | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16);
}

std::vector<std::uint32_t> AllPixels(const BmpImage& image) {
    std::vector<std::uint32_t> pixels;
    for (std::int32_t y = 0; y < image.height(); ++y) {
        for (std::int32_t x = 0; x < image.width(); ++x) {
            pixels.push_back(PixelAt(image, x, y));
        }
    }
    return pixels;
}

// Walks the pixels as one unbroken array, which four-byte pixels without row padding allow. The
// product is 64-bit so that large dimensions do not overflow, and no pixels at all count as true.
bool FourthBytesAreZero(const BmpImage& image) {
    const std::int64_t pixels = std::int64_t{image.width()} * image.height();
    for (std::int64_t i = 0; i < pixels; ++i) {
        if (image.bits()[4 * i + 3] != 0) {
            return false;
        }
    }
    return true;
}

Bytes BlockBytes(const BmpImage& image) {
    if (!image.hasImage()) {
        return {};
    }
    return Bytes(image.buffer(), image.buffer() + image.bufferSize());
}
