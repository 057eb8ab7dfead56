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
    return static_cast<std::uint8_t>((x / 37 + y / 53) % 256);
}

std::uint32_t PaletteColour(std::uint32_t i) {
    return (i * 0x010203u) & 0xFFFFFFu;
}

Bytes Headers(std::int32_t side, std::uint16_t bitCount, std::uint32_t compression,
              std::uint32_t paletteEntries, std::uint32_t pixelBytes) {
    const std::uint32_t offBits = kHeadersSize + 4 * paletteEntries;
    Bytes out(offBits, 0);
    BITMAPFILEHEADER fh;
    fh.bfType = kBmpSignature;
    fh.bfSize = offBits + pixelBytes;
    fh.bfOffBits = offBits;
    WriteFileHeader(fh, out.data());
    BITMAPINFOHEADER ih;
    ih.biSize = kInfoHeaderSize;
    ih.biWidth = side;
    ih.biHeight = side;
    ih.biPlanes = 1;
    ih.biBitCount = bitCount;
    ih.biCompression = compression;
    ih.biSizeImage = pixelBytes;
    ih.biClrUsed = paletteEntries;
    WriteInfoHeader(ih, out.data() + kFileHeaderSize);
    for (std::uint32_t i = 0; i < paletteEntries; ++i) {
        StoreU32(out.data() + kHeadersSize + 4 * i, PaletteColour(i));
    }
    return out;
}

void AppendRle8Row(Bytes& out, const std::uint8_t* row, std::int32_t width) {
    std::int32_t x = 0;
    while (x < width) {
        std::int32_t run = 1;
        while (x + run < width && run < 255 && row[x + run] == row[x]) {
            ++run;
        }
        if (run >= 3) {
            out.push_back(static_cast<std::uint8_t>(run));
            out.push_back(row[x]);
            x += run;
            continue;
        }
        // Gather literals until a run of 3 begins.
        std::int32_t literal = 0;
        while (x + literal < width && literal < 255 &&
               !(x + literal + 2 < width && row[x + literal] == row[x + literal + 1] &&
                 row[x + literal] == row[x + literal + 2])) {
            ++literal;
        }
        if (literal < 3) {
            for (std::int32_t i = 0; i < literal; ++i) {
                out.push_back(1);
                out.push_back(row[x + i]);
            }
        } else {
            out.push_back(0);
            out.push_back(static_cast<std::uint8_t>(literal));
            out.insert(out.end(), row + x, row + x + literal);
            if (literal % 2 != 0) {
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
    BenchFiles files{folder / (stem + "-24bpp.bmp"), folder / (stem + "-8bpp.bmp"),
                     folder / (stem + "-rle8.bmp")};
    if (fs::exists(files.trueColour24) && fs::exists(files.indexed8) && fs::exists(files.rle8)) {
        return files;
    }
    const std::size_t stride24 = (static_cast<std::size_t>(side) * 3 + 3) / 4 * 4;
    const std::size_t stride8 = (static_cast<std::size_t>(side) + 3) / 4 * 4;
    Bytes pixels24(stride24 * side, 0), pixels8(stride8 * side, 0), rle;
    for (std::int32_t y = 0; y < side; ++y) {
        std::uint8_t* row8 = pixels8.data() + stride8 * y;
        std::uint8_t* row24 = pixels24.data() + stride24 * y;
        for (std::int32_t x = 0; x < side; ++x) {
            row8[x] = IndexAt(x, y);
            const std::uint32_t c = PaletteColour(row8[x]) ^ static_cast<std::uint32_t>(x * 3 + y);
            row24[3 * x] = static_cast<std::uint8_t>(c);
            row24[3 * x + 1] = static_cast<std::uint8_t>(c >> 8);
            row24[3 * x + 2] = static_cast<std::uint8_t>(c >> 16);
        }
        AppendRle8Row(rle, row8, side);
    }
    rle.push_back(0);
    rle.push_back(1); // end of bitmap
    WriteFile(files.trueColour24,
              Headers(side, 24, BI_RGB, 0, static_cast<std::uint32_t>(pixels24.size())), pixels24);
    WriteFile(files.indexed8,
              Headers(side, 8, BI_RGB, 256, static_cast<std::uint32_t>(pixels8.size())), pixels8);
    WriteFile(files.rle8, Headers(side, 8, BI_RLE8, 256, static_cast<std::uint32_t>(rle.size())),
              rle);
    return files;
}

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
    while (in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || in.gcount() > 0) {
    }
}
