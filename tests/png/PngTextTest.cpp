// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The PNG writer's tEXt chunks: after the header, before the rows, and keywords PNG allows only.
#include "PngWriter.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The PNG of a 1 x 1 RGB picture with the texts, or empty with why when the writer refused.
std::vector<std::uint8_t> Written(const std::vector<PngText>& texts, std::string& why) {
    // The sink below only appends, so png holds whatever the writer has handed over; it becomes
    // the result only if both writeRows and finish succeed.
    std::vector<std::uint8_t> png;
    PngWriter writer({.colourType = PngColourType::Rgb, .width = 1, .height = 1, .palette = {}},
                     [&](std::span<const std::uint8_t> bytes) {
                         png.insert(png.end(), bytes.begin(), bytes.end());
                         return true;
                     },
                     {.threads = 1, .texts = texts});
    const std::uint8_t pixel[4] = {1, 2, 3, 0};
    // finish runs only after the row was accepted. On either refusal the reason is copied out
    // while the writer still exists, and bytes already collected are dropped, so that an empty
    // vector means refused.
    if (!writer.writeRows(pixel, 4, 1) || !writer.finish()) {
        why = writer.failure();
        return {};
    }
    return png;
}

// The chunks' types in order, and the data of the tEXt ones.
std::vector<std::string> Chunks(const std::vector<std::uint8_t>& png,
                                std::vector<std::string>& texts) {
    std::vector<std::string> types;
    // The first 8 bytes are the PNG signature. A chunk takes 12 bytes besides its data: a
    // big-endian length, a type and a CRC of 4 bytes each. An IHDR with 13 bytes of data therefore
    // leads from offset 8 to 8 + 12 + 13 = 33.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::size_t length = std::size_t{png[at]} << 24 | std::size_t{png[at + 1]} << 16 |
                                   std::size_t{png[at + 2]} << 8 | png[at + 3];
        const std::string type(png.begin() + static_cast<std::ptrdiff_t>(at + 4),
                               png.begin() + static_cast<std::ptrdiff_t>(at + 8));
        types.push_back(type);
        if (type == "tEXt") {
            texts.emplace_back(png.begin() + static_cast<std::ptrdiff_t>(at + 8),
                               png.begin() + static_cast<std::ptrdiff_t>(at + 8 + length));
        }
        at += 12 + length;
    }
    return types;
}

TEST(PngText, ComesAfterTheHeaderAsKeywordNulText) {
    std::string why;
    const std::vector<std::uint8_t> png =
        Written({{"Thumb::URI", "file:///a%20b.bmp"}, {"Software", "Tavrio"}}, why);
    ASSERT_FALSE(png.empty()) << why;
    std::vector<std::string> texts;
    EXPECT_EQ(Chunks(png, texts),
              (std::vector<std::string>{"IHDR", "tEXt", "tEXt", "IDAT", "IEND"}));
    // The lengths are given because a string built from the literal alone would end at the NUL: 10
    // + 1 + 17 = 28 bytes and 8 + 1 + 6 = 15.
    EXPECT_EQ(texts, (std::vector<std::string>{std::string("Thumb::URI\0file:///a%20b.bmp", 28),
                                               std::string("Software\0Tavrio", 15)}));
}

TEST(PngText, RefusesWhatPngDoesNotAllow) {
    // A PNG keyword has 1 to 79 bytes, so 80 is the first length too long. The last case has a
    // good keyword but a NUL inside its text, which the explicit length of 5 keeps.
    for (const PngText& text : std::vector<PngText>{{"", "empty keyword"},
                                                    {std::string(80, 'k'), "too long"},
                                                    {" lead", "a leading space"},
                                                    {"two  spaces", "a double space"},
                                                    {"tab\there", "a control character"},
                                                    {"key", std::string("a\0NUL", 5)}}) {
        std::string why;
        EXPECT_TRUE(Written({text}, why).empty()) << text.text;
        EXPECT_NE(why.find("PNG text"), std::string::npos) << why;
    }
}

} // namespace
