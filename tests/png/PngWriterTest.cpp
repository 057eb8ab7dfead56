// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "PngFiles.h"
#include "PngRowFilter.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <zlib.h>

namespace fs = std::filesystem;

namespace {

std::vector<PngPicture> PicturesOfManyParts() {
    std::vector<PngPicture> pictures;
    for (PngPicture& picture : PngPictures()) {
        if (picture.layout.width * picture.layout.height < 2000000) {
            pictures.push_back(std::move(picture));
        }
    }
    return pictures;
}

// The join is exact: the file does not depend on the threads or on how the rows come, so a
// part's boundaries and each part's bytes are the same every time.
TEST(PngWriter, TheSameBytesFromOneThreadAndFromEightAndFromAnyBands) {
    for (const PngPicture& picture : PicturesOfManyParts()) {
        const std::vector<std::uint8_t> one =
            WritePng(picture, {.threads = 1, .partBytes = 3000}, picture.layout.height);
        ASSERT_FALSE(one.empty()) << picture.name;
        EXPECT_EQ(WritePng(picture, {.threads = 8, .partBytes = 3000}, 1), one) << picture.name;
        EXPECT_EQ(WritePng(picture, {.threads = 8, .partBytes = 3000}, 7), one) << picture.name;
    }
}

// Parts of any size join into one stream that decodes: a byte each, a few bytes, parts that cut
// rows in the middle or end on their edges.
TEST(PngWriter, PartsCutAnywhereInARowStillDecode) {
    TempFolder folder;
    const std::vector<PngPicture> all = PicturesOfManyParts();
    for (const std::size_t partBytes : {1u, 7u, 101u, 1000u, 3001u, 65537u}) {
        std::vector<PngPicture> pictures;
        std::vector<std::vector<std::uint8_t>> files;
        for (const PngPicture& picture : all) {
            // A byte a part takes a while: the small pictures are enough for it.
            if (partBytes > 7 || picture.layout.width * picture.layout.height < 40000) {
                pictures.push_back(picture);
                files.push_back(WritePng(picture, {.threads = 4, .partBytes = partBytes}, 5));
            }
        }
        EXPECT_EQ(PeerVerdict("pillow", folder, pictures, files),
                  "checked " + std::to_string(pictures.size()) + "\n")
            << partBytes;
    }
}

// Soft gradients with noise in one channel, as a photograph's sensor leaves it.
PngPicture NoisyPhoto(std::int32_t width, std::int32_t height) {
    PngPicture picture{.name = "photo, noise in blue",
                       .layout = {.colourType = PngColourType::Rgb,
                                  .width = width,
                                  .height = height,
                                  .palette = {}},
                       .rows = std::vector<std::uint8_t>(4 * std::size_t(width) * height)};
    std::mt19937 random(17);
    std::normal_distribution<double> noise(0, 24);
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            std::uint8_t* p = &picture.rows[4 * (std::size_t(width) * y + x)];
            p[0] = static_cast<std::uint8_t>(
                std::clamp(255.0 * y / height + noise(random), 0.0, 255.0));
            p[1] = static_cast<std::uint8_t>(255 * (x + y) / (width + height));
            p[2] = static_cast<std::uint8_t>(255 * x / width);
        }
    }
    return picture;
}

// libpng's choice of filter for each row, as ImageMagick's adaptive filtering leaves it to it.
std::vector<std::uint8_t> LibpngsFilters(const PngPicture& picture, const TempFolder& folder) {
    const fs::path raw = folder / "picture.rgb";
    std::ofstream out(raw, std::ios::binary);
    for (std::size_t i = 0; i < picture.rows.size(); i += 4) {
        out.put(static_cast<char>(picture.rows[i + 2]));
        out.put(static_cast<char>(picture.rows[i + 1]));
        out.put(static_cast<char>(picture.rows[i]));
    }
    out.close();
    const std::string size =
        std::to_string(picture.layout.width) + "x" + std::to_string(picture.layout.height);
    const fs::path magick = folder / "magick.png";
    CommandOutput("/usr/bin/convert -size " + size + " -depth 8 rgb:'" + raw.string() +
                  "' -define png:compression-filter=5 PNG24:'" + magick.string() + "'");
    return RowFilters(ReadFile(magick), 3 * static_cast<std::size_t>(picture.layout.width));
}

// The rows filtered as the list of filters says, deflated by zlib as libpng deflates filtered
// rows: the size of the stream.
std::size_t DeflatedSize(const PngPicture& picture, const std::vector<std::uint8_t>& filters) {
    const auto width = static_cast<std::size_t>(picture.layout.width);
    const std::size_t rowBytes = 3 * width;
    std::vector<std::uint8_t> above(rowBytes), row(rowBytes), data;
    for (std::size_t y = 0; y < filters.size(); ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            for (std::size_t c = 0; c < 3; ++c) {
                row[3 * x + c] = picture.rows[4 * (y * width + x) + 2 - c];
            }
        }
        data.push_back(filters[y]);
        data.resize(data.size() + rowBytes);
        FilterRowBytes(static_cast<PngFilter>(filters[y]), row.data(), above.data(), 3, 0, rowBytes,
                       data.data() + data.size() - rowBytes);
        above.swap(row);
    }
    z_stream deflater{};
    deflateInit2(&deflater, 6, Z_DEFLATED, 15, 8, Z_FILTERED);
    std::vector<std::uint8_t> out(deflateBound(&deflater, data.size()));
    deflater.next_in = data.data();
    deflater.avail_in = static_cast<uInt>(data.size());
    deflater.next_out = out.data();
    deflater.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&deflater, Z_FINISH), Z_STREAM_END);
    deflateEnd(&deflater);
    return deflater.total_out;
}

// The filters the rows take deflate, alike, smaller than libpng's choice: clearly on a photo's
// noise, where counting values predicts deflate's codes better than small differences do, and
// no larger on drawn and smooth pictures, where the choice is libpng's or close to it.
TEST(PngWriter, RowsAreFilteredToDeflateSmallerThanLibpngFiltersThem) {
    TempFolder folder;
    std::vector<PngPicture> pictures = {NoisyPhoto(1000, 700)};
    for (PngPicture& picture : PngPictures()) {
        if (picture.name == "thousands of colours, RGB" || picture.name == "screenshot-like, RGB") {
            pictures.push_back(std::move(picture));
        }
    }
    ASSERT_EQ(pictures.size(), 3u);
    for (const PngPicture& picture : pictures) {
        const std::vector<std::uint8_t> theirs = LibpngsFilters(picture, folder);
        const std::size_t rowBytes = 3 * static_cast<std::size_t>(picture.layout.width);
        const std::vector<std::uint8_t> ours = RowFilters(WritePng(picture, {}, 100), rowBytes);
        ASSERT_EQ(theirs.size(), static_cast<std::size_t>(picture.layout.height)) << picture.name;
        ASSERT_EQ(ours.size(), theirs.size()) << picture.name;
        const std::size_t theirSize = DeflatedSize(picture, theirs);
        const std::size_t ourSize = DeflatedSize(picture, ours);
        EXPECT_LE(ourSize, theirSize) << picture.name;
        if (picture.name == "photo, noise in blue") {
            EXPECT_LT(ourSize, theirSize - theirSize / 40) << picture.name;
        }
    }
}

// Palette and sub-byte rows are left unfiltered, as libpng leaves them.
TEST(PngWriter, PaletteRowsAreNotFiltered) {
    for (const PngPicture& picture : PngPictures()) {
        if (picture.layout.colourType == PngColourType::Palette) {
            const std::size_t rowBytes = picture.layout.rowBytes();
            EXPECT_EQ(RowFilters(WritePng(picture, {}, 100), rowBytes),
                      std::vector<std::uint8_t>(picture.layout.height, 0))
                << picture.name;
        }
    }
}

// A gradient over the palette dithered with noise, as a picture reduced to few colours is: no
// run is long, and the same short patterns come back.
PngPicture Dithered(int bits, std::int32_t width, std::int32_t height) {
    const int colours = 1 << bits;
    std::vector<std::uint8_t> indices(static_cast<std::size_t>(width) * height);
    std::mt19937 random(23);
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            const int level = (colours - 1) * x * 4 / width + static_cast<int>(random() % 4);
            indices[static_cast<std::size_t>(width) * y + x] =
                static_cast<std::uint8_t>(std::min(level / 4, colours - 1));
        }
    }
    std::vector<PngColour> palette;
    for (int i = 0; i < colours; ++i) {
        const auto grey = static_cast<std::uint8_t>(255 * i / (colours - 1));
        palette.push_back({.red = grey, .green = grey, .blue = 255, .alpha = 255});
    }
    return {.name = "dithered, " + std::to_string(bits) + " bits",
            .layout = {.colourType = PngColourType::Palette,
                       .bitDepth = bits,
                       .width = width,
                       .height = height,
                       .palette = palette},
            .rows = std::move(indices)};
}

// Palette rows deflate no larger than zlib's level 6 makes them, which is what the common
// writers use: on the table's palette pictures and on a dithered one, where libdeflate's faster
// levels lose to zlib.
TEST(PngWriter, PaletteRowsDeflateNoLargerThanZlibsUsualLevel) {
    std::vector<PngPicture> pictures = {Dithered(4, 300, 200)};
    for (PngPicture& picture : PngPictures()) {
        if (picture.layout.colourType == PngColourType::Palette) {
            pictures.push_back(std::move(picture));
        }
    }
    for (const PngPicture& picture : pictures) {
        const std::vector<std::uint8_t> ours = IdatData(WritePng(picture, {}, 100));
        const std::size_t rows =
            static_cast<std::size_t>(picture.layout.height) * (picture.layout.rowBytes() + 1);
        std::vector<std::uint8_t> data(rows + 1);
        uLongf size = data.size();
        ASSERT_EQ(uncompress(data.data(), &size, ours.data(), ours.size()), Z_OK) << picture.name;
        ASSERT_EQ(size, rows) << picture.name;
        std::vector<std::uint8_t> theirs(compressBound(size));
        uLongf theirSize = theirs.size();
        ASSERT_EQ(compress2(theirs.data(), &theirSize, data.data(), size, 6), Z_OK);
        EXPECT_LE(ours.size(), theirSize) << picture.name;
    }
}

PngLayout Rgb(std::int64_t width, std::int64_t height) {
    return {.colourType = PngColourType::Rgb, .width = width, .height = height, .palette = {}};
}

PngLayout Indexed(int bits, std::size_t colours) {
    return {.colourType = PngColourType::Palette,
            .bitDepth = bits,
            .width = 4,
            .height = 2,
            .palette = std::vector<PngColour>(colours)};
}

struct Refusal {
    std::string name;
    PngLayout layout;
    std::string expected;
};

// What cannot be made is said in words, before anything is written.
TEST(PngWriter, ALayoutThatCannotBeWrittenIsRefusedInWords) {
    PngLayout sixteenBitGrey = Rgb(2, 2);
    sixteenBitGrey.colourType = PngColourType::Grey;
    sixteenBitGrey.bitDepth = 16;
    PngLayout rgbWithPalette = Rgb(2, 2);
    rgbWithPalette.palette.resize(2);
    PngLayout greyAlpha = Rgb(2, 2);
    greyAlpha.colourType = static_cast<PngColourType>(4);
    const std::vector<Refusal> refusals = {
        {.name = "no width",
         .layout = Rgb(0, 5),
         .expected = "a PNG is 1 to 2,147,483,647 pixels wide and high, not 0 x 5"},
        {.name = "too high",
         .layout = Rgb(1, 2147483648),
         .expected = "a PNG is 1 to 2,147,483,647 pixels wide and high, not 1 x 2147483648"},
        {.name = "3 colours at 1 bit",
         .layout = Indexed(1, 3),
         .expected = "a palette of 3 colours does not fit 1 bits a pixel (1 to 2 colours)"},
        {.name = "no colours",
         .layout = Indexed(8, 0),
         .expected = "a palette of 0 colours does not fit 8 bits a pixel (1 to 256 colours)"},
        {.name = "3 bits",
         .layout = Indexed(3, 2),
         .expected = "a palette PNG has 1, 2, 4 or 8 bits a pixel, not 3"},
        {.name = "16-bit grey",
         .layout = sixteenBitGrey,
         .expected = "colour type 0 is written at 8 bits, not 16"},
        {.name = "RGB with a palette",
         .layout = rgbWithPalette,
         .expected = "only a palette PNG has a palette"},
        {.name = "grey and alpha", .layout = greyAlpha, .expected = "colour type 4 is not written"},
    };
    for (const Refusal& refusal : refusals) {
        std::size_t given = 0;
        PngWriter writer(refusal.layout, [&](std::span<const std::uint8_t> bytes) {
            given += bytes.size();
            return true;
        });
        const std::uint8_t row[16] = {};
        EXPECT_FALSE(writer.writeRows(row, 16, 1)) << refusal.name;
        EXPECT_EQ(writer.failure(), refusal.expected) << refusal.name;
        EXPECT_FALSE(writer.finish()) << refusal.name;
        EXPECT_EQ(given, 0u) << refusal.name;
    }
}

// Rows that do not fit the layout are refused in words too.
TEST(PngWriter, RowsThatDoNotFitAreRefusedInWords) {
    const auto sink = [](std::span<const std::uint8_t>) { return true; };
    const std::uint8_t indices[8] = {0, 1, 1, 0, 2, 0, 0, 1};
    PngWriter pastPalette(Indexed(1, 2), sink);
    EXPECT_TRUE(pastPalette.writeRows(indices, 4, 1));
    EXPECT_FALSE(pastPalette.writeRows(indices + 4, 4, 1));
    EXPECT_EQ(pastPalette.failure(), "palette index 2 in row 1 is past the palette's 2 colours");

    const std::uint8_t pixels[3 * 16] = {};
    PngWriter tooMany(Rgb(4, 2), sink);
    EXPECT_FALSE(tooMany.writeRows(pixels, 16, 3));
    EXPECT_EQ(tooMany.failure(), "more rows were given than the picture's 2");

    PngWriter tooFew(Rgb(4, 2), sink);
    EXPECT_TRUE(tooFew.writeRows(pixels, 16, 1));
    EXPECT_FALSE(tooFew.finish());
    EXPECT_EQ(tooFew.failure(), "only 1 of the picture's 2 rows were given");
}

// A sink that refuses ends the writing: nothing more is handed to it, and the writer leaves the
// reason to the sink's owner.
TEST(PngWriter, ASinkThatFailsEndsTheWriting) {
    for (const int refusedCall : {1, 3, 5, 40}) {
        int calls = 0;
        PngWriter writer(Rgb(1000, 700),
                         [&](std::span<const std::uint8_t>) { return ++calls < refusedCall; },
                         {.threads = 4, .partBytes = 20000});
        const std::vector<std::uint8_t> pixels = PhotoPixels(1000, 700);
        const bool written = writer.writeRows(pixels.data(), 4000, 700) && writer.finish();
        EXPECT_FALSE(written) << refusedCall;
        EXPECT_EQ(calls, refusedCall);
        EXPECT_TRUE(writer.sinkFailed());
        EXPECT_EQ(writer.failure(), "");
    }
}

// The levels trade time for size; each file holds the same pixels.
TEST(PngWriter, BestIsNoLargerThanDefaultAndDefaultNoLargerThanFast) {
    TempFolder folder;
    for (const PngPicture& picture : PngPictures()) {
        if (picture.name != "thousands of colours, RGB" && picture.name != "screenshot-like, RGB") {
            continue;
        }
        std::vector<std::vector<std::uint8_t>> files;
        for (const PngCompression compression :
             {PngCompression::Fast, PngCompression::Default, PngCompression::Best}) {
            files.push_back(WritePng(picture, {.compression = compression}, 50));
        }
        EXPECT_LE(files[2].size(), files[1].size()) << picture.name;
        EXPECT_LE(files[1].size(), files[0].size()) << picture.name;
        EXPECT_EQ(PeerVerdict("pillow", folder, {picture, picture, picture}, files), "checked 3\n");
    }
}

} // namespace
