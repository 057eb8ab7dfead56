// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "BmpFormatFiles.h"

#include "BmpImage.h"
#include "TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

// The colour of index k: distinct for every k below 2^24.
std::uint32_t ColourNumber(int k) {
    // The multiplier is odd, so multiplying loses nothing modulo 2^24 and no two indices below
    // that share a colour. Index 0 is black.
    return (static_cast<std::uint32_t>(k) * 2654435761u) & 0xFFFFFF;
}

// Which of n colours the pixel at (x, y from the top) has: runs of three, every colour used.
int IndexAt(int n, std::int32_t x, std::int32_t y) {
    // A row has 33 runs, x / 3 going from 0 to 32, and the next row goes on from there. That makes
    // 33 * 61 = 2013 runs, enough for 2000 colours. Above that each pixel takes the next index,
    // and the 5917 pixels cover the 5000 colours used here.
    return n > 2000 ? (y * kSourceWidth + x) % n : (y * 33 + x / 3) % n;
}

std::uint8_t AlphaAt(std::int32_t x, std::int32_t y) {
    const std::int32_t i = y * kSourceWidth + x;
    // The first test wins where both hold: pixel 3 gets 0, pixel 5 gets 128 and pixel 38, which
    // fits both, gets 0.
    return i % 7 == 3 ? 0 : i % 11 == 5 ? 128 : 255;
}

std::string Quote(const std::string& argument) {
    std::string quoted = "'";
    for (const char c : argument) {
        // Inside single quotes the shell takes everything literally but the quote itself, so that
        // one closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

SourcePicture TrueColour(int colours, bool alpha) {
    SourcePicture picture;
    picture.name = "rgb" + std::to_string(colours) + (alpha ? "-alpha" : "");
    picture.colours = colours;
    picture.alpha = alpha;
    // Differs with the number of colours and from the vertical value, so exchanged axes or a
    // constant written in its place can be told apart.
    picture.xPelsPerMeter = 3780 + colours;
    picture.yPelsPerMeter = 2835;
    BmpLayout layout;
    layout.width = kSourceWidth;
    layout.height = kSourceHeight;
    layout.bitCount = alpha ? 32 : 24;
    layout.xPelsPerMeter = picture.xPelsPerMeter;
    layout.yPelsPerMeter = picture.yPelsPerMeter;
    if (alpha) {
        layout.compression = kCompressionBitFields;
        layout.infoSize = 124;
        layout.masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
    }
    std::vector<Bytes> rows;
    // The height is positive, so the bottom row is stored first.
    for (std::int32_t y = kSourceHeight - 1; y >= 0; --y) {
        Bytes row;
        for (std::int32_t x = 0; x < kSourceWidth; ++x) {
            const std::uint32_t c = ColourNumber(IndexAt(colours, x, y));
            // Stored as blue, green, red; the alpha byte that follows is the highest of the
            // little-endian pixel, where the mask 0xFF000000 looks for it.
            row.insert(row.end(), {static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(c >> 8),
                                   static_cast<std::uint8_t>(c >> 16)});
            if (alpha) {
                row.push_back(AlphaAt(x, y));
            }
        }
        rows.push_back(row);
    }
    layout.pixels = PaddedRows(rows);
    picture.file = BuildBmp(layout);
    // The expected pixels come from the same functions as the file but from the top row down,
    // without reading the file back.
    for (std::int32_t y = 0; y < kSourceHeight; ++y) {
        for (std::int32_t x = 0; x < kSourceWidth; ++x) {
            const std::uint32_t a = alpha ? AlphaAt(x, y) : 255;
            picture.rgba.push_back(a << 24 | ColourNumber(IndexAt(colours, x, y)));
        }
    }
    return picture;
}

// A palette file of bits a pixel: the colours in the table in an order of their own, then up to
// three unused entries; rows from the top when topDown.
SourcePicture Indexed(int colours, std::uint16_t bits, bool topDown) {
    // colours must not exceed 2^bits, or an index would not fit its pixel.
    SourcePicture picture;
    picture.name = "palette" + std::to_string(colours) + "-" + std::to_string(bits) + "bit" +
                   (topDown ? "-topdown" : "");
    picture.colours = colours;
    picture.xPelsPerMeter = 11811;
    picture.yPelsPerMeter = 5905 + bits;
    // The way back from a colour's number to its place in the table, needed when the pixels are
    // packed.
    std::vector<int> entryOf(static_cast<std::size_t>(colours));
    for (int i = 0; i < colours; ++i) {
        // Steps of 7 reach every colour once as long as colours is no multiple of 7, which holds
        // for 2, 16 and 200. With 16, entry 0 holds colour 3 and entry 1 colour 10.
        const int k = (i * 7 + 3) % colours;
        entryOf[static_cast<std::size_t>(k)] = i;
        picture.table.push_back(ColourNumber(k));
    }
    // 200 colours at 8 bits get three more, 203 in all; 2 at 1 bit and 16 at 4 bits fill their
    // tables and get none.
    for (int extra = 0; extra < 3 && picture.table.size() < (std::size_t{1} << bits); ++extra) {
        picture.table.push_back(0x010203u * static_cast<std::uint32_t>(extra + 1));
    }
    BmpLayout layout;
    layout.width = kSourceWidth;
    layout.height = topDown ? -kSourceHeight : kSourceHeight;
    layout.bitCount = bits;
    layout.palette = picture.table;
    layout.clrUsed = static_cast<std::uint32_t>(picture.table.size());
    layout.xPelsPerMeter = picture.xPelsPerMeter;
    layout.yPelsPerMeter = picture.yPelsPerMeter;
    std::vector<Bytes> rows;
    for (std::int32_t r = 0; r < kSourceHeight; ++r) {
        // r counts rows as they are stored and y from the top: in a bottom-up file r = 0 is y =
        // 60.
        const std::int32_t y = topDown ? r : kSourceHeight - 1 - r;
        Bytes row((static_cast<std::size_t>(kSourceWidth) * bits + 7) / 8);
        for (std::int32_t x = 0; x < kSourceWidth; ++x) {
            const int index = entryOf[static_cast<std::size_t>(IndexAt(colours, x, y))];
            // The leftmost pixel goes into the high bits: at 4 bits an even x shifts by 4 and an
            // odd one by 0.
            const int shift = 8 - bits - (x * bits) % 8;
            row[static_cast<std::size_t>(x * bits / 8)] |=
                static_cast<std::uint8_t>(index << shift);
        }
        rows.push_back(row);
    }
    layout.pixels = PaddedRows(rows);
    picture.file = BuildBmp(layout);
    for (std::int32_t y = 0; y < kSourceHeight; ++y) {
        for (std::int32_t x = 0; x < kSourceWidth; ++x) {
            picture.rgba.push_back(0xFF000000u | ColourNumber(IndexAt(colours, x, y)));
        }
    }
    return picture;
}

} // namespace

std::vector<SourcePicture> SourcePictures() {
    std::vector<SourcePicture> pictures;
    // The counts fall on both sides of the palette sizes: 200 fits 8 bits but not 4, and 5000 fits
    // no palette.
    for (const int colours : {2, 16, 200, 5000}) {
        pictures.push_back(TrueColour(colours, false));
        pictures.push_back(TrueColour(colours, true));
    }
    pictures.push_back(Indexed(2, 1, false));
    pictures.push_back(Indexed(16, 4, false));
    pictures.push_back(Indexed(200, 8, true));
    return pictures;
}

std::vector<std::uint32_t> TavrioReading(const fs::path& bmp) {
    const BmpImage image = BmpImage::loadFromFile(bmp);
    if (!image.hasImage()) {
        return {};
    }
    std::vector<std::uint32_t> pixels;
    // BmpImage counts rows from the bottom, so the loop runs downwards to give the top row first.
    for (std::int32_t y = image.height() - 1; y >= 0; --y) {
        for (std::int32_t x = 0; x < image.width(); ++x) {
            const std::uint8_t* p = image.pixelAddress(x, y);
            // The fourth byte means nothing without alpha, so it is replaced by 255.
            const std::uint32_t a = image.hasAlpha() ? p[3] : 255;
            pixels.push_back(a << 24 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0]);
        }
    }
    return pixels;
}

Bytes RgbaBytes(const std::vector<std::uint32_t>& pixels) {
    Bytes bytes;
    for (const std::uint32_t p : pixels) {
        // Taken out by shifts, so the order does not depend on the machine: 0x80112233 gives 11,
        // 22, 33, 80.
        bytes.insert(bytes.end(),
                     {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                      static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)});
    }
    return bytes;
}

int RunTavrio(const fs::path& folder, const std::vector<std::string>& arguments, std::string* err) {
    // If cd fails, && keeps the program from running in the wrong folder, and the status is not 0.
    std::string command = "cd " + Quote(folder.string()) + " && " + Quote(TAVRIO_CLI_PATH);
    for (const std::string& argument : arguments) {
        command += ' ';
        command += Quote(argument);
    }
    // The shell opens this path after its cd and ReadFile opens it from the test's own directory,
    // so folder must be absolute for both to mean the same file.
    const fs::path errFile = folder / ".err";
    command += " 2>";
    command += Quote(errFile.string());
    const int raw = std::system(command.c_str());
    if (err != nullptr) {
        const Bytes text = ReadFile(errFile);
        *err = std::string(text.begin(), text.end());
    }
    // Removed after it was read, so the folder keeps only pictures.
    fs::remove(errFile);
    // system gives a wait status, not an exit code. -1 stands for a shell that did not exit
    // normally and cannot be mistaken for a status, which is 0 to 255.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

std::vector<WrittenFile> EveryFormatOfEverySource(const fs::path& folder,
                                                  const std::vector<SourcePicture>& sources) {
    std::vector<WrittenFile> written;
    for (const SourcePicture& source : sources) {
        const fs::path in = folder / (source.name + ".bmp");
        // The stream is a temporary, closed at the end of this statement, so the whole file is on
        // disk before the program reads it.
        std::ofstream(in, std::ios::binary)
            .write(reinterpret_cast<const char*>(source.file.data()),
                   static_cast<std::streamsize>(source.file.size()));
        for (const BmpFormat format : kBmpFormats) {
            const std::string name = source.name + "-" + std::string(BmpFormatName(format));
            std::vector<std::string> arguments = {"convert", in.string(), name + ".bmp",
                                                  "--bmp-format",
                                                  std::string(BmpFormatName(format))};
            const int capacity = PaletteCapacity(format);
            // A capacity of 0 marks a format without a palette, which never needs the option. The
            // colours in use are compared, not the table, whose unused entries do not count.
            if (capacity > 0 && source.colours > capacity) {
                arguments.push_back("--quantize");
            }
            // Points into sources itself, so the vector must not be changed or moved from while
            // the results are in use.
            WrittenFile file{.name = name,
                             .path = folder / (name + ".bmp"),
                             .source = &source,
                             .format = format,
                             .quantized = capacity > 0 && source.colours > capacity,
                             .status = -1,
                             .err = {},
                             .expected = {},
                             .tolerance = BitsPerPixel(format) == 16 ? 4 : 0};
            file.status = RunTavrio(folder, arguments, &file.err);
            // Read after the run, which makes the file. It is empty when the file is refused, so
            // check status before using it as an index.
            file.expected = TavrioReading(file.path);
            written.push_back(std::move(file));
        }
    }
    return written;
}
