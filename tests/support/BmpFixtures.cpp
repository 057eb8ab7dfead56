#include "BmpFixtures.h"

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

Bytes Picture32WithAlpha() {
    BmpLayout layout;
    layout.width = 2;
    layout.height = 2;
    layout.bitCount = 32;
    layout.pixels = {0x01, 0x02, 0x03, 0xFF, 0x04, 0x05, 0x06, 0x80,
                     0x07, 0x08, 0x09, 0x7F, 0x0A, 0x0B, 0x0C, 0x01};
    return BuildBmp(layout);
}

BmpLayout Indexed8Layout(std::int32_t width, std::int32_t height, const std::vector<Bytes>& rows) {
    BmpLayout layout;
    layout.width = width;
    layout.height = height;
    layout.bitCount = 8;
    layout.palette = kPalette4;
    layout.pixels = PaddedRows(rows);
    return layout;
}

BmpLayout Rle8Layout(std::int32_t width, std::int32_t height, const Bytes& stream) {
    BmpLayout layout;
    layout.width = width;
    layout.height = height;
    layout.bitCount = 8;
    layout.compression = BI_RLE8;
    layout.palette = kPalette4;
    layout.pixels = stream;
    return layout;
}

Bytes Picture555(const std::vector<std::uint16_t>& values) {
    Bytes row;
    for (std::uint16_t v : values) {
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

std::vector<std::pair<std::string, Bytes>> SeedFixtures() {
    BmpLayout v5 = Picture3x2Layout();
    v5.infoSize = 124;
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
    };
}
