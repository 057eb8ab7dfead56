// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "PngColourCases.h"

#include "BmpFixtures.h"
#include "PngFile.h"
#include "TempFolder.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

// A file of bits-bit indices over table, width x height, the index at (x, y from the top)
// being index(x, y).
Bytes IndexedFile(std::uint16_t bits, std::int32_t width, std::int32_t height,
                  std::vector<std::uint32_t> table,
                  const std::function<std::uint8_t(std::int32_t, std::int32_t)>& index) {
    std::vector<std::vector<std::uint8_t>> rows;
    for (std::int32_t stored = 0; stored < height; ++stored) {
        std::vector<std::uint8_t> row;
        for (std::int32_t x = 0; x < width; ++x) {
            // Rows are stored from the bottom up while index counts from the top: with a height of
            // 13, stored row 0 asks for y = 12.
            row.push_back(index(x, height - 1 - stored));
        }
        rows.push_back(std::move(row));
    }
    BmpLayout layout = PackedLayout(bits, width, height, rows);
    layout.palette = std::move(table);
    // Counted from layout.palette because table has just been moved from and no longer has a size
    // to rely on.
    layout.clrUsed = static_cast<std::uint32_t>(layout.palette.size());
    return BuildBmp(layout);
}

// count colours spread over the cube, none grey, from the highest down (so that the table is
// not in ascending order).
std::vector<std::uint32_t> Spread(int count) {
    std::vector<std::uint32_t> colours;
    // i must stay within 0 to 255 to fit a channel, so count may be 256 at most.
    for (int i = count - 1; i >= 0; --i) {
        // Red is i and green 255 - i. They could be equal only at 127.5, so no colour is grey. The
        // first of 200 entries has i = 199, which gives 0xC73840.
        colours.push_back(static_cast<std::uint32_t>(i) << 16 | (255 - i) << 8 | 0x40);
    }
    return colours;
}

// Runs and a scatter, so that every colour is used and rows differ.
int Scatter(std::int32_t x, std::int32_t y, int count) {
    // x / 3 makes runs along a row, 7 * y shifts each row, and the product term breaks the pattern
    // up. At (4, 2) with a count of 16: 1 + 14 + 3 = 18, which leaves 2. For x and y of 0 or more
    // the result lies in 0 to count - 1, so it can index a table directly.
    return (x / 3 + 7 * y + (x * y) % 5) % count;
}

} // namespace

std::vector<PngColourCase> PngColourCases() {
    // The 1 x 100000 case makes six colours from these two by adding 0, 1 or 2. The sum may carry
    // from blue into green, 0x0020FF to 0x002100, but the six stay distinct.
    const std::vector<std::uint32_t> two = {0xFF2000, 0x0020FF};
    const std::vector<std::uint32_t> sixteen = Spread(16);
    // Entry k has red 255 - k, so the table runs downwards and a palette sorted by colour would
    // not match it. Cases that expect the file's own order depend on this.
    const std::vector<std::uint32_t> full = Spread(256);
    // Entries 0, 50 and 100 have reds of 199, 149 and 99, which is why the three-colour case lists
    // them backwards to get an ascending palette.
    const std::vector<std::uint32_t> twoHundred = Spread(200);
    constexpr unsigned kNotMagick = kEveryPeer & ~kMagick; // its policy: sides up to 16,000
    // Fields a case leaves out keep their defaults: 8 bits, no demand on the palette's contents,
    // no tRNS entries and every peer.
    return {
        {.name = "2 colours from a 1-bit file, in its order",
         .file = IndexedFile(1, 37, 13, two, [](auto x, auto y) { return Scatter(x, y, 2); }),
         .type = PngColourType::Palette,
         .bitDepth = 1,
         .palette = two},
        {.name = "black and white from a 1-bit file is grey",
         .file = IndexedFile(1, 37, 13, {0xFFFFFF, 0x000000},
                             [](auto x, auto y) { return Scatter(x, y, 2); }),
         .type = PngColourType::Grey},
        {.name = "16 colours from a 4-bit file, in its order",
         .file = IndexedFile(4, 45, 21, sixteen, [](auto x, auto y) { return Scatter(x, y, 16); }),
         .type = PngColourType::Palette,
         .bitDepth = 4,
         .palette = sixteen},
        {.name = "200 colours of an 8-bit file's 256, its whole table in its order",
         .file = IndexedFile(8, 301, 97, full, [](auto x, auto y) { return Scatter(x, y, 200); }),
         .type = PngColourType::Palette,
         .palette = full},
        {.name = "16 colours of an 8-bit file's 256, the used ones in its order at 4 bits",
         .file = IndexedFile(8, 64, 40, full,
                             [](auto x, auto y) { return 100 + 3 * Scatter(x, y, 16); }),
         .type = PngColourType::Palette,
         .bitDepth = 4,
         .palette =
             [&] {
                 std::vector<std::uint32_t> used;
                 for (int i = 0; i < 16; ++i) {
                     // The same 100 + 3 * i as in the pixels above, so i from 0 to 15 picks
                     // entries 100 to 145 in table order. The palette must hold these and none of
                     // the 240 others.
                     used.push_back(full[100 + 3 * i]);
                 }
                 return used;
             }()},
        {.name = "3 colours from a 24-bit file, ascending at 2 bits",
         .file =
             PictureOf(50, 30, [&](auto x, auto y) { return twoHundred[Scatter(x, y, 3) * 50]; }),
         .type = PngColourType::Palette,
         .bitDepth = 2,
         .palette = std::vector<std::uint32_t>{twoHundred[100], twoHundred[50], twoHundred[0]}},
        {.name = "200 colours from a 24-bit file",
         .file =
             PictureOf(320, 200, [&](auto x, auto y) { return twoHundred[Scatter(x, y, 200)]; }),
         .type = PngColourType::Palette},
        {.name = "257 colours from a 24-bit file",
         .file = PictureOf(320, 200,
                           [](auto x, auto y) {
                               const auto i = static_cast<std::uint32_t>(Scatter(x, y, 257));
                               // A channel cannot hold 256, so that one value moves into green: i
                               // = 256 gives 0x000140 and i = 0 gives 0x000040. All 257 stay
                               // distinct, one more than a palette can hold.
                               return (i % 256) << 16 | (i / 256) << 8 | 0x40;
                           }),
         .type = PngColourType::Rgb},
        {.name = "thousands of colours from a 24-bit file",
         .file =
             PictureOf(400, 300, [](auto x, auto y) { return CoordinateColour(x, y) ^ 0x400000; }),
         .type = PngColourType::Rgb},
        {.name = "grey of every level from a 24-bit file",
         .file = PictureOf(256, 40,
                           [](auto x, auto y) {
                               // The picture is 256 wide, so each row runs through all 256 levels,
                               // starting one level later than the row above.
                               const auto level = static_cast<std::uint32_t>((x + y) % 256);
                               return level << 16 | level << 8 | level;
                           }),
         .type = PngColourType::Grey},
        {.name = "200 translucent and opaque colours: a palette with tRNS",
         .file = AlphaPicture(200, 90,
                              [&](auto x, auto y) {
                                  // One number picks both colour and alpha, so each colour has a
                                  // single alpha and 200 palette entries are enough.
                                  const int i = Scatter(x, y, 200);
                                  // Entries 0 to 19 get alphas 0 to 190 and the rest are opaque. A
                                  // tRNS chunk may stop after the last entry that is not opaque,
                                  // so with those 20 placed first it needs 20 entries and not 200.
                                  const std::uint32_t alpha = i < 20 ? 10 * i : 255;
                                  return alpha << 24 | twoHundred[i];
                              }),
         .type = PngColourType::Palette,
         .transparencyEntries = 20},
        {.name = "thousands of translucent colours: RGBA",
         .file = CoordinateAlphaFile(300, 40),
         .type = PngColourType::Rgba},
        {.name = "a 32-bit file whose alpha is all 255: RGB",
         .file = AlphaPicture(300, 40,
                              [](auto x, auto y) { return 0xFF000000 | CoordinateColour(x, y); }),
         .type = PngColourType::Rgb},
        {.name = "a 32-bit file of 16 colours whose alpha is all 255: no tRNS",
         .file = AlphaPicture(
             30, 40, [&](auto x, auto y) { return 0xFF000000 | sixteen[Scatter(x, y, 16)]; }),
         .type = PngColourType::Palette,
         .bitDepth = 4},
        {.name = "a declared alpha channel that is all 0 is opaque: RGB",
         .file = AlphaPicture(300, 40, [](auto x, auto y) { return CoordinateColour(x, y); }),
         .type = PngColourType::Rgb},
        {.name = "transparent pixels over one colour keep it in the palette",
         .file = AlphaPicture(
             40, 30,
             [&](auto x, auto y) { return x < 10 ? 0x00123456 : 0xFF000000 | two[(x + y) % 2]; }),
         .type = PngColourType::Palette,
         .bitDepth = 2,
         .transparencyEntries = 1},
        {.name = "transparent pixels over several colours: RGBA",
         .file = AlphaPicture(40, 30,
                              [&](auto x, auto y) {
                                  // Column 3 hides another colour than the nine transparent
                                  // columns around it. With a single hidden colour, as in the case
                                  // before, a palette is expected; the second one makes it RGBA,
                                  // which keeps both.
                                  return x < 10 ? (x == 3 ? 0x00123456 : 0x00654321)
                                                : 0xFF000000 | two[(x + y) % 2];
                              }),
         .type = PngColourType::Rgba},
        {.name = "1 x 1",
         .file = PictureOf(1, 1, [](auto, auto) { return 0x336699; }),
         .type = PngColourType::Palette,
         .bitDepth = 1},
        {.name = "1 x 100000 of 6 colours",
         .file = PictureOf(1, 100000, [&](auto, auto y) { return two[y % 7 / 4] + y % 3; }),
         .type = PngColourType::Palette,
         .bitDepth = 4,
         .peers = kNotMagick},
        {.name = "100000 x 1 of thousands of colours",
         .file = PictureOf(100000, 1, [](auto x, auto) { return CoordinateColour(x % 4000, 7); }),
         .type = PngColourType::Rgb,
         .peers = kNotMagick},
    };
}

PngPicture ExpectedPicture(const PngColourCase& colourCase) {
    // Goes through the BMP loader, so the expected pixels follow the loader's own decision on
    // whether the file has alpha.
    const BmpImage image = LoadBytes(colourCase.file);
    // The layout is RGBA for each case, whatever type the case asks the PNG to have, because
    // decoded pixels are compared and not the way they were stored.
    PngPicture picture{.name = colourCase.name,
                       .layout = {.colourType = PngColourType::Rgba,
                                  .width = image.width(),
                                  .height = image.height(),
                                  .palette = {}},
                       .rows = {},
                       .peers = colourCase.peers};
    // Stored row 0 is the bottom one, so counting down from the last stored row lists the picture
    // from the top.
    for (std::int32_t y = image.height() - 1; y >= 0; --y) {
        const std::uint8_t* row = image.pixelAddress(0, y);
        for (std::int32_t x = 0; x < image.width(); ++x) {
            const std::uint8_t* pixel = row + 4 * x;
            // Colour bytes are taken in the block's order, blue first. Without an alpha channel
            // the fourth byte is no opacity, so 255 stands in; a file whose declared alpha is all
            // 0 is expected to come out opaque in this way.
            picture.rows.insert(
                picture.rows.end(),
                {pixel[0], pixel[1], pixel[2], image.hasAlpha() ? pixel[3] : std::uint8_t{255}});
        }
    }
    return picture;
}

std::vector<std::uint8_t> PngOfPicture(const PngColourCase& colourCase,
                                       const PngWriteSettings& settings) {
    TempFolder folder;
    const BmpImage image = LoadBytes(colourCase.file);
    WriteFailure failure;
    // A failed write gives an empty vector, which no PNG can be, so callers can tell by the size.
    // The reason in failure is not passed on.
    if (!WritePngFile(image, image.hasAlpha(), folder / "picture.png", failure, {}, settings)) {
        return {};
    }
    // The bytes are read into the result while folder is still in scope, so the caller needs no
    // file afterwards.
    return ReadFile(folder / "picture.png");
}
