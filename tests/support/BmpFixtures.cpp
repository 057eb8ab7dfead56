#include "BmpFixtures.h"

BmpSpec Picture3x2Spec(bool topDown) {
    BmpSpec spec;
    spec.width = 3;
    spec.height = topDown ? -2 : 2;
    spec.bitCount = 24;
    spec.pixels = topDown ? Rows24({kPicture3x2[0], kPicture3x2[1]})
                          : Rows24({kPicture3x2[1], kPicture3x2[0]});
    return spec;
}

Bytes Picture3x2(bool topDown) {
    return BuildBmp(Picture3x2Spec(topDown));
}

Bytes Picture32WithAlpha() {
    BmpSpec spec;
    spec.width = 2;
    spec.height = 2;
    spec.bitCount = 32;
    spec.pixels = {0x01, 0x02, 0x03, 0xFF, 0x04, 0x05, 0x06, 0x80,
                   0x07, 0x08, 0x09, 0x7F, 0x0A, 0x0B, 0x0C, 0x01};
    return BuildBmp(spec);
}

BmpSpec Indexed8Spec(std::int32_t width, std::int32_t height, const std::vector<Bytes>& rows) {
    BmpSpec spec;
    spec.width = width;
    spec.height = height;
    spec.bitCount = 8;
    spec.palette = kPalette4;
    spec.pixels = PaddedRows(rows);
    return spec;
}

BmpSpec Rle8Spec(std::int32_t width, std::int32_t height, const Bytes& stream) {
    BmpSpec spec;
    spec.width = width;
    spec.height = height;
    spec.bitCount = 8;
    spec.compression = BI_RLE8;
    spec.palette = kPalette4;
    spec.pixels = stream;
    return spec;
}

Bytes Picture555(const std::vector<std::uint16_t>& values) {
    Bytes row;
    for (std::uint16_t v : values) {
        row.push_back(static_cast<std::uint8_t>(v));
        row.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    BmpSpec spec;
    spec.width = static_cast<std::int32_t>(values.size());
    spec.height = 1;
    spec.bitCount = 16;
    spec.pixels = PaddedRows({row});
    return BuildBmp(spec);
}

std::vector<std::pair<std::string, Bytes>> SeedFixtures() {
    BmpSpec v5 = Picture3x2Spec();
    v5.infoSize = 124;
    return {
        {"picture24.bmp", Picture3x2()},
        {"picture24-topdown.bmp", Picture3x2(true)},
        {"picture24-v5.bmp", BuildBmp(v5)},
        {"picture32.bmp", Picture32WithAlpha()},
        {"picture16.bmp", Picture555({0x7FFF, 0x4210, 0x001F, 0x03E0, 0x7C00})},
        {"indexed8.bmp", BuildBmp(Indexed8Spec(3, 2, {{0, 1, 2}, {3, 2, 1}}))},
        {"rle8-runs.bmp",
         BuildBmp(Rle8Spec(
             4, 2, {0x03, 0x01, 0x00, 0x00, 0x00, 0x03, 0x02, 0x02, 0x01, 0x00, 0x00, 0x01}))},
        {"rle8-delta.bmp",
         BuildBmp(Rle8Spec(4, 2, {0x00, 0x02, 0x01, 0x01, 0x01, 0x03, 0x00, 0x01}))},
        {"rle8-topdown.bmp", BuildBmp(Rle8Spec(4, -2, {0x06, 0x02, 0x00, 0x01}))},
    };
}
