// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "BmpFixtures.h"

// Builds small BMP files and pictures in memory for the tests. The functions that return a
// BmpLayout stop before serialising, so a caller can still change a field, such as infoSize, and
// then pass the layout to BuildBmp; those that return Bytes give the finished file. Pixel rows are
// laid down in file order, so a positive height needs the bottom row first and a negative one the
// top row first. The coordinate functions write each pixel's position into its colour, and
// CoordinateOfColour turns such a colour back into the position.
BmpLayout Picture3x2Layout(bool topDown) {
    BmpLayout layout;
    layout.width = 3;
    layout.height = topDown ? -2 : 2;
    layout.bitCount = 24;
    layout.pixels = topDown ? Rows24({kPicture3x2[0], kPicture3x2[1]})
                            : Rows24({kPicture3x2[1], kPicture3x2[0]});
    return layout;
}

Bytes Picture3x2(bool topDown) {
    return BuildBmp(Picture3x2Layout(topDown));
}

// Bytes run blue, green, red, fourth, so the first stored pixel is 0x030201 with fourth byte 0xFF,
// at the bottom left. Two 4-byte pixels fill whole 32-bit words, so the rows need no padding.
Bytes Picture32WithAlpha() {
    BmpLayout layout;
    layout.width = 2;
    layout.height = 2;
    layout.bitCount = 32;
    layout.pixels = {0x01, 0x02, 0x03, 0xFF, 0x04, 0x05, 0x06, 0x80,
                     0x07, 0x08, 0x09, 0x7F, 0x0A, 0x0B, 0x0C, 0x01};
    return BuildBmp(layout);
}

// Neither the number of rows nor their length is checked against width and height. The palette has
// four entries whatever bits is, so only the indices 0 to 3 have a colour.
BmpLayout PackedRowsLayout(std::uint16_t bits, std::int32_t width, std::int32_t height,
                           const std::vector<Bytes>& storedRows) {
    BmpLayout layout;
    layout.width = width;
    layout.height = height;
    layout.bitCount = bits;
    layout.palette = kPalette4;
    layout.pixels = PaddedRows(storedRows);
    return layout;
}

// At 8 bits an index is a byte of its own, so the rows are already packed.
BmpLayout Indexed8Layout(std::int32_t width, std::int32_t height, const std::vector<Bytes>& rows) {
    return PackedRowsLayout(8, width, height, rows);
}

// The stream goes in unpadded and unchecked: RLE marks the ends of rows and of the picture with
// its own codes, which the caller has to supply.
BmpLayout Rle8Layout(std::int32_t width, std::int32_t height, const Bytes& stream) {
    BmpLayout layout;
    layout.width = width;
    layout.height = height;
    layout.bitCount = 8;
    layout.compression = kCompressionRle8;
    layout.palette = kPalette4;
    layout.pixels = stream;
    return layout;
}

// Compression stays at the default, under which 16-bit pixels are read as 5-5-5 without any masks.
Bytes Picture555(const std::vector<std::uint16_t>& values) {
    Bytes row;
    for (std::uint16_t v : values) {
        // Low byte first: 0x4210 is stored as 10 42.
        row.push_back(static_cast<std::uint8_t>(v));
        row.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    BmpLayout layout;
    layout.width = static_cast<std::int32_t>(values.size());
    layout.height = 1;
    layout.bitCount = 16;
    layout.pixels = PaddedRows({row});
    return BuildBmp(layout);
}

BmpLayout PackedLayout(std::uint16_t bits, std::int32_t width, std::int32_t height,
                       const std::vector<std::vector<std::uint8_t>>& rows) {
    std::vector<Bytes> packed;
    for (const auto& row : rows) {
        // Rounds up to whole bytes: nine 1-bit indices take (9 + 7) / 8 = 2. The bytes must start
        // at 0 because the indices are ORed in.
        Bytes bytes((row.size() * bits + 7) / 8, 0);
        for (std::size_t x = 0; x < row.size(); ++x) {
            // The first index lands in the highest bits. With bits = 2, the row 0, 1, 2, 3, 1 uses
            // shifts of 6, 4, 2, 0 and then 6 again, giving 1B 40. An index too large for bits
            // would spill into the pixel before it.
            bytes[x * bits / 8] |= static_cast<std::uint8_t>(row[x] << (8 - bits - x * bits % 8));
        }
        packed.push_back(bytes);
    }
    return PackedRowsLayout(bits, width, height, packed);
}

// RLE4 differs from RLE8 here only in the two fields overwritten below; the palette and the raw
// stream are handled alike.
BmpLayout Rle4Layout(std::int32_t width, std::int32_t height, const Bytes& stream) {
    BmpLayout layout = Rle8Layout(width, height, stream);
    layout.bitCount = 4;
    layout.compression = kCompressionRle4;
    return layout;
}

BmpLayout BitFieldsLayout(std::uint16_t bits, const std::vector<std::uint32_t>& masks,
                          const std::vector<std::uint32_t>& values) {
    Bytes row;
    for (const std::uint32_t v : values) {
        // Lowest byte first, and only bits / 8 bytes of each value: at 24 bits, 0x123456 is stored
        // as 56 34 12 and the top byte is dropped.
        for (int i = 0; i < bits / 8; ++i) {
            row.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        }
    }
    BmpLayout layout;
    layout.width = static_cast<std::int32_t>(values.size());
    layout.height = 1;
    layout.bitCount = bits;
    // A fourth mask is the alpha one and selects the compression that announces it; with three
    // masks the plain bit-field value is used.
    layout.compression = masks.size() > 3 ? kCompressionAlphaBitFields : kCompressionBitFields;
    layout.masks = masks;
    layout.pixels = PaddedRows({row});
    return layout;
}

std::vector<std::pair<std::string, Bytes>> SeedFixtures() {
    BmpLayout v5 = Picture3x2Layout();
    v5.infoSize = 124;
    BmpLayout core = Indexed8Layout(3, 2, {{0, 1, 2}, {3, 2, 1}});
    core.infoSize = 12;
    BmpLayout os2Short = Picture3x2Layout();
    // Sixteen bytes reach just past the bit count, so the file stores no compression or palette
    // size and a reader has to assume them.
    os2Short.infoSize = 16;
    BmpLayout fieldsV5 = BitFieldsLayout(32, {0x00FF0000, 0x0000FF00, 0x000000FF}, {0x123456});
    // In a header this long the masks lie inside it instead of between header and pixels.
    fieldsV5.infoSize = 124;
    // In the RLE streams a pair is a count and a value, and a leading 0 is an escape. In
    // rle8-runs, 03 01 is three pixels of index 1, 00 00 ends the row, 00 03 02 02 01 00 is three
    // literal indices with a pad byte to an even length, and 00 01 ends the picture. In
    // rle8-delta, 00 02 01 01 moves one right and one up before a single pixel is drawn. The runs
    // of four in rle8-padded are longer than its width of 3.
    return {
        {"picture24.bmp", Picture3x2()},
        {"picture24-topdown.bmp", Picture3x2(true)},
        {"picture24-v5.bmp", BuildBmp(v5)},
        {"picture32.bmp", Picture32WithAlpha()},
        {"picture16.bmp", Picture555({0x7FFF, 0x4210, 0x001F, 0x03E0, 0x7C00})},
        {"indexed8.bmp", BuildBmp(Indexed8Layout(3, 2, {{0, 1, 2}, {3, 2, 1}}))},
        {"rle8-runs.bmp",
         BuildBmp(Rle8Layout(
             4, 2, {0x03, 0x01, 0x00, 0x00, 0x00, 0x03, 0x02, 0x02, 0x01, 0x00, 0x00, 0x01}))},
        {"rle8-delta.bmp",
         BuildBmp(Rle8Layout(4, 2, {0x00, 0x02, 0x01, 0x01, 0x01, 0x03, 0x00, 0x01}))},
        {"rle8-topdown.bmp", BuildBmp(Rle8Layout(4, -2, {0x06, 0x02, 0x00, 0x01}))},
        {"rle8-padded.bmp",
         BuildBmp(Rle8Layout(3, 2, {0x04, 0x01, 0x00, 0x00, 0x04, 0x02, 0x00, 0x00, 0x00, 0x01}))},
        {"indexed1.bmp", BuildBmp(PackedLayout(
                             1, 9, 2, {{1, 0, 1, 1, 0, 0, 1, 0, 1}, {0, 1, 0, 0, 1, 1, 0, 1, 0}}))},
        {"indexed2.bmp", BuildBmp(PackedLayout(2, 5, 2, {{0, 1, 2, 3, 1}, {3, 2, 1, 0, 2}}))},
        {"indexed4.bmp", BuildBmp(PackedLayout(4, 3, -2, {{0, 1, 2}, {3, 2, 1}}))},
        {"rle4.bmp", BuildBmp(Rle4Layout(5, 2,
                                         {0x03, 0x12, 0x00, 0x00, 0x00, 0x05, 0x12, 0x30, 0x10,
                                          0x00, 0x00, 0x02, 0x01, 0x00, 0x00, 0x01}))},
        {"fields565.bmp",
         BuildBmp(BitFieldsLayout(16, {0xF800, 0x07E0, 0x001F}, {0xFFFF, 0x8410, 0x0000, 0xF800}))},
        {"fields4444.bmp",
         BuildBmp(BitFieldsLayout(16, {0x0F00, 0x00F0, 0x000F, 0xF000}, {0xF123, 0x0FFF}))},
        {"fields24.bmp", BuildBmp(BitFieldsLayout(24, {0xFF0000, 0x00FF00, 0x0000FF}, {0x123456}))},
        {"fields1010.bmp",
         BuildBmp(BitFieldsLayout(32, {0x3FF00000, 0x000FFC00, 0x000003FF}, {0x3FFFFC00}))},
        {"fields-v5.bmp", BuildBmp(fieldsV5)},
        {"os2-core.bmp", BuildBmp(core)},
        {"os2-16.bmp", BuildBmp(os2Short)},
    };
}

// Adding 1 keeps position 0, 0 from being black. For x = 299 and y = 19, column is 0x12C and row
// 0x14, which gives 0x01142C. A column of 4096 would carry into the nibble that holds the row's
// high bits.
std::uint32_t CoordinateColour(std::int32_t x, std::int32_t y) {
    const auto column = static_cast<std::uint32_t>(x + 1);
    const auto row = static_cast<std::uint32_t>(y + 1);
    return ((column >> 8) | (row >> 8) << 4) << 16 | (row & 0xFF) << 8 | (column & 0xFF);
}

// Undoes CoordinateColour: 0x01142C gives column 0x12C and row 0x14, hence 299, 19. Bits above red
// are masked off, so an alpha byte does no harm, and black comes back as -1, -1.
std::pair<std::int32_t, std::int32_t> CoordinateOfColour(std::uint32_t colour) {
    const std::uint32_t red = colour >> 16 & 0xFF;
    const auto column = static_cast<std::int32_t>((colour & 0xFF) | (red & 0xF) << 8);
    const auto row = static_cast<std::int32_t>((colour >> 8 & 0xFF) | (red >> 4) << 8);
    return {column - 1, row - 1};
}

// Makes the picture directly from pixels, without building or reading a file.
BmpImage CoordinateImage(std::int32_t width, std::int32_t height) {
    std::vector<std::uint8_t> rows;
    for (std::int32_t stored = 0; stored < height; ++stored) {
        for (std::int32_t x = 0; x < width; ++x) {
            // The first stored row is the bottom one, so it takes the colours of y = height - 1.
            const std::uint32_t colour = CoordinateColour(x, height - 1 - stored);
            rows.insert(rows.end(),
                        {static_cast<std::uint8_t>(colour), static_cast<std::uint8_t>(colour >> 8),
                         static_cast<std::uint8_t>(colour >> 16), 0});
        }
    }
    BmpImage image;
    image.createFromPixels(4, width, height, rows.data());
    return image;
}

// Four-byte pixels keep each row on a 32-bit boundary, so they are appended without PaddedRows.
Bytes AlphaPicture(std::int32_t width, std::int32_t height,
                   const std::function<std::uint32_t(std::int32_t x, std::int32_t y)>& colour) {
    BmpLayout layout;
    layout.width = width;
    layout.height = height;
    layout.bitCount = 32;
    layout.compression = kCompressionBitFields;
    layout.infoSize = 124;
    layout.masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
    // Runs from the bottom row up, as the positive height demands, while colour still gets y
    // counted from the top.
    for (std::int32_t y = height - 1; y >= 0; --y) {
        for (std::int32_t x = 0; x < width; ++x) {
            const std::uint32_t argb = colour(x, y);
            for (int i = 0; i < 4; ++i) {
                // Lowest byte first puts blue at the front and alpha last, in agreement with the
                // masks above.
                layout.pixels.push_back(static_cast<std::uint8_t>(argb >> (8 * i)));
            }
        }
    }
    return BuildBmp(layout);
}

Bytes CoordinateAlphaFile(std::int32_t width, std::int32_t height) {
    return AlphaPicture(width, height, [width](std::int32_t x, std::int32_t y) {
        // Whole-number division: a width of 3 gives 0, 127 and 255. A single column would divide
        // by 0, so it is made opaque instead.
        const auto alpha = static_cast<std::uint32_t>(width > 1 ? 255 * x / (width - 1) : 255);
        return alpha << 24 | CoordinateColour(x, y);
    });
}

Bytes CoordinateFile(std::int32_t width, std::int32_t height) {
    return PictureOf(width, height, CoordinateColour);
}
