// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "PngPictures.h"

#include <algorithm>
#include <random>

namespace {

// Noise carries the gradients past both ends; a plain cast would turn -12 into 244, a bright speck
// in a dark area.
std::uint8_t Clamp(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

// The pixels take 4 bytes each for every type passed here, grey included, as inputRowBytes counts
// them.
PngPicture TrueColour(std::string name, PngColourType type, std::int32_t width, std::int32_t height,
                      std::vector<std::uint8_t> pixels, unsigned peers = kEveryPeer) {
    return {.name = std::move(name),
            .layout = {.colourType = type, .width = width, .height = height, .palette = {}},
            .rows = std::move(pixels),
            .peers = peers};
}

// A palette of count colours spread over the cube, the entries from firstTransparent on clear
// (the first) or translucent.
std::vector<PngColour> Palette(int count, int firstTransparent) {
    std::vector<PngColour> colours;
    for (int i = 0; i < count; ++i) {
        // The casts wrap at 256, which spreads the colours: entry 3 has red 291 - 256 = 35 and
        // green 255 - 93 = 162. Alpha climbs from 0 in steps of 40 from firstTransparent on; when
        // that equals count, every entry is opaque.
        colours.push_back({.red = static_cast<std::uint8_t>(i * 97),
                           .green = static_cast<std::uint8_t>(255 - i * 31),
                           .blue = static_cast<std::uint8_t>(i * 13 + 7),
                           .alpha = static_cast<std::uint8_t>(
                               i >= firstTransparent ? (i - firstTransparent) * 40 : 255)});
    }
    return colours;
}

// An index takes a whole byte here whatever bits says. colours must fit the depth, at most 2 for 1
// bit and 16 for 4 bits.
PngPicture Indexed(std::string name, int bits, int colours, int firstTransparent,
                   std::int32_t width, std::int32_t height) {
    std::vector<std::uint8_t> indices(static_cast<std::size_t>(width) * height);
    // Seeded from the case itself, so its indices are the same on every run; 3 colours at 8 bits
    // use seed 8003.
    std::mt19937 random(static_cast<unsigned>(bits * 1000 + colours));
    for (std::size_t i = 0; i < indices.size(); ++i) {
        // Runs and noise, so that every entry is used and rows differ.
        indices[i] = static_cast<std::uint8_t>(i % 7 < 3 ? (i / 5) % colours : random() % colours);
    }
    return {.name = std::move(name),
            .layout = {.colourType = PngColourType::Palette,
                       .bitDepth = bits,
                       .width = width,
                       .height = height,
                       .palette = Palette(colours, firstTransparent)},
            .rows = std::move(indices),
            .peers = kEveryPeer};
}

std::vector<std::uint8_t> GreyPixels(std::int32_t width, std::int32_t height) {
    std::vector<std::uint8_t> pixels = PhotoPixels(width, height);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // Red is copied over blue and green, so the three agree whichever one a reader or writer
        // takes as the grey.
        pixels[i] = pixels[i + 1] = pixels[i + 2];
        pixels[i + 3] = 0;
    }
    return pixels;
}

// The colours stay those of PhotoPixels; only alpha changes. At width 257 it is 255 for x below
// 64, 0 up to 127, then x + 3 * y modulo 256: 500 becomes 244 at x = 200, y = 100.
std::vector<std::uint8_t> AlphaPixels(std::int32_t width, std::int32_t height) {
    std::vector<std::uint8_t> pixels = PhotoPixels(width, height);
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            // Opaque, clear and everything between.
            pixels[4 * (static_cast<std::size_t>(width) * y + x) + 3] =
                static_cast<std::uint8_t>(x < width / 4   ? 255
                                          : x < width / 2 ? 0
                                                          : x + 3 * y);
        }
    }
    return pixels;
}

// Bytes that deflate cannot shrink, which it stores as they are.
std::vector<std::uint8_t> NoisePixels(std::int32_t width, std::int32_t height) {
    std::vector<std::uint8_t> pixels(4 * static_cast<std::size_t>(width) * height);
    // A fixed seed keeps the noise, and so the file, the same on every run.
    std::mt19937 random(11);
    for (std::uint8_t& byte : pixels) {
        byte = static_cast<std::uint8_t>(random());
    }
    return pixels;
}

} // namespace

std::vector<std::uint8_t> PhotoPixels(std::int32_t width, std::int32_t height) {
    std::vector<std::uint8_t> pixels(4 * static_cast<std::size_t>(width) * height);
    // Fixed, so two calls of one size give the same picture.
    std::mt19937 random(7);
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            std::uint8_t* p = &pixels[4 * (static_cast<std::size_t>(width) * y + x)];
            // From -12 to 12; drawn for every pixel, it makes neighbours differ so that the
            // colours run into thousands in a large picture.
            const int noise = static_cast<int>(random() % 25) - 12;
            // The product is taken in 64 bits, as 255 * x leaves 32 bits once x passes 8,421,504.
            p[0] = Clamp(static_cast<int>(255LL * x / width) + noise);
            p[1] = Clamp(static_cast<int>(255LL * y / height));
            // The blue channel's noise divided by 3, so -4 to 4; green above has none and stays a
            // smooth ramp.
            p[2] = Clamp(static_cast<int>(255LL * (x + y) / (width + height)) + noise / 3);
            p[3] = 0;
        }
    }
    return pixels;
}

// Nothing here is random: the pattern follows from x and y alone.
std::vector<std::uint8_t> ScreenPixels(std::int32_t width, std::int32_t height) {
    std::vector<std::uint8_t> pixels(4 * static_cast<std::size_t>(width) * height);
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            std::uint8_t* p = &pixels[4 * (static_cast<std::size_t>(width) * y + x)];
            const bool bar = y % 200 < 20;
            // Text fills 10 of every 16 rows, in strokes cut from blocks 3 pixels wide and shifted
            // by 7 blocks a line; the last test punches holes. At x = 1, y = 33 the sum is 14, 14
            // % 11 = 3 and 33 % 5 = 3, so the pixel is text.
            const bool text = y % 16 < 10 && (x / 3 + y / 16 * 7) % 11 < 6 && (x * y) % 5 != 0;
            const std::uint8_t grey = bar ? 60 : text ? 30 : 238;
            // A bar wins over text, and its blue of 160 against 60 keeps the picture from being
            // all grey.
            p[0] = bar ? 160 : grey;
            p[1] = grey;
            p[2] = grey;
            p[3] = 0;
        }
    }
    return pixels;
}

// Rows in memory, not in the PNG: a palette row is one byte a pixel even at 1 bit, any other 4
// bytes even for grey.
std::size_t PngPicture::inputRowBytes() const {
    const auto width = static_cast<std::size_t>(layout.width);
    return layout.colourType == PngColourType::Palette ? width : 4 * width;
}

// Worked out from the input alone, without the writer, so that it can check what the writer made.
// Each palette index must lie inside the palette.
std::vector<std::uint8_t> PngPicture::expectedRgba() const {
    const std::size_t pixels = static_cast<std::size_t>(layout.width * layout.height);
    std::vector<std::uint8_t> rgba(4 * pixels);
    for (std::size_t i = 0; i < pixels; ++i) {
        std::uint8_t* out = &rgba[4 * i];
        if (layout.colourType == PngColourType::Palette) {
            const PngColour& colour = layout.palette[rows[i]];
            out[0] = colour.red;
            out[1] = colour.green;
            out[2] = colour.blue;
            out[3] = colour.alpha;
            continue;
        }
        // Input is blue first and output red first: 10, 20, 30, 0 as RGB becomes 30, 20, 10, 255.
        // The fourth byte counts only for RGBA; elsewhere the pixel is opaque whatever it holds.
        const std::uint8_t* in = &rows[4 * i];
        const bool grey = layout.colourType == PngColourType::Grey;
        out[0] = in[2];
        out[1] = grey ? in[2] : in[1];
        out[2] = grey ? in[2] : in[0];
        out[3] = layout.colourType == PngColourType::Rgba ? in[3] : 255;
    }
    return rgba;
}

std::vector<PngPicture> PngPictures() {
    // For sides of 100,000 pixels, above ImageMagick's limit but within that of the others; the
    // mask 15 becomes 13.
    constexpr unsigned kNotMagick = kEveryPeer & ~kMagick;
    constexpr unsigned kPillowOnly = kPillow;
    std::vector<PngPicture> pictures = {
        Indexed("2 colours, 1 bit", 1, 2, 2, 37, 13),
        Indexed("4 colours, 2 bits, tRNS", 2, 4, 3, 33, 9),
        Indexed("16 colours, 4 bits, tRNS", 4, 16, 10, 101, 17),
        Indexed("200 colours, 8 bits, tRNS", 8, 200, 190, 640, 480),
        Indexed("3 colours at 8 bits", 8, 3, 3, 50, 40),
        Indexed("1 x 1 palette", 1, 1, 1, 1, 1),
        TrueColour("thousands of colours, RGB", PngColourType::Rgb, 1000, 700,
                   PhotoPixels(1000, 700)),
        TrueColour("screenshot-like, RGB", PngColourType::Rgb, 1200, 500, ScreenPixels(1200, 500)),
        TrueColour("grey", PngColourType::Grey, 300, 200, GreyPixels(300, 200)),
        TrueColour("alpha, RGBA", PngColourType::Rgba, 257, 129, AlphaPixels(257, 129)),
        TrueColour("noise, RGBA", PngColourType::Rgba, 200, 150, NoisePixels(200, 150)),
        TrueColour("1 x 1 RGB", PngColourType::Rgb, 1, 1, {10, 20, 30, 0}),
        TrueColour("1 x 1 RGBA", PngColourType::Rgba, 1, 1, {10, 20, 30, 40}),
        TrueColour("1 x 100000", PngColourType::Rgb, 1, 100000, PhotoPixels(1, 100000), kNotMagick),
        TrueColour("100000 x 1", PngColourType::Rgb, 100000, 1, PhotoPixels(100000, 1), kNotMagick),
        TrueColour("1000001 x 1", PngColourType::Rgb, 1000001, 1, PhotoPixels(1000001, 1),
                   kPillowOnly),
    };
    return pictures;
}

// rowsAtATime must be above zero, or the loop would not advance. It need not divide the height.
std::vector<std::uint8_t> WritePng(const PngPicture& picture, const PngWriteSettings& settings,
                                   std::int64_t rowsAtATime, std::string* failure) {
    std::vector<std::uint8_t> file;
    PngWriter writer(
        picture.layout,
        [&](std::span<const std::uint8_t> bytes) {
            // The bytes are gathered in file, which is declared before the writer and so outlives
            // it.
            file.insert(file.end(), bytes.begin(), bytes.end());
            return true;
        },
        settings);
    const std::size_t rowBytes = picture.inputRowBytes();
    bool written = true;
    for (std::int64_t y = 0; written && y < picture.layout.height; y += rowsAtATime) {
        // The last batch is cut to the rows left: 100,000 rows taken 64 at a time end with one of
        // 32.
        const std::int64_t count = std::min(rowsAtATime, picture.layout.height - y);
        written = writer.writeRows(picture.rows.data() + y * rowBytes,
                                   static_cast<std::ptrdiff_t>(rowBytes), count);
    }
    // finish is called only when every row was taken. On failure the bytes gathered so far are
    // dropped, so a caller never gets part of a PNG.
    if (!written || !writer.finish()) {
        if (failure != nullptr) {
            *failure = writer.failure();
        }
        return {};
    }
    return file;
}
