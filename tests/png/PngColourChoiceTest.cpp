// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "BmpFile.h"
#include "PngColourCases.h"
#include "PngFile.h"
#include "PngFiles.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// The PNG of a file as convert writes it: read from the file in bands, twice.
std::vector<std::uint8_t> PngOfFile(const TempFolder& folder, const PngColourCase& colourCase,
                                    const PngWriteSettings& settings) {
    const fs::path bmp = folder.write("in.bmp", colourCase.file);
    BmpFile reader(bmp, BmpFile::Reading::Bands);
    WriteFailure failure;
    if (!WritePngBands(reader, {}, folder / "out.png", failure, {}, settings)) {
        ADD_FAILURE() << colourCase.name << ": " << failure.describe();
        return {};
    }
    return ReadFile(folder / "out.png");
}

std::vector<std::uint32_t> PaletteOf(const std::vector<std::uint8_t>& plte) {
    std::vector<std::uint32_t> colours;
    for (std::size_t i = 0; i + 2 < plte.size(); i += 3) {
        colours.push_back(std::uint32_t{plte[i]} << 16 | std::uint32_t{plte[i + 1]} << 8 |
                          plte[i + 2]);
    }
    return colours;
}

// Each picture gets the colour type and depth its content asks for, with the palette and tRNS
// it must have; the file is the same byte for byte on one thread and on eight, in parts of a
// few rows, and from the picture in memory (the window's save) as from the file read in bands.
TEST(PngColourChoice, EachPictureGetsTheColourTypeItsContentAsksForOnAnyThreads) {
    TempFolder folder;
    for (const PngColourCase& c : PngColourCases()) {
        const std::vector<std::uint8_t> one =
            PngOfFile(folder, c, {.threads = 1, .partBytes = 4096});
        const std::vector<std::uint8_t> eight =
            PngOfFile(folder, c, {.threads = 8, .partBytes = 4096});
        ASSERT_GT(one.size(), 33u) << c.name;
        EXPECT_EQ(eight, one) << c.name;
        EXPECT_EQ(PngOfPicture(c, {.threads = 8, .partBytes = 4096}), one) << c.name;
        const std::vector<std::uint8_t> header = PngChunk(one, "IHDR").value_or(Bytes(13));
        EXPECT_EQ(header[9], static_cast<int>(c.type)) << c.name;
        EXPECT_EQ(header[8], c.bitDepth) << c.name;
        const std::optional<Bytes> plte = PngChunk(one, "PLTE");
        EXPECT_EQ(plte.has_value(), c.type == PngColourType::Palette) << c.name;
        if (c.palette) {
            EXPECT_EQ(PaletteOf(plte.value_or(Bytes())), *c.palette) << c.name;
        }
        EXPECT_EQ(PngChunk(one, "tRNS").value_or(Bytes()).size(), c.transparencyEntries) << c.name;
    }
}

// Each PNG reads back exactly as the picture in Pillow, ImageMagick and gdk-pixbuf (Qt in its
// own test).
TEST(PngColourChoice, EachPictureReadsBackExactlyInEachPeer) {
    TempFolder folder;
    const std::vector<PngColourCase> all = PngColourCases();
    for (const auto& [peer, flag] :
         {std::pair{"pillow", kPillow}, {"magick", kMagick}, {"pixbuf", kPixbuf}}) {
        std::vector<PngPicture> pictures;
        std::vector<std::vector<std::uint8_t>> files;
        for (const PngColourCase& c : all) {
            if ((c.peers & flag) != 0) {
                files.push_back(PngOfPicture(c));
                ASSERT_FALSE(files.back().empty()) << c.name;
                pictures.push_back(ExpectedPicture(c));
            }
        }
        EXPECT_EQ(PeerVerdict(peer, folder, pictures, files),
                  "checked " + std::to_string(pictures.size()) + "\n")
            << peer;
    }
}

} // namespace
