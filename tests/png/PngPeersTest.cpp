// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "PngFiles.h"

#include <gtest/gtest.h>

namespace {

// Each picture of the table, written as the program writes it (in parts of a few rows, on the
// machine's cores), reads back exactly in each peer that takes its size: Pillow,
// ImageMagick and gdk-pixbuf here, Qt in its own test.
TEST(PngPeers, EachPictureReadsBackExactlyInEachPeer) {
    TempFolder folder;
    const std::vector<PngPicture> all = PngPictures();
    for (const auto& [peer, flag] :
         {std::pair{"pillow", kPillow}, {"magick", kMagick}, {"pixbuf", kPixbuf}}) {
        std::vector<PngPicture> pictures;
        std::vector<std::vector<std::uint8_t>> files;
        for (const PngPicture& picture : all) {
            if ((picture.peers & flag) != 0) {
                files.push_back(WritePng(picture, {.partBytes = 20000}, 64));
                ASSERT_FALSE(files.back().empty()) << picture.name;
                pictures.push_back(picture);
            }
        }
        EXPECT_EQ(PeerVerdict(peer, folder, pictures, files),
                  "checked " + std::to_string(pictures.size()) + "\n")
            << peer;
    }
}

// The peers that read with libpng's default limits (gdk-pixbuf here, Qt likewise) refuse a side
// of more than a million pixels; Pillow reads it.
TEST(PngPeers, AMillionAndOnePixelsWideReadsInPillowAndIsBeyondLibpngsDefault) {
    TempFolder folder;
    std::vector<PngPicture> wide;
    for (const PngPicture& picture : PngPictures()) {
        if (picture.layout.width > 1000000) {
            wide.push_back(picture);
        }
    }
    ASSERT_EQ(wide.size(), 1u);
    const std::vector<std::vector<std::uint8_t>> files = {WritePng(wide[0], {}, 1)};
    EXPECT_EQ(PeerVerdict("pillow", folder, wide, files), "checked 1\n");
    const std::string pixbuf = PeerVerdict("pixbuf", folder, wide, files);
    EXPECT_NE(pixbuf.find("Fatal error in PNG image file: Invalid IHDR data"), std::string::npos)
        << pixbuf;
    EXPECT_TRUE(pixbuf.ends_with("\nchecked 0\n")) << pixbuf;
}

} // namespace
