// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Save bitmap as PNG: by the name's suffix, losslessly, and what the window shows after.
#include "AppFixture.h"
#include "BmpFixtures.h"
#include "ImageDocument.h"
#include "MainWindow.h"
#include "ProcessRun.h"

#include <map>
#include <set>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

using PngSave = AppFixture;

// One picture for the Pillow check; the name is both the file the document opens and the stem of
// the two files saved from it.
struct Source {
    const char* name;
    Bytes bytes;
};

// Pillow reads the PNG with the channels the picture has and the pixels of the same picture
// saved as BMP.
TEST_F(PngSave, PillowReadsTheWorkingImageFromThePng) {
    ASSERT_TRUE(start());
    const Source sources[] = {{.name = "opaque.bmp", .bytes = CoordinateFile(9, 5)},
                              {.name = "alpha.bmp", .bytes = CoordinateAlphaFile(6, 7)}};
    for (const Source& source : sources) {
        ASSERT_TRUE(document().open(writeBmp(source.name, source.bytes), source.name));
        run(Command::RotateClockwise);
        run(Command::InvertGreen);
        const std::string stem = fs::path(source.name).stem().string();
        m_prompts.fileAnswers = {(m_folder / (stem + "-out.bmp")).wstring(),
                                 (m_folder / (stem + "-out.png")).wstring()};
        run(Command::SaveBitmap);
        run(Command::InvertGreen); // edited again: the PNG is of this
        run(Command::InvertGreen);
        run(Command::SaveBitmap);
        const ProcessRun check =
            RunProgram("/usr/bin/python3",
                       {TAVRIO_PILLOW_CHECKS, "png", (m_folder / (stem + "-out.png")).string(),
                        (m_folder / (stem + "-out.bmp")).string()},
                       {}, m_folder / "pillow.txt");
        EXPECT_EQ(check.status, 0) << source.name << ": " << check.out;
        EXPECT_TRUE(m_prompts.messages.empty());
    }
}

TEST_F(PngSave, TheTitleNamesThePngAndBrowsingGoesOnFromTheFileThatWasOpen) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(document().open(writeBmp("b.bmp", CoordinateFile(4, 3)), "b.bmp"));
    writeBmp("a.bmp", CoordinateFile(3, 3));
    writeBmp("c.bmp", CoordinateFile(5, 3));
    run(Command::FlipX);
    // A private file it replaces stays private, as with a BMP.
    writeBmp("z.png", Bytes{1, 2, 3});
    fs::permissions(m_folder / "z.png", fs::perms::owner_read | fs::perms::owner_write);
    m_prompts.questionAnswers = {QMessageBox::Yes};
    m_prompts.fileAnswers = {(m_folder / "z.png").wstring()};
    run(Command::SaveBitmap);
    ASSERT_EQ(m_prompts.fileRequests.size(), 1u);
    ASSERT_FALSE(m_prompts.fileRequests[0].filters.empty());
    EXPECT_EQ(m_prompts.fileRequests[0].filters.front(), "BMP image, 32-bit (*.bmp *.BMP)");
    EXPECT_EQ(m_prompts.fileRequests[0].filters.back(), "PNG image (*.png)");
    EXPECT_EQ(windowTitle(), L"z.png[4x3 | 4bpp | PNG] - Tavrio"); // 12 colours
    EXPECT_FALSE(document().isModified());
    struct stat status {};
    ASSERT_EQ(stat((m_folder / "z.png").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_GT(status.st_size, 3);
    run(Command::NextFile);
    EXPECT_EQ(document().name(), "c.bmp");
}

// The bits a pixel of the PNG file at path holds, from its header: the depth of a channel times
// the channels of its colour type; and its size.
struct PngHeader {
    std::wstring size;
    int bitsPerPixel = 0;
};
PngHeader ReadPngHeader(const fs::path& path) {
    const Bytes png = ReadFile(path);
    if (png.size() < 26) {
        return {};
    }
    const auto number = [&png](std::size_t at) {
        return png[at] << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3];
    };
    const std::map<int, int> channels = {{0, 1}, {2, 3}, {3, 1}, {4, 2}, {6, 4}};
    const auto colourType = channels.find(png[25]);
    return {std::to_wstring(number(16)) + L"x" + std::to_wstring(number(20)),
            colourType == channels.end() ? 0 : png[24] * colourType->second};
}

// After a PNG save the title says what was written, and after a BMP save what that file is.
TEST_F(PngSave, TheTitleDescribesTheFileThatWasWritten) {
    struct Case {
        const char* name;
        Bytes bytes;
        const char* saved;
        std::wstring title;
    };
    ASSERT_TRUE(start());
    const Bytes grey = PictureOf(30, 20, [](std::int32_t x, std::int32_t y) {
        const auto level = static_cast<std::uint32_t>(x * 8 + y);
        return level << 16 | level << 8 | level;
    });
    const Bytes translucent = AlphaPicture(6, 7, [](std::int32_t x, std::int32_t y) {
        return static_cast<std::uint32_t>(40 + 30 * x) << 24 | CoordinateColour(x, y);
    });
    // The colour type from the content: a palette of 45 colours and one of 42 translucent ones
    // (with tRNS); RGBA where the transparent pixels hide several colours, which a palette's one
    // transparent entry cannot keep; RGB of 600 colours, RGBA of 600, grey.
    const Case cases[] = {{.name = "opaque.bmp",
                           .bytes = CoordinateFile(9, 5),
                           .saved = "opaque.png",
                           .title = L"opaque.png[5x9 | 8bpp | PNG] - Tavrio"},
                          {.name = "alpha.bmp",
                           .bytes = CoordinateAlphaFile(6, 7),
                           .saved = "alpha.png",
                           .title = L"alpha.png[7x6 | 32bpp | PNG] - Tavrio"},
                          {.name = "translucent.bmp",
                           .bytes = translucent,
                           .saved = "translucent.png",
                           .title = L"translucent.png[7x6 | 8bpp | PNG] - Tavrio"},
                          {.name = "many.bmp",
                           .bytes = CoordinateFile(30, 20),
                           .saved = "many.png",
                           .title = L"many.png[20x30 | 24bpp | PNG] - Tavrio"},
                          {.name = "many-alpha.bmp",
                           .bytes = CoordinateAlphaFile(30, 20),
                           .saved = "many-alpha.png",
                           .title = L"many-alpha.png[20x30 | 32bpp | PNG] - Tavrio"},
                          {.name = "grey.bmp",
                           .bytes = grey,
                           .saved = "grey.png",
                           .title = L"grey.png[20x30 | 8bpp | PNG] - Tavrio"},
                          {.name = "again.bmp",
                           .bytes = CoordinateFile(9, 5),
                           .saved = "again-out.bmp",
                           .title =
                               L"again-out.bmp[5x9 | 32bpp | Not compressed | Not flipped | Not "
                               L"Indexed] - Tavrio"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(document().open(writeBmp(c.name, c.bytes), c.name));
        run(Command::RotateClockwise);
        m_prompts.fileAnswers = {(m_folder / c.saved).wstring()};
        run(Command::SaveBitmap);
        EXPECT_EQ(windowTitle(), c.title) << c.saved;
        if (fs::path(c.saved).extension() == ".png") {
            const PngHeader written = ReadPngHeader(m_folder / c.saved);
            EXPECT_NE(c.title.find(L"[" + written.size + L" | " +
                                   std::to_wstring(written.bitsPerPixel) + L"bpp | PNG]"),
                      std::wstring::npos)
                << c.saved;
        }
    }
    EXPECT_TRUE(m_prompts.messages.empty());
}

// The window's save scans the picture in memory, tavrio-cli reads the file twice in bands: for
// the same picture both write the same PNG, of the same colour type.
TEST_F(PngSave, TheWindowWritesThePngTheCommandLineWritesForTheSamePicture) {
    ASSERT_TRUE(start());
    const Source sources[] = {
        {.name = "indexed.bmp", .bytes = BuildBmp(Indexed8Layout(3, 2, {{0, 1, 2}, {3, 2, 1}}))},
        {.name = "grey.bmp",
         .bytes = PictureOf(40, 30,
                            [](std::int32_t x, std::int32_t y) {
                                return static_cast<std::uint32_t>(x * 5 + y) * 0x010101;
                            })},
        {.name = "colours.bmp", .bytes = CoordinateFile(9, 5)},
        {.name = "many.bmp", .bytes = CoordinateFile(30, 20)},
        {.name = "opaque-alpha.bmp",
         .bytes = AlphaPicture(
             30, 20,
             [](std::int32_t x, std::int32_t y) { return 0xFF000000 | CoordinateColour(x, y); })},
        {.name = "translucent.bmp",
         .bytes = AlphaPicture(6, 7,
                               [](std::int32_t x, std::int32_t y) {
                                   return static_cast<std::uint32_t>(40 + 30 * x) << 24 |
                                          CoordinateColour(x, y);
                               })},
        {.name = "alpha.bmp", .bytes = CoordinateAlphaFile(30, 20)}};
    std::set<std::pair<int, int>> types; // colour type and bit depth
    for (const Source& source : sources) {
        const fs::path bmp = writeBmp(source.name, source.bytes);
        ASSERT_TRUE(document().open(bmp, source.name));
        const fs::path window = m_folder / (source.name + std::string(".window.png"));
        const fs::path cli = m_folder / (source.name + std::string(".cli.png"));
        m_prompts.fileAnswers = {window.wstring()};
        run(Command::SaveBitmap);
        const ProcessRun convert = RunProgram(
            TAVRIO_CLI_PATH, {"convert", bmp.string(), cli.string()}, {}, m_folder / "convert.txt");
        ASSERT_EQ(convert.status, 0) << source.name;
        const Bytes windowPng = ReadFile(window);
        ASSERT_GT(windowPng.size(), 26u) << source.name;
        EXPECT_EQ(windowPng, ReadFile(cli)) << source.name;
        types.insert({windowPng[25], windowPng[24]});
    }
    // Grey, palettes of 2 and 8 bits, RGB and RGBA.
    EXPECT_EQ(types, (std::set<std::pair<int, int>>{{0, 8}, {2, 8}, {3, 2}, {3, 8}, {6, 8}}));
    EXPECT_TRUE(m_prompts.messages.empty());
}

TEST_F(PngSave, OtherPicturesSuffixesAreRefusedAndNothingIsWritten) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(document().open(writeBmp("b.bmp", CoordinateFile(4, 3)), "b.bmp"));
    for (const char* name : {"out.jpg", "out.GIF", "out.tif", "out.webp"}) {
        m_prompts.messages.clear();
        m_prompts.fileAnswers = {(m_folder / name).wstring()};
        run(Command::SaveBitmap);
        EXPECT_FALSE(fs::exists(m_folder / name)) << name;
        ASSERT_EQ(m_prompts.messages.size(), 1u) << name;
        const std::wstring extension = fs::path(name).extension().wstring();
        EXPECT_EQ(m_prompts.messages[0].text,
                  fs::path(name).wstring() + L": " + extension +
                      L" cannot be written; Tavrio writes BMP, and PNG for a name ending in .png");
    }
    // Any other name is a BMP.
    m_prompts.fileAnswers = {(m_folder / "out.data").wstring()};
    run(Command::SaveBitmap);
    const Bytes written = ReadFile(m_folder / "out.data");
    ASSERT_GE(written.size(), 2u);
    EXPECT_EQ(written[0], 'B');
    EXPECT_EQ(written[1], 'M');
}

} // namespace
