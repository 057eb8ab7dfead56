// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// convert --partial: a file cut short written with the rows it has, the missing ones
// transparent, as the window saves it; refused without it, and with nothing to show refused
// either way.
#include "BmpFixtures.h"
#include "CliFixture.h"
#include "LittleEndian.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <span>

namespace fs = std::filesystem;

namespace {

// A 7 x 20 picture (rows of 21 bytes, 24 with their padding) with its bytes of pixel data cut
// to kept; topDown stores it top row first.
Bytes CutPicture(std::size_t kept, bool topDown = false) {
    Bytes file = CoordinateFile(7, 20);
    if (topDown) {
        const auto row = [&](std::size_t y) { return file.begin() + kHeadersSize + 24 * y; };
        for (std::size_t y = 0; y < 10; ++y) {
            std::swap_ranges(row(y), row(y + 1), row(19 - y));
        }
        StoreU32(file.data() + 22, static_cast<std::uint32_t>(-20));
    }
    file.resize(kHeadersSize + kept);
    return file;
}

class Partial : public Cli {
protected:
    // What the window saves of the cut file at name: the rows there, the rest transparent.
    Bytes windowSaves(const std::string& name, bool flipY = false) const {
        std::string refusal;
        BmpImage image = BmpImage::loadFromFile(m_folder / name, refusal, MissingRows::Transparent);
        EXPECT_TRUE(image.hasImage()) << refusal;
        if (flipY) {
            image.flipY();
        }
        const fs::path saved = m_folder / (flipY ? "flipped-" + name : "saved-" + name);
        EXPECT_TRUE(image.writeToFile(saved));
        return ReadFile(saved);
    }
    // What the window saves of cut.bmp, and flipped top to bottom; the first as PNG.
    struct Saved {
        Bytes bmp, flipped, png;
    };
    Saved windowSavesCut() const {
        Saved saved{windowSaves("cut.bmp"), windowSaves("cut.bmp", true), {}};
        EXPECT_EQ(Tavrio({"convert", "saved-cut.bmp", "saved.png"}).status, 0);
        saved.png = ReadFile(m_folder / "saved.png");
        return saved;
    }

    // A command line that writes output, which must then hold expected.
    struct Conversion {
        std::string line;
        std::string output;
        const Bytes& expected;
    };
    void expectWritten(std::span<const Conversion> conversions, const std::string& what) const {
        for (const Conversion& c : conversions) {
            const ProcessResult run = Shell(c.line);
            EXPECT_EQ(run.status, 0) << what << c.line << "\n" << run.err;
            EXPECT_EQ(ReadFile(m_folder / c.output), c.expected) << what << c.line;
            fs::remove(m_folder / c.output);
        }
    }
};

TEST_F(Partial, IsRefusedWithoutItForEveryInputAndOutput) {
    write("cut.bmp", CutPicture(24 * 5 + 10));
    const std::string refusal = "rows missing: 130 of 477 bytes of pixel data\n";
    struct Case {
        std::string line;
        std::string err;
    };
    const Case cases[] = {
        {.line = Command({"convert", "cut.bmp", "out.bmp"}), .err = "cut.bmp: " + refusal},
        {.line = Command({"convert", "cut.bmp", "out.png"}), .err = "cut.bmp: " + refusal},
        {.line = Command({"convert", "-", "out.bmp"}) + " < cut.bmp",
         .err = "standard input: " + refusal},
        {.line = Command({"convert", "--suffix", "-out", "cut.bmp"}), .err = "cut.bmp: " + refusal},
    };
    for (const Case& c : cases) {
        const ProcessResult run = Shell(c.line);
        EXPECT_EQ(run.status, 1) << c.line;
        EXPECT_EQ(run.err, "tavrio-cli: " + c.err) << c.line;
        EXPECT_FALSE(fs::exists(m_folder / "out.bmp"));
        EXPECT_FALSE(fs::exists(m_folder / "out.png"));
        EXPECT_FALSE(fs::exists(m_folder / "cut-out.bmp"));
    }
}

// The same picture from a file and from standard input, to a file and to standard output, one
// file or a batch, in bands or whole: what the window saves, and its PNG.
TEST_F(Partial, WritesWhatTheWindowSavesFromEveryInputToEveryOutput) {
    for (const bool topDown : {false, true}) {
        write("cut.bmp", CutPicture(24 * 5 + 10, topDown));
        const auto [saved, flipped, png] = windowSavesCut();
        const Conversion cases[] = {
            {Command({"convert", "--partial", "cut.bmp", "out.bmp"}), "out.bmp", saved},
            {Command({"convert", "cut.bmp", "out.bmp", "--partial"}), "out.bmp", saved},
            {Command({"convert", "--partial", "cut.bmp", "out.png"}), "out.png", png},
            {Command({"convert", "--partial", "-", "out.bmp"}) + " < cut.bmp", "out.bmp", saved},
            {Command({"convert", "--partial", "-", "-"}) + " < cut.bmp > out.bmp", "out.bmp",
             saved},
            {Command({"convert", "--partial", "--format", "png", "-", "-"}) +
                 " < cut.bmp > out.png",
             "out.png", png},
            {Command({"convert", "--partial", "--flip-y", "cut.bmp", "out.bmp"}), "out.bmp",
             flipped},
            {Command({"convert", "--partial", "--flip-y", "-", "-"}) + " < cut.bmp > out.bmp",
             "out.bmp", flipped},
            {Command({"convert", "--partial", "--rotate-cw", "--rotate-ccw", "--flip-y", "cut.bmp",
                      "out.bmp"}),
             "out.bmp", flipped},
            {Command({"convert", "--partial", "--png-compression", "default", "-j", "2", "--suffix",
                      "-out", "cut.bmp", "saved-cut.bmp"}),
             "cut-out.bmp", saved},
            {Command({"convert", "--partial", "--format", "png", "-o", "dir", "cut.bmp"}),
             "dir/cut.png", png},
        };
        fs::create_directory(m_folder / "dir");
        expectWritten(cases, topDown ? "top-down: " : "");
    }
}

// A run-length stream that runs out: with --partial, the rows it describes whole and the rest
// transparent, in its own order a band at a time as whole; without, as before, what it does not
// describe palette colour 0.
TEST_F(Partial, TakesARunLengthStreamThatRunsOut) {
    for (const bool topDown : {false, true}) {
        Bytes stream;
        for (std::uint8_t row = 0; row < 20; ++row) {
            stream.insert(stream.end(), {3, std::uint8_t(row % 4), 4, 1, 0, 0});
        }
        BmpLayout layout = Rle8Layout(7, topDown ? -20 : 20, stream);
        Bytes file = BuildBmp(layout);
        file.resize(file.size() - 6 * 13 - 2); // 7 rows whole, and part of the next
        write("cut.bmp", file);
        const auto [saved, flipped, png] = windowSavesCut();
        const Conversion cases[] = {
            {Command({"convert", "--partial", "cut.bmp", "out.bmp"}), "out.bmp", saved},
            {Command({"convert", "--partial", "-", "-"}) + " < cut.bmp > out.bmp", "out.bmp",
             saved},
            {Command({"convert", "--partial", "--flip-y", "-", "-"}) + " < cut.bmp > out.bmp",
             "out.bmp", flipped},
            {Command({"convert", "--partial", "--flip-y", "cut.bmp", "out.bmp"}), "out.bmp",
             flipped},
            {Command({"convert", "--partial", "cut.bmp", "out.png"}), "out.png", png},
            {Command({"convert", "--partial", "--rotate-cw", "--rotate-ccw", "cut.bmp", "out.bmp"}),
             "out.bmp", saved},
        };
        expectWritten(cases, topDown ? "top-down: " : "");
        BmpImage before = LoadBytes(file);
        ASSERT_TRUE(before.writeToFile(m_folder / "before.bmp"));
        ASSERT_EQ(Tavrio({"convert", "cut.bmp", "out.bmp"}).status, 0);
        EXPECT_EQ(ReadFile(m_folder / "out.bmp"), ReadFile(m_folder / "before.bmp"));
    }
}

TEST_F(Partial, ChangesNothingForAWholeFile) {
    write("whole.bmp", CoordinateFile(7, 20));
    ASSERT_EQ(Tavrio({"convert", "whole.bmp", "plain.bmp"}).status, 0);
    ASSERT_EQ(Tavrio({"convert", "--partial", "whole.bmp", "partial.bmp"}).status, 0);
    EXPECT_EQ(ReadFile(m_folder / "partial.bmp"), ReadFile(m_folder / "plain.bmp"));
}

// Headers alone, a cut in the colour table, less than one row, headers that are refused:
// nothing to show, refused as without --partial, and nothing written.
TEST_F(Partial, FilesWithNothingToShowAreRefusedAsBefore) {
    Bytes palette = BuildBmp(Indexed8Layout(4, 4, {{0, 1, 2, 3}}));
    palette.resize(54 + 6);
    Bytes badHeader = CutPicture(24 * 5);
    badHeader[28] = 7; // 7 bits a pixel
    const std::pair<std::string, Bytes> files[] = {
        {"headers.bmp", CutPicture(0)},
        {"palette.bmp", palette},
        {"part-row.bmp", CutPicture(20)},
        {"bad-header.bmp", badHeader},
    };
    for (const auto& [name, bytes] : files) {
        write(name, bytes);
        const ProcessResult without = Tavrio({"convert", name, "out.bmp"});
        ASSERT_EQ(without.status, 1) << name;
        for (const std::string& line :
             {Command({"convert", "--partial", name, "out.bmp"}),
              Command({"convert", "--partial", name, "out.png"}),
              Command({"convert", "--partial", "-", "-"}) + " < " + name + " > out.bmp"}) {
            const ProcessResult run = Shell(line);
            EXPECT_EQ(run.status, 1) << line;
            EXPECT_EQ(run.err, line.find("<") != std::string::npos
                                   ? "tavrio-cli: standard input" +
                                         without.err.substr(without.err.find(": ", 12))
                                   : without.err)
                << line;
            EXPECT_FALSE(fs::exists(m_folder / "out.png")) << line;
            EXPECT_TRUE(!fs::exists(m_folder / "out.bmp") || ReadFile(m_folder / "out.bmp").empty())
                << line;
            fs::remove(m_folder / "out.bmp");
        }
    }
}

} // namespace
