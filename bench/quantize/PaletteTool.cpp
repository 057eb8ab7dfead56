// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// For bench/quantize/compare: a BMP in, a palette BMP (8, 4 or 1 bits, run-length encoded or
// not) or a 24- or 16-bit BMP out, through the palette and row-writing libraries alone, with the
// time of each stage on standard error.
//
//   tavrio_palette_tool IN OUT [--format 8|8-rle|4|4-rle|1|24|16|16-565] [--strength S]
//                       [--straight] [--alpha]
#include "BmpHeaders.h"
#include "BmpImage.h"
#include "ColourCensus.h"
#include "ColourQuantizer.h"
#include "LittleEndian.h"
#include "RowPacker.h"
#include "RunLengthEncoder.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Loads a BMP, converts its pixels to rows of the chosen format in memory, then builds the headers
// and writes both to the output. Formats of up to 8 bits go through QuantizePicture and are then
// packed or run-length encoded row by row; 16 and 24 bits skip the palette and pack the image's
// pixels directly. Headers() comes last because the file size depends on how many bytes the rows
// took. Progress times come from one start point that is reset before a stage. Exit status is 2
// for bad arguments and 1 for a failed load or write.
double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Format {
    int bits = 8;
    bool runLength = false;
    // Read only for 16 and 24 bits; the palette formats leave it as it was.
    PixelPacking packing = PixelPacking::Bgr24;
};

bool ParseFormat(const std::string& name, Format& f) {
    if (name == "8" || name == "8-rle" || name == "4" || name == "4-rle" || name == "1") {
        // std::stoi stops at the first character that is not a digit, so "8-rle" gives 8.
        f.bits = std::stoi(name);
        f.runLength = name.ends_with("-rle");
        return true;
    }
    if (name == "24" || name == "16" || name == "16-565") {
        f.bits = name == "24" ? 24 : 16;
        f.packing = name == "24"   ? PixelPacking::Bgr24
                    : name == "16" ? PixelPacking::Rgb555
                                   : PixelPacking::Rgb565;
        return true;
    }
    return false;
}

std::vector<std::uint8_t> Headers(const BmpImage& image, const Format& f, std::size_t pixelBytes,
                                  const std::vector<Colour>& palette) {
    // Only 5-6-5 pixels need their three 4-byte masks spelled out. The test of the bit count
    // matters because a palette format given after 16-565 leaves the packing at Rgb565.
    const std::size_t masks = f.packing == PixelPacking::Rgb565 && f.bits == 16 ? 12 : 0;
    const std::size_t table = 4 * palette.size();
    std::vector<std::uint8_t> bytes(kHeadersSize + masks + table);
    BmpFileHeader file = MakeFileHeader(static_cast<std::uint32_t>(pixelBytes));
    // MakeFileHeader assumes the pixels follow the 54 bytes of headers, so the offset and size are
    // replaced to count the masks and table. With 256 palette entries the pixels start at 54 +
    // 1024 = 1078; with 5-6-5 masks, at 54 + 12 = 66.
    file.pixelOffset = static_cast<std::uint32_t>(bytes.size());
    file.fileSize = static_cast<std::uint32_t>(bytes.size() + pixelBytes);
    BmpInfoHeader info =
        MakeInfoHeader(image.width(), image.height(), static_cast<std::uint16_t>(f.bits),
                       static_cast<std::uint32_t>(pixelBytes), 2835, 2835);
    info.compression = f.runLength ? (f.bits == 8 ? kCompressionRle8 : kCompressionRle4)
                       : masks     ? kCompressionBitFields
                                   : kCompressionRgb;
    // Stays 0 for 16 and 24 bits, whose palette is empty.
    info.coloursUsed = static_cast<std::uint32_t>(palette.size());
    WriteFileHeader(file, bytes.data());
    WriteInfoHeader(info, bytes.data() + kFileHeaderSize);
    std::uint8_t* at = bytes.data() + kHeadersSize;
    if (masks) {
        // Red, green and blue in that order: 5, 6 and 5 bits.
        StoreU32(at, 0xF800);
        StoreU32(at + 4, 0x07E0);
        StoreU32(at + 8, 0x001F);
        at += 12;
    }
    for (const Colour c : palette) {
        // The fourth byte of a palette entry is reserved in this header form, so anything a colour
        // holds there is cleared.
        StoreU32(at, c & kRgbMask);
        at += 4;
    }
    return bytes;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: %s IN OUT [--format F] [--strength S] [--straight] [--alpha]\n",
                     argv[0]);
        return 2;
    }
    Format format;
    QuantizeOptions options;
    for (int i = 3; i < argc; ++i) {
        const std::string a = argv[i];
        // ParseFormat runs inside the condition, so an unrecognised format name falls through to
        // the last branch and is reported as an unknown argument "--format".
        if (a == "--format" && i + 1 < argc && ParseFormat(argv[i + 1], format)) {
            ++i;
        } else if (a == "--strength" && i + 1 < argc) {
            options.strength = std::stoi(argv[++i]);
        } else if (a == "--straight") {
            options.serpentine = false;
        } else if (a == "--alpha") {
            options.fourth = FourthByte::Alpha;
        } else {
            std::fprintf(stderr, "unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    auto start = Clock::now();
    std::string refusal;
    const BmpImage image = BmpImage::loadFromFile(argv[1], refusal);
    if (!image.hasImage()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], refusal.c_str());
        return 1;
    }
    const std::int32_t w = image.width(), h = image.height();
    // Top row first, as the peers diffuse errors.
    const PixelRows rows{image.bits() + std::int64_t{4} * w * (h - 1), w, h,
                         -std::ptrdiff_t{4} * w};
    std::fprintf(stderr, "load %.1f ms\n", Since(start));

    std::vector<Colour> palette;
    std::vector<std::uint8_t> pixels;
    if (format.bits <= 8) {
        start = Clock::now();
        // 2, 16 or 256 colours for 1, 4 or 8 bits.
        options.colours = 1 << format.bits;
        const QuantizedPicture q = QuantizePicture(rows, options);
        std::fprintf(stderr, "quantize %.1f ms (%zu entries)\n", Since(start), q.palette.size());
        palette = q.palette;
        start = Clock::now();
        // A 1-bit picture also gets Rle4 here, but runLength is false for it and the encoder goes
        // unused.
        const RunLength kind = format.bits == 8 ? RunLength::Rle8 : RunLength::Rle4;
        RunLengthEncoder encoder(kind);
        // One buffer serves every row, sized for the longest encoded row or for the fixed packed
        // size.
        std::vector<std::uint8_t> row(
            format.runLength ? RunLengthEncoder::largestRowSize(kind, w)
                             : static_cast<std::size_t>(PackedRowSize(w, format.bits)));
        for (std::int32_t stored = 0; stored < h; ++stored) {
            const std::span<const std::uint8_t> indices(
                q.indices.data() + static_cast<std::size_t>(h - 1 - stored) * w,
                static_cast<std::size_t>(w));
            const auto n = format.runLength
                               ? encoder.encodeRow(
                                     indices, stored == h - 1 ? RowEnd::Bitmap : RowEnd::Line, row)
                               : PackIndexRow(format.bits, indices, row);
            // Encoded rows differ in length, so only the n bytes produced are appended and not the
            // whole buffer.
            pixels.insert(pixels.end(), row.begin(), row.begin() + static_cast<long>(*n));
        }
        std::fprintf(stderr, "rows %.1f ms\n", Since(start));
    } else {
        start = Clock::now();
        std::vector<std::uint8_t> row(static_cast<std::size_t>(PackedRowSize(w, format.bits)));
        for (std::int32_t stored = 0; stored < h; ++stored) {
            const auto n = PackPixelRow(format.packing, image.pixelAddress(0, stored), w, row);
            pixels.insert(pixels.end(), row.begin(), row.begin() + static_cast<long>(*n));
        }
        std::fprintf(stderr, "rows %.1f ms\n", Since(start));
    }
    const std::vector<std::uint8_t> headers = Headers(image, format, pixels.size(), palette);
    std::ofstream out(argv[2], std::ios::binary);
    out.write(reinterpret_cast<const char*>(headers.data()), static_cast<long>(headers.size()));
    out.write(reinterpret_cast<const char*>(pixels.data()), static_cast<long>(pixels.size()));
    // A failed open or write leaves the stream in a failed state and later writes do nothing, so
    // one test here covers them together.
    return out ? 0 : 1;
}
