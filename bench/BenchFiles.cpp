// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "BenchFiles.h"

#include "BmpHeaders.h"
#include "LittleEndian.h"

#include <cstdlib>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The picture as palette indices: broad bands, with a noisy strip every 500 columns so that an
// RLE8 stream holds absolute runs as well as encoded ones, as a scanned or dithered file does.
std::uint8_t IndexAt(std::int32_t x, std::int32_t y) {
    if (x % 500 < 60) {
        std::uint32_t h =
            static_cast<std::uint32_t>(x) * 2654435761u ^ static_cast<std::uint32_t>(y) * 40503u;
        return static_cast<std::uint8_t>(h >> 24);
    }
    // Bands are 37 columns wide and 53 rows high: x = 100, y = 100 gives 2 + 1 = 3. The modulo
    // starts again at index 0 after 255.
    return static_cast<std::uint8_t>((x / 37 + y / 53) % 256);
}

std::uint32_t PaletteColour(std::uint32_t i) {
    // The mask keeps the fourth byte of a palette entry zero. Of the indices up to 255 only the
    // last needs it: 0x010100FD becomes 0x0100FD.
    return (i * 0x010203u) & 0xFFFFFFu;
}

// Builds all that precedes the pixels, sized so that they start at offBits. Masks and palette are
// both stored right after the two headers, so a caller may ask for one of them, not both.
Bytes Headers(std::int32_t side, std::uint16_t bitCount, std::uint32_t compression,
              std::uint32_t paletteEntries, std::uint32_t pixelBytes) {
    const std::uint32_t masks = compression == kCompressionBitFields ? 12 : 0;
    const std::uint32_t offBits = kHeadersSize + masks + 4 * paletteEntries;
    Bytes out(offBits, 0);
    BmpFileHeader fh;
    fh.type = kBmpSignature;
    fh.fileSize = offBits + pixelBytes;
    fh.pixelOffset = offBits;
    WriteFileHeader(fh, out.data());
    BmpInfoHeader ih = MakeInfoHeader(side, side, bitCount, pixelBytes, 0, 0);
    ih.compression = compression;
    ih.coloursUsed = paletteEntries;
    WriteInfoHeader(ih, out.data() + kFileHeaderSize);
    if (masks != 0) {
        // Red in the top five bits, green in the middle six, blue in the low five, as
        // MakeBenchFiles packs its 16-bit pixels.
        StoreU32(out.data() + kHeadersSize, 0xF800);
        StoreU32(out.data() + kHeadersSize + 4, 0x07E0);
        StoreU32(out.data() + kHeadersSize + 8, 0x001F);
    }
    for (std::uint32_t i = 0; i < paletteEntries; ++i) {
        StoreU32(out.data() + kHeadersSize + 4 * i, PaletteColour(i));
    }
    return out;
}

// A row of 8- or 4-bit indices: runs of three or more of one index encoded as runs, the rest in
// absolute runs (of bytes, or of nibbles two to a byte), single pixels as runs of one.
void AppendRunLengthRow(Bytes& out, const std::uint8_t* row, std::int32_t width, int bits) {
    // A 4-bit run paints its byte's two nibbles in turn, so both must hold the index: 5 becomes
    // 0x55.
    const auto both = [bits](std::uint8_t index) {
        return static_cast<std::uint8_t>(bits == 8 ? index : index << 4 | index);
    };
    std::int32_t x = 0;
    while (x < width) {
        std::int32_t run = 1;
        // The count has one byte, so a longer run is split: 600 equal pixels become 255, 255 and
        // 90.
        while (x + run < width && run < 255 && row[x + run] == row[x]) {
            ++run;
        }
        if (run >= 3) {
            out.push_back(static_cast<std::uint8_t>(run));
            out.push_back(both(row[x]));
            x += run;
            continue;
        }
        // Gather literals until a run of 3 begins.
        const std::int32_t longest = bits == 8 ? 255 : 254;
        std::int32_t literal = 0;
        // The last one or two pixels of a row cannot start a run and are gathered too. As the run
        // at x was shorter than 3, at least one pixel is taken and x advances.
        while (x + literal < width && literal < longest &&
               !(x + literal + 2 < width && row[x + literal] == row[x + literal + 1] &&
                 row[x + literal] == row[x + literal + 2])) {
            ++literal;
        }
        // After a zero byte the values 0, 1 and 2 mean end of line, end of bitmap and a jump, so
        // an absolute run needs at least three pixels.
        if (literal < 3) {
            for (std::int32_t i = 0; i < literal; ++i) {
                out.push_back(1);
                out.push_back(static_cast<std::uint8_t>(bits == 8 ? row[x + i] : row[x + i] << 4));
            }
        } else {
            out.push_back(0);
            out.push_back(static_cast<std::uint8_t>(literal));
            std::int32_t bytes = literal;
            if (bits == 8) {
                out.insert(out.end(), row + x, row + x + literal);
            } else {
                // Five nibbles take three bytes, the last low nibble being 0; the count byte still
                // says 5.
                bytes = (literal + 1) / 2;
                for (std::int32_t i = 0; i < bytes; ++i) {
                    const std::uint8_t low = 2 * i + 1 < literal ? row[x + 2 * i + 1] : 0;
                    out.push_back(static_cast<std::uint8_t>(row[x + 2 * i] << 4 | low));
                }
            }
            // Absolute runs are padded to an even number of bytes, which the count leaves out.
            if (bytes % 2 != 0) {
                out.push_back(0);
            }
        }
        x += literal;
    }
    out.push_back(0);
    out.push_back(0); // end of line
}

void WriteFile(const fs::path& path, const Bytes& headers, const Bytes& pixels) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(headers.data()),
              static_cast<std::streamsize>(headers.size()));
    out.write(reinterpret_cast<const char*>(pixels.data()),
              static_cast<std::streamsize>(pixels.size()));
}

} // namespace

BenchFiles MakeBenchFiles(const fs::path& folder, std::int32_t side) {
    fs::create_directories(folder);
    const std::string stem = std::to_string(side) + "x" + std::to_string(side);
    // The order must match the members of BenchFiles: all are paths, so a swap would compile and
    // mislabel the files.
    BenchFiles files{folder / (stem + "-24bpp.bmp"), folder / (stem + "-8bpp.bmp"),
                     folder / (stem + "-rle8.bmp"),  folder / (stem + "-1bpp.bmp"),
                     folder / (stem + "-4bpp.bmp"),  folder / (stem + "-rle4.bmp"),
                     folder / (stem + "-565.bmp")};
    bool present = true;
    // One missing file has all seven written again. Only existence is checked, so a change to the
    // generator shows once a file is deleted.
    for (const fs::path* file : {&files.trueColour24, &files.indexed8, &files.rle8, &files.indexed1,
                                 &files.indexed4, &files.rle4, &files.fields565}) {
        present = present && fs::exists(*file);
    }
    if (present) {
        return files;
    }
    // Bytes in a row, rounded up to a multiple of four: 10 pixels of 24 bits are 240 bits, giving
    // 32 bytes.
    const auto stride = [side](std::size_t bits) {
        return (static_cast<std::size_t>(side) * bits + 31) / 32 * 4;
    };
    // The zero fill matters: the 1- and 4-bit rows are built with |=, and the row padding is not
    // written later.
    Bytes pixels24(stride(24) * side, 0), pixels8(stride(8) * side, 0),
        pixels1(stride(1) * side, 0), pixels4(stride(4) * side, 0), pixels565(stride(16) * side, 0),
        rle8, rle4;
    // One 4-bit index per byte, the form AppendRunLengthRow reads.
    std::vector<std::uint8_t> row16(side);
    for (std::int32_t y = 0; y < side; ++y) {
        std::uint8_t* row8 = pixels8.data() + stride(8) * y;
        std::uint8_t* row24 = pixels24.data() + stride(24) * y;
        std::uint8_t* row1 = pixels1.data() + stride(1) * y;
        std::uint8_t* row4 = pixels4.data() + stride(4) * y;
        std::uint8_t* row565 = pixels565.data() + stride(16) * y;
        for (std::int32_t x = 0; x < side; ++x) {
            row8[x] = IndexAt(x, y);
            row16[x] = row8[x] & 0x0F;
            // The leftmost pixel takes the highest bit: x = 9 goes to bit 6 of byte 1.
            row1[x / 8] |= static_cast<std::uint8_t>((row8[x] & 1) << (7 - x % 8));
            row4[x / 2] |= static_cast<std::uint8_t>(row16[x] << (x % 2 == 0 ? 4 : 0));
            const std::uint32_t c = PaletteColour(row8[x]) ^ static_cast<std::uint32_t>(x * 3 + y);
            row24[3 * x] = static_cast<std::uint8_t>(c);
            row24[3 * x + 1] = static_cast<std::uint8_t>(c >> 8);
            row24[3 * x + 2] = static_cast<std::uint8_t>(c >> 16);
            // Keeps the top 5, 6 and 5 bits of red, green and blue: 0xFF8040 becomes 0xFC08.
            StoreU16(row565 + 2 * x,
                     static_cast<std::uint16_t>(((c >> 19) & 31) << 11 | ((c >> 10) & 63) << 5 |
                                                ((c >> 3) & 31)));
        }
        AppendRunLengthRow(rle8, row8, side, 8);
        AppendRunLengthRow(rle4, row16.data(), side, 4);
    }
    for (Bytes* stream : {&rle8, &rle4}) {
        stream->push_back(0);
        stream->push_back(1); // end of bitmap
    }
    const auto size = [](const Bytes& pixels) { return static_cast<std::uint32_t>(pixels.size()); };
    WriteFile(files.trueColour24, Headers(side, 24, kCompressionRgb, 0, size(pixels24)), pixels24);
    WriteFile(files.indexed8, Headers(side, 8, kCompressionRgb, 256, size(pixels8)), pixels8);
    WriteFile(files.rle8, Headers(side, 8, kCompressionRle8, 256, size(rle8)), rle8);
    WriteFile(files.indexed1, Headers(side, 1, kCompressionRgb, 2, size(pixels1)), pixels1);
    WriteFile(files.indexed4, Headers(side, 4, kCompressionRgb, 16, size(pixels4)), pixels4);
    WriteFile(files.rle4, Headers(side, 4, kCompressionRle4, 16, size(rle4)), rle4);
    WriteFile(files.fields565, Headers(side, 16, kCompressionBitFields, 0, size(pixels565)),
              pixels565);
    return files;
}

// The environment is read on the first call only; a later change has no effect.
const fs::path& BenchFolder() {
    static const fs::path folder = [] {
        const char* configured = std::getenv("TAVRIO_BENCH_DIR");
        return fs::path(configured != nullptr ? configured : "build-bench/files");
    }();
    return folder;
}

const BenchFiles& LargeBenchFiles() {
    static const BenchFiles files = MakeBenchFiles(BenchFolder(), kBenchSide);
    return files;
}

void WarmPageCache(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> chunk(1 << 20);
    // The last, partial chunk makes read fail yet leaves gcount above 0; the read after it gets
    // nothing and ends the loop, as does a file that cannot be opened.
    while (in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || in.gcount() > 0) {
    }
}
