// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// tavrio-cli on each form the reader decodes whole: info, convert to BMP and PNG (one file,
// a batch, standard input) and split, each giving the picture the reader shows.
#include "BmpBuilder.h"
#include "BmpImage.h"
#include "CliFixture.h"
#include "DecodedFormFiles.h"
#include "EmbeddedPngDecoder.h"
#include "SplitIntoTiles.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// The picture as the reader shows it: each pixel 0xAARRGGBB, alpha 0xFF throughout when it has
// none.
std::vector<std::uint32_t> Shown(const BmpImage& image) {
    // The loop below only ORs an alpha byte into these values, and OR can add bits but not clear
    // them, so the result is right only if AllPixels leaves no stray bits in the top byte.
    std::vector<std::uint32_t> pixels = AllPixels(image);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const auto x = static_cast<std::int32_t>(i % std::size_t(image.width()));
        const auto y = static_cast<std::int32_t>(i / std::size_t(image.width()));
        // AllPixels and pixelAddress count rows from opposite ends, hence the mirrored row: in a
        // picture 4 wide and 6 high, i = 5 is x 1, y 1, and its alpha is read from row 4.
        const std::uint8_t* p = image.pixelAddress(x, image.height() - 1 - y);
        pixels[i] |= (image.hasAlpha() ? std::uint32_t{p[3]} : 0xFFu) << 24;
    }
    return pixels;
}

std::vector<std::uint32_t> ShownPng(const Bytes& png, std::int32_t width, std::int32_t height) {
    // Four bytes a pixel; the cast comes before the other factors so that the whole product is
    // computed as std::size_t.
    Bytes rows(4 * std::size_t(width) * height);
    const std::string why = DecodeEmbeddedPng(png, DecodedRows::packed(rows, width, height));
    // A fatal ASSERT cannot be used in a function that returns a value, so after a failed decode
    // the rows are still packed and returned, and the caller's comparison runs too.
    EXPECT_EQ(why, "");
    std::vector<std::uint32_t> pixels;
    for (std::size_t i = 0; i < rows.size(); i += 4) {
        // The bytes come blue first, so 99 66 33 FF (hex) packs to 0xFF336699, the layout Shown
        // gives. Widening before the shift keeps an alpha of 0xFF out of the sign bit of an int.
        pixels.push_back(rows[i] | std::uint32_t{rows[i + 1]} << 8 |
                         std::uint32_t{rows[i + 2]} << 16 | std::uint32_t{rows[i + 3]} << 24);
    }
    return pixels;
}

TEST_F(Cli, EveryFormDecodedWholeIsDescribedConvertedAndSplit) {
    for (const DecodedFormFile& form : DecodedFormFiles()) {
        const std::string in = write("in.bmp", form.file);
        const BmpImage read = BmpImage::loadFromFile(in);
        // Everything after this compares against the decoded picture, so a form that does not load
        // ends the whole test, later forms included.
        ASSERT_TRUE(read.hasImage()) << form.name;
        const std::vector<std::uint32_t> shown = Shown(read);

        const ProcessResult info = Tavrio({"info", "in.bmp"});
        EXPECT_EQ(info.status, 0) << form.name << info.err;
        EXPECT_EQ(info.out, "in.bmp" + read.description() + "\n") << form.name;
        const ProcessResult json = Tavrio({"info", "--json", "in.bmp"});
        EXPECT_EQ(json.status, 0) << form.name << json.err;
        if (std::string(form.name) == "64 bits a pixel") {
            // All that 16-bit red, green and blue tell apart; 2^64 is no number JSON can carry.
            EXPECT_NE(json.out.find("\"colours\": 281474976710656,"), std::string::npos)
                << json.out;
        }
        // The closing quote is part of the search text, so a longer name that merely starts with
        // the expected one does not match.
        EXPECT_NE(json.out.find("\"compression_name\": \"" + form.compression + "\""),
                  std::string::npos)
            << form.name << json.out;
        EXPECT_NE(json.out.find("\"profile\": \"" + form.profile + "\""), std::string::npos)
            << form.name << json.out;

        // Each string both selects the case and labels its failures. The redirect is appended
        // after Command's text, for the shell to interpret, which is why these runs use Shell.
        for (const std::string& input : {std::string("in.bmp"), std::string("- < in.bmp")}) {
            const std::string command = input == "in.bmp" ? "in.bmp" : "-";
            const std::string redirect = input == "in.bmp" ? "" : " < in.bmp";
            const ProcessResult bmp =
                Shell(m_environment + Command({"convert", command, "out.bmp"}) + redirect);
            ASSERT_EQ(bmp.status, 0) << form.name << bmp.err;
            EXPECT_EQ(Shown(BmpImage::loadFromFile(m_folder / "out.bmp")), shown)
                << form.name << " from " << input;
            const ProcessResult png =
                Shell(m_environment + Command({"convert", command, "out.png"}) + redirect);
            ASSERT_EQ(png.status, 0) << form.name << png.err;
            EXPECT_EQ(ShownPng(ReadFile(m_folder / "out.png"), form.width, form.height), shown)
                << form.name << " from " << input;
        }

        // The same bytes under a second name, so both outputs of the batch must match the one
        // expected picture.
        write("second.bmp", form.file);
        fs::create_directories(m_folder / "batch");
        const ProcessResult batch =
            Tavrio({"convert", "--format=png", "-o", "batch", "in.bmp", "second.bmp"});
        ASSERT_EQ(batch.status, 0) << form.name << batch.err;
        for (const char* name : {"batch/in.png", "batch/second.png"}) {
            EXPECT_EQ(ShownPng(ReadFile(m_folder / name), form.width, form.height), shown)
                << form.name << " " << name;
        }

        // Tiles left by the previous form would otherwise stand in for any that this split failed
        // to write. On the first pass there is nothing to remove, which is not an error.
        fs::remove_all(m_folder / "tiles");
        fs::create_directory(m_folder / "tiles");
        const ProcessResult split = Tavrio({"split", "in.bmp", "2", "tiles"});
        ASSERT_EQ(split.status, 0) << form.name << split.err;
        const TempFolder expected;
        // The reference tiles come from calling the splitter directly on the loaded image, in a
        // folder that is new for each form.
        SplitIntoTiles(read, 2, expected.path().wstring() + L"/");
        std::size_t count = 0;
        for (const auto& entry : fs::directory_iterator(expected.path())) {
            ++count;
            EXPECT_EQ(ReadFile(m_folder / "tiles" / entry.path().filename()),
                      ReadFile(entry.path()))
                << form.name << " " << entry.path().filename();
        }
        // Two parts a side make 2 x 2 = 4 tiles. Without this count, an empty reference folder
        // would skip the loop and pass unnoticed.
        EXPECT_EQ(count, 4u) << form.name;
    }
}

TEST_F(Cli, InfoSaysWhatBecameOfAProfileAndListsAnArraysEntries) {
    const auto colour = [](std::int32_t, std::int32_t) { return 0xFF336699u; };
    // Parentheses matter here: Bytes(300, 7) is 300 bytes of value 7, whereas braces would make
    // two bytes.
    write("malformed.bmp", WithEmbeddedProfile(2, 2, colour, Bytes(300, 7)));
    // The link names a file that Unix systems normally have, so the "ignored" expected below does
    // not depend on the target being absent.
    write("linked.bmp", WithLinkedProfile(2, 2, colour, "/etc/passwd"));
    const ProcessResult info = Tavrio({"info", "malformed.bmp", "linked.bmp"});
    // A profile that cannot be used is reported in the output but does not make the command fail.
    EXPECT_EQ(info.status, 0);
    EXPECT_EQ(info.out, "malformed.bmp[2x2 | 24bpp | Not compressed | Not flipped | Not Indexed | "
                        "Malformed colour profile]\n"
                        "linked.bmp[2x2 | 24bpp | Not compressed | Not flipped | Not Indexed | "
                        "Linked colour profile ignored]\n");
    const ProcessResult json = Tavrio({"info", "--json", "malformed.bmp", "linked.bmp"});
    // The match stops after "not applied: ", leaving the wording of the reason free to change.
    EXPECT_NE(json.out.find("\"profile\": \"embedded\", \"profile_note\": \"malformed, not "
                            "applied: "),
              std::string::npos)
        << json.out;
    EXPECT_NE(json.out.find("\"profile\": \"linked\", \"profile_note\": \"ignored\"}"),
              std::string::npos)
        << json.out;

    for (const DecodedFormFile& form : DecodedFormFiles()) {
        if (form.name == "a bitmap array of three") {
            write("array.bmp", form.file);
        }
    }
    const ProcessResult array = Tavrio({"info", "--json", "array.bmp"});
    // Entries are expected in this order, and the closing "]}" means that neither a fourth entry
    // nor a later member may follow.
    EXPECT_NE(array.out.find("\"array_entries\": [{\"width\": 4, \"height\": 4, "
                             "\"bits_per_pixel\": 1}, {\"width\": 8, \"height\": 6, "
                             "\"bits_per_pixel\": 4}, {\"width\": 8, \"height\": 6, "
                             "\"bits_per_pixel\": 24}]}"),
              std::string::npos)
        << array.out;
}

TEST_F(Cli, ACutEmbeddedStreamIsRefusedAndNothingWritten) {
    // This relies on the embedded PNG being the first form in the list; reordering the list would
    // break the message expected below.
    Bytes file = DecodedFormFiles().front().file; // the embedded PNG
    file.resize(file.size() - 10);
    write("cut.bmp", file);
    const ProcessResult run = Tavrio({"convert", "cut.bmp", "out.png"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("cut.bmp: the embedded PNG stream of"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(m_folder / "out.png"));
}

} // namespace
