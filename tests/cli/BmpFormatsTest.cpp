// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// tavrio-cli's --bmp-format over every format and every kind of picture: the headers field by
// field, the pixels as Tavrio and the peers read them, `same` round trips (after a flip and an
// inversion too), the refusal of too many colours, and outputs that cannot be written.
#include "BmpFixtures.h"
#include "BmpFormatFiles.h"
#include "BmpHeaders.h"
#include "CliFixture.h"
#include "LittleEndian.h"
#include "TempFolder.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <set>

namespace fs = std::filesystem;

namespace {

// The headers as stored: the masks after a 40-byte header, and the colour table.
struct Headers {
    // Everything is copied out of the file's bytes, so a Headers stays valid after they are gone;
    // several tests hand HeadersOf the temporary that ReadFile returns.
    BmpFileHeader file;
    BmpInfoHeader info;
    std::vector<std::uint32_t> masks;
    std::vector<std::uint32_t> palette; // each entry's four bytes, blue first
    Bytes pixels;                       // the pixel data
};

// The info header's stated size says where masks or table begin, and pixelOffset where they end.
// The table's length therefore comes from the layout and not from coloursUsed, so the tests can
// check the two separately. The bytes must be a whole BMP, since offsets are followed as they
// stand; the tests assert exit status 0 before they read an output.
Headers HeadersOf(const Bytes& bytes) {
    Headers h;
    h.file = ReadFileHeader(bytes.data());
    h.info = ReadInfoHeader(bytes.data() + kFileHeaderSize);
    std::size_t at = kFileHeaderSize + h.info.headerSize;
    // With a 40-byte header the three masks come after it and would otherwise be taken for palette
    // entries. The 124-byte header holds them inside itself: for a picture with alpha the position
    // is already 14 + 124 = 138, where the pixels begin, and neither loop takes anything.
    if (h.info.headerSize == kInfoHeaderSize && h.info.compression == kCompressionBitFields) {
        for (int i = 0; i < 3; ++i, at += 4) {
            h.masks.push_back(LoadU32(bytes.data() + at));
        }
    }
    // In a 1-bit file with two entries the table starts at byte 54 and the pixels at 62, so the
    // loop reads at 54 and 58 and stops. A remainder of fewer than four bytes is not taken as an
    // entry.
    for (; at + 4 <= h.file.pixelOffset; at += 4) {
        h.palette.push_back(LoadU32(bytes.data() + at));
    }
    // Runs to the end of the file, so row padding and run-length codes are part of what the tests
    // compare.
    h.pixels.assign(bytes.begin() + h.file.pixelOffset, bytes.end());
    return h;
}

// The colours of a picture, without alpha.
std::set<std::uint32_t> ColoursOf(const std::vector<std::uint32_t>& rgba) {
    std::set<std::uint32_t> colours;
    for (const std::uint32_t p : rgba) {
        // Clearing the top byte merges pixels that differ in alpha alone, and leaves values that
        // compare directly with palette entries whose fourth byte is zero.
        colours.insert(p & 0xFFFFFF);
    }
    return colours;
}

// The palette a named format must write when the colours fit: the source table's entries that
// are used, in its order, else the colours in ascending order.
std::vector<std::uint32_t> ExpectedPalette(const SourcePicture& source) {
    const std::set<std::uint32_t> colours = ColoursOf(source.rgba);
    if (source.table.empty()) {
        // A std::set is walked in ascending order, and red is the highest byte here: 0x0000FF
        // comes before 0x00FF00, and that before 0xFF0000.
        return {colours.begin(), colours.end()};
    }
    // Walking the table instead of the set keeps the table's order and drops what no pixel uses:
    // red, green, blue with no green pixel gives red, blue. A used colour that stands in the table
    // twice is kept twice.
    std::vector<std::uint32_t> used;
    for (const std::uint32_t entry : source.table) {
        if (colours.contains(entry)) {
            used.push_back(entry);
        }
    }
    return used;
}

// What a 5- or 6-bit channel reads back as in Tavrio: the nearest level, widened.
std::uint32_t SixteenBits(std::uint32_t pixel, bool green6) {
    // Alpha passes through untouched; the three channels are worked out one by one and put back at
    // their own shift.
    std::uint32_t out = pixel & 0xFF000000;
    for (const int shift : {0, 8, 16}) {
        const int levels = green6 && shift == 8 ? 63 : 31;
        const int v = static_cast<int>((pixel >> shift) & 255);
        // Both divisions round to the nearest by adding half the divisor first. A value of 100 in
        // 5 bits gives level (3100 + 127) / 255 = 12, which widens to (3060 + 15) / 31 = 99; in 6
        // bits it gives level 25 and reads back as 101. The ends 0 and 255 come back unchanged.
        const int level = (v * levels + 127) / 255;
        out |= static_cast<std::uint32_t>((level * 255 + levels / 2) / levels) << shift;
    }
    return out;
}

// The written files are costly to make, one run of tavrio-cli for each, so they are made once for
// the suite and shared through static pointers. The tests must leave them as they are: outputs go
// to the same folder under longer or other names, which keeps the tests independent of their
// order.
class BmpFormats : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The order matters: the sources are needed to write the files, and the folder must exist
        // before either is written to it.
        s_folder = new TempFolder;
        s_sources = new std::vector<SourcePicture>(SourcePictures());
        s_written =
            new std::vector<WrittenFile>(EveryFormatOfEverySource(s_folder->path(), *s_sources));
    }
    static void TearDownTestSuite() {
        // Deleted in the reverse order of creation, so the lists go before the folder that holds
        // the files they name.
        delete s_written;
        delete s_sources;
        delete s_folder;
    }

    static TempFolder* s_folder;
    static std::vector<SourcePicture>* s_sources;
    static std::vector<WrittenFile>* s_written;
};

TempFolder* BmpFormats::s_folder = nullptr;
std::vector<SourcePicture>* BmpFormats::s_sources = nullptr;
std::vector<WrittenFile>* BmpFormats::s_written = nullptr;

TEST_F(BmpFormats, EachFileHasTheHeadersOfItsFormatAndThePixelsOfThePicture) {
    // A table that came out short would let the loop below pass while testing less than it claims,
    // so the count is settled first.
    ASSERT_EQ(s_written->size(), s_sources->size() * kBmpFormats.size());
    for (const WrittenFile& w : *s_written) {
        SCOPED_TRACE(w.name);
        const SourcePicture& source = *w.source;
        const BmpFormat format = w.format;
        const int bits = BitsPerPixel(format);
        const int capacity = PaletteCapacity(format);
        ASSERT_EQ(w.status, 0) << w.err;
        const std::string alphaDropped = "tavrio-cli: " + w.name + ".bmp: transparency dropped (" +
                                         std::string(BmpFormatPhrase(format)) + " has none)\n";
        // One line is expected on standard error when a source with alpha goes to a format other
        // than 32 bits, and silence in the other cases, which also rules out stray warnings.
        EXPECT_EQ(w.err, source.alpha && bits != 32 ? alphaDropped : "");
        const Bytes file = ReadFile(w.path);
        const Headers h = HeadersOf(file);
        const bool keepsAlpha = source.alpha && bits == 32;
        // A reduced palette cannot be foretold, so the file's own is taken. For those files the
        // entry count, the capacity and the distance measured at the end of the loop do the
        // testing. Where the colours fit, the entries and their order are fixed by
        // ExpectedPalette.
        const std::vector<std::uint32_t> palette = w.quantized    ? h.palette
                                                   : capacity > 0 ? ExpectedPalette(source)
                                                                  : std::vector<std::uint32_t>{};
        // Alpha needs a mask of its own, which the 124-byte header has room for; without alpha the
        // 40-byte header is enough.
        const std::uint32_t infoSize = keepsAlpha ? 124 : 40;
        // Three masks of four bytes each, stored between the 40-byte header and the pixels. The
        // other 16-bit format is expected to store none.
        const std::uint32_t masks = format == BmpFormat::Bits16Rgb565 ? 12 : 0;
        // For 5-6-5 this is 14 + 40 + 12 = 66, for 32 bits with alpha 14 + 124 = 138, and for 256
        // palette entries 14 + 40 + 1024 = 1078.
        const std::uint32_t offBits = 14 + infoSize + masks + 4 * palette.size();
        EXPECT_EQ(h.file.type, kBmpSignature);
        EXPECT_EQ(h.file.fileSize, file.size());
        // The two fields are joined by OR, so the result is zero when both are.
        EXPECT_EQ(h.file.reserved1 | h.file.reserved2, 0);
        EXPECT_EQ(h.file.pixelOffset, offBits);
        EXPECT_EQ(h.info.headerSize, infoSize);
        EXPECT_EQ(h.info.width, kSourceWidth);
        EXPECT_EQ(h.info.height, kSourceHeight); // from the bottom, whatever the source's order
        EXPECT_EQ(h.info.planes, 1);
        EXPECT_EQ(h.info.bitCount, bits);
        EXPECT_EQ(h.info.compression, keepsAlpha ? kCompressionBitFields : CompressionOf(format));
        // Everything after the pixel offset has to be counted as picture data, which leaves no
        // room for trailing bytes.
        EXPECT_EQ(h.info.imageSize, file.size() - offBits);
        if (!IsRunLength(format)) {
            // Rows are padded to a multiple of four bytes. Five pixels of 24 bits are 120 bits:
            // (120 + 31) / 32 = 4 words, so 16 bytes with one of padding. A run-length stream has
            // no such fixed size and is held to the file's length alone.
            EXPECT_EQ(h.info.imageSize, (kSourceWidth * bits + 31) / 32 * 4 * kSourceHeight);
        }
        EXPECT_EQ(h.info.xPixelsPerMetre, source.xPelsPerMeter);
        EXPECT_EQ(h.info.yPixelsPerMetre, source.yPelsPerMeter);
        EXPECT_EQ(h.info.coloursUsed, palette.size());
        EXPECT_EQ(h.info.coloursImportant, 0u);
        if (format == BmpFormat::Bits16Rgb565) {
            EXPECT_EQ(h.masks, (std::vector<std::uint32_t>{0xF800, 0x07E0, 0x001F}));
        }
        EXPECT_EQ(h.palette, palette);
        // Capacity is 0 for the formats without a palette, so for them this asks for an empty
        // table.
        EXPECT_LE(palette.size(), static_cast<std::size_t>(capacity));

        std::vector<std::uint32_t> expected = source.rgba;
        // The expectation is built from the source alone, in the order the writer loses
        // information: first alpha, for which an opaque 255 stands in, then the low bits of the
        // channels at 16 bits.
        for (std::uint32_t& p : expected) {
            p = keepsAlpha ? p : (p | 0xFF000000);
            if (bits == 16) {
                p = SixteenBits(p, format == BmpFormat::Bits16Rgb565);
            }
        }
        // Stops here on a difference in size, because the loop below uses one index for both
        // lists.
        ASSERT_EQ(w.expected.size(), expected.size());
        if (!w.quantized) {
            EXPECT_EQ(w.expected, expected);
            continue;
        }
        // Every pixel one of the entries, and as close as thousands of colours in 2, 16 or 256
        // can be.
        const std::set<std::uint32_t> entries(palette.begin(), palette.end());
        double squares = 0;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // A pixel outside the table would mean that the indices and the palette written do not
            // belong together.
            ASSERT_TRUE(entries.contains(w.expected[i] & 0xFFFFFF)) << "pixel " << i;
            for (const int shift : {0, 8, 16}) {
                const int d = static_cast<int>((w.expected[i] >> shift) & 255) -
                              static_cast<int>((expected[i] >> shift) & 255);
                squares += d * d;
            }
        }
        // The root of the mean squared difference over all channels: were each channel of each
        // pixel off by 10, the sum would be 300 for a pixel, the mean 100 and the result 10. The
        // bound widens as the palette shrinks.
        EXPECT_LT(std::sqrt(squares / (3.0 * static_cast<double>(expected.size()))),
                  capacity == 2    ? 140
                  : capacity == 16 ? 75
                                   : 35);
    }
}

// Pillow, ImageMagick and gdk-pixbuf read each file as Tavrio does (Qt in a test of its own).
TEST_F(BmpFormats, EachFileReadsBackAlikeInThePeers) {
    for (const char* peer : {"pillow", "magick", "pixbuf"}) {
        const fs::path list = s_folder->path() / (std::string(peer) + ".list");
        std::ofstream out(list);
        std::size_t listed = 0;
        for (const WrittenFile& w : *s_written) {
            // A file without a reading has nothing to compare with. It is left out of the list
            // here and then caught by the count asserted below.
            if (w.expected.empty()) {
                continue;
            }
            const fs::path expected = w.path.string() + ".rgba";
            const Bytes rgba = RgbaBytes(w.expected);
            // The stream is a temporary, flushed and closed at the end of this statement, so the
            // pixels are on disk before the peer script opens them.
            std::ofstream(expected, std::ios::binary)
                .write(reinterpret_cast<const char*>(rgba.data()),
                       static_cast<std::streamsize>(rgba.size()));
            out << w.name << '\t' << w.path.string() << '\t' << expected.string() << '\t'
                << kSourceWidth << '\t' << kSourceHeight << '\t' << w.tolerance << '\n';
            ++listed;
        }
        // Closing flushes the list; the script started below would otherwise find it cut short.
        out.close();
        ASSERT_EQ(listed, s_written->size());
        // Standard error is joined to standard output, so a Python traceback or a decoder's
        // complaint lands in the verdict and is shown when the comparison fails.
        const std::string command = "/usr/bin/python3 '" TAVRIO_BMP_PEERS "' '" TAVRIO_PEER_DECODERS
                                    "' " +
                                    std::string(peer) + " '" + list.string() + "' 2>&1";
        std::string verdict;
        // If the pipe cannot be opened the verdict stays empty, and the comparison below fails.
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[4096];
            for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
                verdict.append(buffer, n);
            }
            pclose(pipe);
        }
        // The whole output must be this one line. The number in it shows that the script went
        // through the entire list, and any further text from it counts as a failure.
        EXPECT_EQ(verdict, "checked " + std::to_string(listed) + "\n") << peer;
    }
}

// Every file the table made, and every source, written again with `same` and no edit: the same
// bits, compression, row order, masks, palette (entries and biClrUsed) and pixel data.
TEST_F(BmpFormats, SameWritesEachFileBackInItsOwnFormat) {
    std::vector<fs::path> files;
    for (const SourcePicture& source : *s_sources) {
        files.push_back(s_folder->path() / (source.name + ".bmp"));
    }
    for (const WrittenFile& w : *s_written) {
        files.push_back(w.path);
    }
    for (const fs::path& in : files) {
        SCOPED_TRACE(in.filename().string());
        // Appending to the full name keeps the input intact and gives each one an output of its
        // own.
        const fs::path out = in.string() + ".same.bmp";
        std::string err;
        ASSERT_EQ(RunTavrio(s_folder->path(),
                            {"convert", in.string(), out.string(), "--bmp-format", "same"}, &err),
                  0)
            << err;
        EXPECT_EQ(err, "");
        const Headers a = HeadersOf(ReadFile(in));
        const Headers b = HeadersOf(ReadFile(out));
        EXPECT_EQ(b.info.bitCount, a.info.bitCount);
        EXPECT_EQ(b.info.compression, a.info.compression);
        // The sign is compared along with the size, and it is the sign that tells rows stored from
        // the top from rows stored from the bottom.
        EXPECT_EQ(b.info.height, a.info.height);
        EXPECT_EQ(b.info.xPixelsPerMetre, a.info.xPixelsPerMetre);
        EXPECT_EQ(b.info.yPixelsPerMetre, a.info.yPixelsPerMetre);
        // Compared beside the palette because a BMP may state 0 here and still carry a full table;
        // entries alone would not show that the field had changed.
        EXPECT_EQ(b.info.coloursUsed, a.info.coloursUsed);
        EXPECT_EQ(b.masks, a.masks);
        EXPECT_EQ(b.palette, a.palette);
        EXPECT_EQ(b.pixels, a.pixels);
        // Equal stored bytes could still be read under different headers, so the decoded pictures
        // are compared as well.
        EXPECT_EQ(TavrioReading(out), TavrioReading(in));
    }
}

// A palette file flipped (or turned half way round) and written with `same` keeps its table
// entry for entry; inverted, its table is inverted in place and not one index changes.
TEST_F(BmpFormats, SameKeepsThePaletteThroughAFlipAndInvertsItInPlace) {
    int checked = 0;
    for (const WrittenFile& w : *s_written) {
        if (PaletteCapacity(w.format) == 0) {
            continue;
        }
        SCOPED_TRACE(w.name);
        const Headers a = HeadersOf(ReadFile(w.path));
        std::vector<std::uint32_t> turned = w.expected;
        // Flipping both ways, like two quarter turns, sends pixel i of n to n - 1 - i, which is
        // the list read backwards. Width and height end as they began, so the pixels can be
        // compared directly.
        std::reverse(turned.begin(), turned.end());
        for (const std::vector<std::string>& edits :
             {std::vector<std::string>{"--flip-x", "--flip-y"},
              std::vector<std::string>{"--rotate-cw", "--rotate-cw"}}) {
            // The first edit becomes part of the output's name, which keeps the two results apart.
            const fs::path out = w.path.string() + edits[0] + ".bmp";
            std::vector<std::string> arguments = {"convert", w.path.string(), out.string(),
                                                  "--bmp-format=same"};
            arguments.insert(arguments.end(), edits.begin(), edits.end());
            ASSERT_EQ(RunTavrio(s_folder->path(), arguments), 0) << edits[0];
            const Headers b = HeadersOf(ReadFile(out));
            EXPECT_EQ(b.info.bitCount, a.info.bitCount) << edits[0];
            EXPECT_EQ(b.info.compression, a.info.compression) << edits[0];
            EXPECT_EQ(b.info.coloursUsed, a.info.coloursUsed) << edits[0];
            EXPECT_EQ(b.palette, a.palette) << edits[0];
            EXPECT_EQ(TavrioReading(out), turned) << edits[0];
        }
        const fs::path inverted = w.path.string() + ".inverted.bmp";
        // The format option stands between the two inversions here and is written as two words,
        // where the runs above use the form with an equals sign. Both edits must still take
        // effect.
        ASSERT_EQ(
            RunTavrio(s_folder->path(), {"convert", w.path.string(), inverted.string(),
                                         "--invert-red", "--bmp-format", "same", "--invert-blue"}),
            0);
        const Headers b = HeadersOf(ReadFile(inverted));
        ASSERT_EQ(b.palette.size(), a.palette.size());
        for (std::size_t i = 0; i < a.palette.size(); ++i) {
            // The mask turns over the red and the blue byte and leaves green alone: 0x102030
            // becomes 0xEF20CF.
            EXPECT_EQ(b.palette[i], a.palette[i] ^ 0xFF00FF) << "entry " << i;
        }
        EXPECT_EQ(b.info.coloursUsed, a.info.coloursUsed);
        // With the table inverted the indices need no change, so the stored data must match byte
        // for byte, run-length codes included.
        EXPECT_EQ(b.pixels, a.pixels);
        ++checked;
    }
    // Five of the formats have a palette: 8, 8-rle, 4, 4-rle and 1. The count makes sure that the
    // skip at the top of the loop did not leave out more than the others.
    EXPECT_EQ(checked, static_cast<int>(s_sources->size()) * 5);
}

// Without --quantize a picture of more colours than the format holds is refused with their
// count, first on standard error, exit status 1, and nothing is written: a file already there
// stays as it was.
TEST_F(BmpFormats, TooManyColoursAreRefusedWithTheirCountAndNothingIsWritten) {
    const Bytes before = {'o', 'l', 'd'};
    int refused = 0;
    for (const SourcePicture& source : *s_sources) {
        const std::size_t colours = ColoursOf(source.rgba).size();
        for (const BmpFormat format : kBmpFormats) {
            const int capacity = PaletteCapacity(format);
            // Formats without a palette and pictures that fit are accepted, so they have no place
            // in this test.
            if (capacity == 0 || colours <= static_cast<std::size_t>(capacity)) {
                continue;
            }
            SCOPED_TRACE(source.name + " " + std::string(BmpFormatName(format)));
            // Written anew for each case, so one that wrongly replaced the file cannot spoil the
            // next.
            const fs::path kept = s_folder->write("kept.bmp", before);
            std::string err;
            EXPECT_EQ(RunTavrio(s_folder->path(),
                                {"convert", source.name + ".bmp", "kept.bmp", "--bmp-format",
                                 std::string(BmpFormatName(format))},
                                &err),
                      1);
            // Only the first line is compared. Without a line end, find gives npos, npos + 1 wraps
            // to 0, and the empty result fails the comparison. The count is printed with a
            // thousands separator, which to_string does not add, hence the special case for 5000.
            EXPECT_EQ(err.substr(0, err.find('\n') + 1),
                      "tavrio-cli: " + source.name + ".bmp: the picture has " +
                          (colours == 5000 ? std::string("5,000") : std::to_string(colours)) +
                          " colours; " + std::string(BmpFormatPhrase(format)) + " holds at most " +
                          std::to_string(capacity) + " (--quantize reduces them)\n");
            EXPECT_EQ(ReadFile(kept), before);
            ++refused;
        }
    }
    // Keeps the test from passing with hardly a case, should the sources change so that most of
    // them fit.
    EXPECT_GT(refused, 20);
}

// Each tile of a split in a format: its headers, the source's resolution, one palette for the
// whole picture (each tile its entries in that palette's order; reduced, the whole of it in
// every tile), and the pixels of its part of the picture.
TEST_F(BmpFormats, SplitWritesEachTileInTheFormatWithThePicturesPalette) {
    for (const SourcePicture& source : *s_sources) {
        for (const char* name : {"32", "24", "16-565", "8", "8-rle", "4-rle", "1", "same"}) {
            // For "same" the expected format is worked out from the source: without a table it is
            // 32 or 24 bits, by alpha; with one, the smallest depth that holds it, so 2 entries
            // give 1 bit, 3 give 4 bits and 17 give 8.
            const BmpFormat format =
                std::string(name) == "same"
                    ? (source.table.empty() ? (source.alpha ? BmpFormat::Bits32 : BmpFormat::Bits24)
                       : source.table.size() <= 2  ? BmpFormat::Bits1
                       : source.table.size() <= 16 ? BmpFormat::Bits4
                                                   : BmpFormat::Bits8)
                    : *BmpFormatNamed(name);
            const int capacity = PaletteCapacity(format);
            // Reduction is asked for just where the colours would not fit; a capacity of 0 stands
            // for no palette and must not count as too small.
            const bool quantize = capacity > 0 && source.colours > capacity;
            SCOPED_TRACE(source.name + " " + name);
            const fs::path tiles = s_folder->path() / (source.name + "-tiles-" + name);
            fs::create_directory(tiles);
            std::vector<std::string> arguments = {"split",        source.name + ".bmp", "3",
                                                  tiles.string(), "--bmp-format",       name};
            if (quantize) {
                arguments.push_back("--quantize");
            }
            std::string err;
            ASSERT_EQ(RunTavrio(s_folder->path(), arguments, &err), 0) << err;
            const std::vector<std::uint32_t> pictureEntries = ExpectedPalette(source);
            std::optional<std::vector<std::uint32_t>> shared;
            // Integer division: what is left over at the right and the bottom belongs to no tile.
            // A width of 31 gives three tiles of 10.
            const std::int32_t w = kSourceWidth / 3, h = kSourceHeight / 3;
            for (std::int32_t row = 0; row < 3; ++row) {
                for (std::int32_t column = 0; column < 3; ++column) {
                    const fs::path tile = tiles / ("[splitted]Y" + std::to_string(row + 1) + "X" +
                                                   std::to_string(column + 1) + ".bmp");
                    const Headers t = HeadersOf(ReadFile(tile));
                    ASSERT_EQ(t.info.width, w);
                    EXPECT_EQ(t.info.bitCount, BitsPerPixel(format));
                    EXPECT_EQ(t.info.compression, source.alpha && format == BmpFormat::Bits32
                                                      ? kCompressionBitFields
                                                      : CompressionOf(format));
                    EXPECT_EQ(t.info.xPixelsPerMetre, source.xPelsPerMeter);
                    EXPECT_EQ(t.info.yPixelsPerMetre, source.yPelsPerMeter);
                    const std::vector<std::uint32_t> read = TavrioReading(tile);
                    ASSERT_EQ(read.size(), static_cast<std::size_t>(w * h));
                    if (quantize) {
                        // The first tile is compared with itself and remembered; after that each
                        // is held against the one before, which makes all nine alike.
                        EXPECT_EQ(t.palette, shared.value_or(t.palette));
                        shared = t.palette;
                        continue;
                    }
                    if (capacity > 0 && std::string(name) != "same") {
                        // The entries it uses, in the picture's palette's order.
                        auto at = pictureEntries.begin();
                        for (const std::uint32_t entry : t.palette) {
                            // The search goes on from the last hit, which tests the order and not
                            // just the presence. With A, B, C, D in the picture's palette a tile's
                            // B, D passes, while D, B fails, as no B comes after D.
                            at = std::find(at, pictureEntries.end(), entry);
                            ASSERT_NE(at, pictureEntries.end()) << std::hex << entry;
                        }
                    } else if (capacity > 0) {
                        // Under "same" a tile keeps the source's table whole, including entries
                        // that none of its own pixels use.
                        EXPECT_EQ(t.palette, source.table);
                    }
                    for (std::int32_t y = 0; y < h; ++y) {
                        for (std::int32_t x = 0; x < w; ++x) {
                            // The tile's origin in the picture plus the position within it. For
                            // tiles of 10 by 8 in a picture 31 wide, the first pixel of row 1,
                            // column 2 is number 8 * 31 + 20 = 268.
                            std::uint32_t p = source.rgba[static_cast<std::size_t>(
                                (row * h + y) * kSourceWidth + column * w + x)];
                            if (!(source.alpha && format == BmpFormat::Bits32)) {
                                p |= 0xFF000000;
                            }
                            if (BitsPerPixel(format) == 16) {
                                // The one 16-bit format in the list is 16-565, so green has six
                                // bits here.
                                p = SixteenBits(p, true);
                            }
                            ASSERT_EQ(read[static_cast<std::size_t>(y * w + x)], p)
                                << x << "," << y;
                        }
                    }
                }
            }
        }
    }
}

// The formats' files go through the safe write as the default's do: to a full disk (and a full
// standard output) nothing is claimed, and through a symbolic link the file it names is replaced
// while the link stays.
TEST_F(Cli, BmpFormatsToAFullDiskAndThroughALink) {
    write("a.bmp", Picture3x2());
    for (const char* format : {"24", "16-565", "8", "8-rle", "4-rle", "1", "same"}) {
        SCOPED_TRACE(format);
        // The picture has six colours, more than the 1-bit format holds. The option is accepted
        // with the other formats too, so one set of arguments serves them all.
        const std::vector<std::string> quantize = {"--bmp-format", format, "--quantize"};
        std::vector<std::string> arguments = {"convert", "a.bmp", "/dev/full"};
        arguments.insert(arguments.end(), quantize.begin(), quantize.end());
        // On Linux a write to /dev/full fails with "no space left", so the failure comes while
        // writing, after the file was opened with success.
        ProcessResult run = Tavrio(arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("tavrio-cli: /dev/full: could not be written: "), std::string::npos)
            << run.err;
        // Element 2 is the output name; the rest of the command stays the same for all three
        // targets.
        arguments[2] = "-";
        // The redirection stands inside the braces that Shell puts around the line, so it takes
        // precedence over the file Shell catches standard output in. Standard error is still
        // caught.
        run = Shell(Command(arguments) + " >/dev/full");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "tavrio-cli: standard output: could not be written: No space left on "
                           "device\n");
        // The old content is put back in each round, so a result of the previous format cannot
        // pass for this one's.
        write("real.bmp", Bytes{'o', 'l', 'd'});
        // Removes the link and not the file it names. From the second round on a link is there,
        // and creating one over it would throw.
        fs::remove(m_folder / "link.bmp");
        fs::create_symlink("real.bmp", m_folder / "link.bmp");
        arguments[2] = "link.bmp";
        run = Tavrio(arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(fs::is_symlink(m_folder / "link.bmp"));
        const Bytes written = ReadFile(m_folder / "real.bmp");
        // More than the two headers, 14 + 40 bytes, which also shows that the three old bytes are
        // gone.
        ASSERT_GT(written.size(), 54u);
        EXPECT_EQ(ReadInfoHeader(written.data() + kFileHeaderSize).bitCount,
                  std::string(format) == "same" ? 24 : BitsPerPixel(*BmpFormatNamed(format)));
    }
}

// Flips and inversions are applied band by band as the file is read, a run-length stream
// included (its rows from the top when it is flipped, or stored so); standard output gets the
// very bytes a named file gets; and the pixels are those the default 32 bits writes after the
// same edits.
TEST_F(Cli, BmpFormatsAfterEditsAreTheSameFromAFileAndToStandardOutput) {
    // Red takes 10 values (x / 4 runs from 0 to 9), green 8 and blue 3, which makes 240. That fits
    // the 256 entries of an 8-bit file, so the 8-bit outputs can be held to the exact pixels
    // although --quantize is given.
    write("rgb.bmp", PictureOf(37, 23, [](std::int32_t x, std::int32_t y) {
              // 240 colours at most, in runs.
              return static_cast<std::uint32_t>((x / 4) * 25 << 16 | (y / 3) * 30 << 8 |
                                                (x + y) % 3 * 100);
          }));
    Bytes stream;
    for (int row = 0; row < 5; ++row) {
        // Each row is 9 pixels: a run of 4, then 3 indices stored one by one with a zero byte to
        // make their length even, then a run of 2 and the end of the line. The first and last
        // index together differ from row to row, so rows taken in the wrong order would show.
        stream.insert(stream.end(), {4, static_cast<std::uint8_t>(row % 3), 0, 3, 1, 2, 3, 0, 2,
                                     static_cast<std::uint8_t>(3 - row % 2), 0, 0});
    }
    // The code that ends the whole picture.
    stream.insert(stream.end(), {0, 1});
    // The same stream serves both files. The negative height says that its first row is the top
    // one, so the two pictures are mirror images of each other.
    write("rle-topdown.bmp", BuildBmp(Rle8Layout(9, -5, stream)));
    write("rle.bmp", BuildBmp(Rle8Layout(9, 5, stream)));
    ASSERT_EQ(Tavrio({"convert", "rgb.bmp", "rgb-rle.bmp", "--bmp-format", "8-rle"}).status, 0);
    for (const char* in : {"rgb.bmp", "rgb-rle.bmp", "rle.bmp", "rle-topdown.bmp"}) {
        for (const std::vector<std::string>& edits :
             {std::vector<std::string>{},
              {"--flip-y"},
              {"--flip-x", "--invert-green"},
              {"--flip-y", "--invert-red", "--rotate-cw"}}) {
            std::vector<std::string> base = {"convert", in};
            base.insert(base.end(), edits.begin(), edits.end());
            // The plain conversion with the same edits sets the expected pixels once, for all the
            // formats below.
            std::vector<std::string> reference = base;
            reference.push_back("reference.bmp");
            ASSERT_EQ(Tavrio(reference).status, 0);
            const std::vector<std::uint32_t> expected = TavrioReading(m_folder / "reference.bmp");
            for (const char* format : {"24", "16", "8", "8-rle", "4-rle", "same"}) {
                SCOPED_TRACE(std::string(in) + " " + format + " after " +
                             std::to_string(edits.size()) + " edits");
                std::vector<std::string> arguments = base;
                arguments.insert(arguments.end(), {"--bmp-format", format, "--quantize"});
                std::vector<std::string> toFile = arguments;
                toFile.push_back("out.bmp");
                const ProcessResult file = Tavrio(toFile);
                ASSERT_EQ(file.status, 0) << file.err;
                arguments.push_back("-");
                // The two runs differ in the output alone. A redirected file is standard output
                // here, not a terminal, so the picture is written.
                const ProcessResult piped = Shell(Command(arguments) + " > piped.bmp");
                ASSERT_EQ(piped.status, 0) << piped.err;
                EXPECT_EQ(ReadFile(m_folder / "piped.bmp"), ReadFile(m_folder / "out.bmp"));
                const std::string name(format);
                // At 16 bits a blue of 100 reads back as 99, and the sixteen entries of 4-rle are
                // too few for the rgb pictures. The hand-made streams use four indices at most and
                // must come through exactly. The comparison of bytes above has been made in either
                // case.
                if (name == "16" || (name == "4-rle" && std::string(in).starts_with("rgb"))) {
                    continue; // fewer levels or colours than the picture has
                }
                EXPECT_EQ(TavrioReading(m_folder / "out.bmp"), expected);
            }
        }
    }
}

// A batch writes each file in the format, and says of each which transparency it drops.
TEST_F(Cli, ABatchWritesEachFileInTheFormat) {
    write("a.bmp", Picture3x2());
    write("b.bmp", CoordinateAlphaFile(5, 4));
    fs::create_directory(m_folder / "sub");
    // Two jobs run side by side, but only b.bmp has alpha, so there is a single message and its
    // text does not depend on which job ends first.
    const ProcessResult run =
        Tavrio({"convert", "--bmp-format", "24", "-o", "sub", "-j", "2", "a.bmp", "b.bmp"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "tavrio-cli: sub/b.bmp: transparency dropped (a 24-bit BMP has none)\n");
    for (const char* name : {"sub/a.bmp", "sub/b.bmp"}) {
        const Bytes file = ReadFile(m_folder / name);
        ASSERT_GT(file.size(), 54u) << name;
        EXPECT_EQ(ReadInfoHeader(file.data() + kFileHeaderSize).bitCount, 24) << name;
    }
    // The picture without transparency loses nothing at 24 bits, so its pixels are compared; the
    // other one's alpha is gone by design.
    EXPECT_EQ(TavrioReading(m_folder / "sub/a.bmp"), TavrioReading(m_folder / "a.bmp"));
}

} // namespace
