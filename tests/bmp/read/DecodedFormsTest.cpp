// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The forms decoded whole, read through the reader as whole files: from memory, from a file in
// bands as the window and the command line read them, and cut short or lying.
#include "BmpBuilder.h"
#include "BmpFile.h"
#include "BmpImage.h"
#include "DecodedFormFiles.h"
#include "LittleEndian.h"
#include "TempFolder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

// Every pixel of a converted block's rows (from the bottom) against the picture's, with the
// fourth byte alpha where the file has some, else 0.
void ExpectPicture(const DecodedFormFile& form, const std::uint8_t* rows) {
    int reported = 0;
    for (std::int32_t y = 0; y < form.height; ++y) {
        const std::uint8_t* row = rows + 4 * std::size_t(form.width) * (form.height - 1 - y);
        for (std::int32_t x = 0; x < form.width; ++x) {
            const std::uint32_t want = form.expected(x, y);
            const std::uint8_t* got = row + 4 * x;
            const int wanted[4] = {int(want & 0xFF), int(want >> 8 & 0xFF), int(want >> 16 & 0xFF),
                                   form.hasAlpha ? int(want >> 24) : 0};
            for (int c = 0; c < 4; ++c) {
                const int tolerance = c == 3 && !form.hasAlpha ? 0 : form.tolerance;
                if (std::abs(got[c] - wanted[c]) > tolerance && reported++ < 4) {
                    ADD_FAILURE() << form.name << ": pixel " << x << ", " << y << " channel " << c
                                  << " is " << int(got[c]) << ", not " << wanted[c];
                }
            }
        }
    }
}

TEST(DecodedForms, EachShowsItsPictureFromMemoryAndFromAFileInBands) {
    const TempFolder folder;
    for (const DecodedFormFile& form : DecodedFormFiles()) {
        const BmpFile inMemory(ToBlock(form.file));
        ASSERT_TRUE(inMemory.isLoaded()) << form.name << ": " << inMemory.refusal();
        EXPECT_EQ(inMemory.width(), form.width) << form.name;
        EXPECT_EQ(inMemory.height(), form.height) << form.name;
        EXPECT_EQ(inMemory.hasVisibleAlpha(), form.hasAlpha) << form.name;
        const ImageBlock whole = inMemory.createConvertedImage();
        ASSERT_TRUE(whole) << form.name;
        ExpectPicture(form, whole.data() + kHeadersSize);

        // As the window and convert read a file: in bands, two rows at a time from the top.
        const BmpFile inBands(folder.write("form.bmp", form.file), BmpFile::Reading::Bands);
        ASSERT_TRUE(inBands.isLoaded()) << form.name << ": " << inBands.refusal();
        ASSERT_TRUE(inBands.canConvertBands()) << form.name;
        EXPECT_FALSE(inBands.isRunLengthEncoded()) << form.name;
        const std::size_t rowBytes = 4 * std::size_t(form.width);
        std::vector<std::uint8_t> rows(rowBytes * form.height);
        ImageBlock scratch;
        for (std::int32_t first = form.height; first > 0; first -= 2) {
            const std::int32_t count = std::min(first, 2);
            ASSERT_TRUE(inBands.convertRows(first - count, count,
                                            rows.data() + rowBytes * (first - count), scratch))
                << form.name;
        }
        ExpectPicture(form, rows.data());
        const BmpImage image = BmpImage::loadFromFile(folder / "form.bmp");
        ASSERT_TRUE(image.hasImage()) << form.name;
        EXPECT_EQ(image.hasAlpha(), form.hasAlpha) << form.name;
    }
}

TEST(DecodedForms, TheDescriptionSaysWhatBecameOfAProfile) {
    const auto description = [](const Bytes& file) { return BmpFile(ToBlock(file)).description(); };
    const auto colour = [](std::int32_t, std::int32_t) { return 0xFF336699u; };
    EXPECT_EQ(description(WithEmbeddedProfile(2, 2, colour, Bytes(300, 7))),
              "[2x2 | 24bpp | Not compressed | Not flipped | Not Indexed | Malformed colour "
              "profile]");
    EXPECT_EQ(description(WithEmbeddedProfile(2, 2, colour, SrgbProfile())),
              "[2x2 | 24bpp | Not compressed | Not flipped | Not Indexed]");
    EXPECT_EQ(description(WithLinkedProfile(2, 2, colour, "/etc/passwd")),
              "[2x2 | 24bpp | Not compressed | Not flipped | Not Indexed | Linked colour profile "
              "ignored]");
    // The headers alone tell it too, as info reads them.
    const TempFolder folder;
    const BmpFile headers(folder.write("p.bmp", WithEmbeddedProfile(2, 2, colour, Bytes(300, 7))),
                          BmpFile::Reading::HeadersOnly);
    EXPECT_NE(headers.description().find("Malformed colour profile"), std::string::npos);
    EXPECT_NE(headers.profileProblem(), "");
}

// Cut at every length, each file is refused or gives a whole picture; a stream of JPEG or PNG
// that its size says runs on past the cut is always refused, with the reason.
TEST(DecodedForms, CutFilesAreRefusedOrWhole) {
    for (const DecodedFormFile& form : DecodedFormFiles()) {
        for (std::size_t length = 0; length < form.file.size(); ++length) {
            const Bytes cut(form.file.begin(), form.file.begin() + std::ptrdiff_t(length));
            const BmpFile reader(ToBlock(cut));
            if (!reader.isLoaded()) {
                EXPECT_NE(reader.refusal(), "") << form.name << " cut at " << length;
                continue;
            }
            EXPECT_TRUE(reader.createConvertedImage()) << form.name << " cut at " << length;
            const bool stream = form.compression == "BI_JPEG" || form.compression == "BI_PNG";
            EXPECT_FALSE(stream && length > 138) << form.name << " cut at " << length;
        }
    }
}

struct LyingFile {
    const char* name;
    std::size_t form; // in DecodedFormFiles()
    void (*lie)(Bytes& file);
    const char* refusal; // how it starts: the file's size follows in some
};

class LyingFiles : public testing::TestWithParam<LyingFile> {};

TEST_P(LyingFiles, AreRefusedWithWhatLies) {
    const DecodedFormFile form = DecodedFormFiles().at(GetParam().form);
    Bytes file = form.file;
    GetParam().lie(file);
    const BmpFile reader(ToBlock(file));
    EXPECT_FALSE(reader.isLoaded());
    EXPECT_TRUE(reader.refusal().starts_with(GetParam().refusal)) << reader.refusal();
}

INSTANTIATE_TEST_SUITE_P(
    Table, LyingFiles,
    testing::Values(
        LyingFile{.name = "PngWiderThanItsBmp",
                  .form = 0,
                  .lie = [](Bytes& f) { StoreU32(f.data() + 18, 7); },
                  .refusal = "the embedded PNG stream: the PNG stream is 8 x 6 pixels, the "
                             "header says 7 x 6"},
        LyingFile{.name = "JpegStreamLongerThanTheFile",
                  .form = 1,
                  .lie = [](Bytes& f) { StoreU32(f.data() + 34, 100000); },
                  .refusal = "the embedded JPEG stream of 100000 bytes at 138 runs past the "
                             "file's end ("},
        LyingFile{.name = "ProfilePastTheEnd",
                  .form = 5,
                  .lie = [](Bytes& f) { StoreU32(f.data() + 14 + 116, 1 << 20); },
                  .refusal = "the embedded colour profile of 1048576 bytes at 282 runs past "
                             "the end of the file ("},
        LyingFile{.name = "ArrayEntryPointingPastTheEnd",
                  .form = 11,
                  .lie = [](Bytes& f) { StoreU32(f.data() + 6, 100000); },
                  .refusal = "the OS/2 bitmap array cannot be read: entry 1 of the bitmap "
                             "array points past the file's end (100000 of 438 bytes)"}),
    [](const testing::TestParamInfo<LyingFile>& info) { return info.param.name; });

} // namespace
