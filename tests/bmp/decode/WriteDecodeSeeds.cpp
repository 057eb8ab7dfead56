// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Writes the decoders' test fixtures into the folder named as the decoders' fuzz target's seed
// corpus.
#include "DecodeFixtures.h"
#include "DecodeInput.h"
#include "Os2BitmapHeader.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

// Builds one small input for each decoder target and writes it to a file of its own in the folder
// given as the argument. The two OS/2 files are built first, because the seed table takes their
// bytes; each entry then joins a target and a size with the data to decode. The files are written
// in table order, and the first failure ends the program with 1, leaving the earlier ones in
// place. A wrong number of arguments gives 2.
std::uint32_t Colour(std::int32_t x, std::int32_t y) {
    return 0xC0000000u | static_cast<std::uint32_t>(x * 30) << 16 |
           static_cast<std::uint32_t>(y * 50) << 8 | 0x40;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tavrio_write_decode_seeds FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // Creates missing parent folders too and accepts a folder that already exists, so the program
    // can be run again over its own output.
    std::filesystem::create_directories(folder);
    // The 1-bit part is 16 rows high for an 8 x 8 icon because it stacks two masks of 8 rows; the
    // 24-bit colours that follow have the icon's own height.
    const Os2File icon =
        BuildOs2File({{kSignatureColourIcon,
                       8,
                       16,
                       1,
                       {0, 0xFFFFFF},
                       IconMaskBits(
                           8, 8, [](auto x, auto y) { return (x + y) % 2 == 0; },
                           [](auto x, auto) { return x < 3; })},
                      {kSignatureColourIcon, 8, 8, 24, {}, Rows24BottomUp(8, 8, Colour)}});
    // The pixel bytes must match the sizes stated: 4 rows of 4 x 3 bytes make 48, and 2 rows of 2
    // single bytes, each padded to 4, make 8.
    const Os2File array = BuildBitmapArray(
        {{{kSignatureBitmap, 4, 4, 24, {}, Bytes(48, 1)}},
         {{kSignatureBitmap, 2, 2, 8, std::vector<std::uint32_t>(256, 7), Bytes(8, 3), 64}}});
    // The rle24 bytes are a run of 3, an absolute run of 3 with its padding byte, an end of line,
    // a delta of 2 and 1, a run of 2, an end of line and the end of bitmap. The rgba64 entry needs
    // 2 x 2 pixels of 8 bytes, hence 32.
    const struct {
        const char* name;
        Bytes input;
    } seeds[] = {
        {"huffman", DecodeInputFor(DecodeTarget::Huffman1D, 100, 3,
                                   EncodeFax({{1000, 600}, {0, 1600}, {63, 1537}},
                                             {.endOfLineBeforeEachRow = true, .fill = true}))},
        {"rle24", DecodeInputFor(DecodeTarget::Rle24, 4, 4,
                                 {3, 1, 2, 3, 0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,
                                  0, 0, 0, 0, 2, 2, 1, 2, 9, 9, 9, 0, 0,  0,  1})},
        {"rgba64", DecodeInputFor(DecodeTarget::Rgba64, 2, 2, Bytes(32, 0x1F))},
        {"jpeg",
         DecodeInputFor(DecodeTarget::Jpeg, 12, 6, MakeJpeg(12, 6, Colour, JpegKind::Progressive))},
        {"png",
         DecodeInputFor(DecodeTarget::Png, 12, 6, MakePng(12, 6, Colour, PngKind::Interlaced))},
        {"profile", DecodeInputFor(DecodeTarget::ColourProfile, 4, 4, RedGreenSwappedProfile())},
        {"array", DecodeInputFor(DecodeTarget::BitmapArray, 1, 1, array.bytes)},
        {"icon", DecodeInputFor(DecodeTarget::Os2Icon, 1, 1, icon.bytes)},
    };
    for (const auto& seed : seeds) {
        // Binary mode keeps the bytes as they are on platforms that translate line ends. An
        // existing file of the same name is replaced.
        std::ofstream out(folder / seed.name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(seed.input.data()),
                  static_cast<std::streamsize>(seed.input.size()));
        if (!out) {
            std::cerr << "cannot write " << (folder / seed.name) << "\n";
            return 1;
        }
    }
    return 0;
}
