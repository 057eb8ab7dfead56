// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Writing an edited picture band by band gives the very file that saving the edited working
// image gives, for every form the reader opens; a file that shrinks under the read fails the
// write and keeps what was there.
#include "EditedBands.h"

#include "BmpFile.h"
#include "BmpFixtures.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

struct Edits {
    const char* name;
    bool flipX, flipY;
    std::vector<Channel> inverts;
};

const Edits kEdits[] = {
    {"none", false, false, {}},
    {"flip x", true, false, {}},
    {"flip y", false, true, {}},
    {"both flips and two inverts", true, true, {Channel::Red, Channel::Blue}},
    {"green twice", false, false, {Channel::Green, Channel::Green}},
};

// What the window's Save writes after the same edits.
Bytes SavedAfter(const Bytes& file, const Edits& edits, const TempFolder& folder) {
    CBmpImage image = LoadBytes(file);
    if (edits.flipX) {
        image.FlipX();
    }
    if (edits.flipY) {
        image.FlipY();
    }
    for (const Channel channel : edits.inverts) {
        image.InvertChannel(channel);
    }
    const fs::path out = folder / "saved.bmp";
    EXPECT_TRUE(image.WriteToFile(out));
    return ReadFile(out);
}

TEST(EditedBands, EveryFormAndEditGivesTheBytesSaveGives) {
    const TempFolder folder;
    // A tall picture as well, so that it takes several bands of a megabyte.
    std::vector<std::pair<std::string, Bytes>> files = SeedFixtures();
    files.emplace_back("coordinates-700x900.bmp", CoordinateFile(700, 900));
    int streamed = 0;
    for (const auto& [name, bytes] : files) {
        const fs::path in = folder.Write(name, bytes);
        for (const Edits& edits : kEdits) {
            CBmpFile reader(in, CBmpFile::Reading::Bands);
            ASSERT_TRUE(reader.IsLoaded()) << name << ": " << reader.GetRefusal();
            if (!reader.CanConvertBands()) {
                continue; // run-length streams go through the whole image
            }
            EditSet set;
            set.flipX = edits.flipX;
            set.flipY = edits.flipY;
            for (const Channel channel : edits.inverts) {
                set.InvertChannel(channel);
            }
            const fs::path out = folder / "streamed.bmp";
            WriteFailure failure;
            ASSERT_TRUE(WriteEditedBands(reader, set, out, failure)) << name << ": " << edits.name;
            EXPECT_EQ(ReadFile(out), SavedAfter(bytes, edits, folder))
                << name << ": " << edits.name;
            ++streamed;
        }
    }
    EXPECT_GT(streamed, 50); // most forms stream
}

TEST(EditedBands, AFileThatShrinksUnderTheReadFailsTheWriteAndKeepsTheOldFile) {
    const TempFolder folder;
    const fs::path in = folder.Write("big.bmp", CoordinateFile(1000, 1000));
    const fs::path out = folder.Write("out.bmp", Bytes{'o', 'l', 'd'});
    CBmpFile reader(in, CBmpFile::Reading::Bands);
    ASSERT_TRUE(reader.CanConvertBands());
    fs::resize_file(in, 54 + 3000 * 400); // 400 of its 1000 rows are left
    WriteFailure failure;
    EXPECT_FALSE(WriteEditedBands(reader, EditSet{}, out, failure));
    EXPECT_NE(failure.reason.find("changed while it was read"), std::string::npos)
        << failure.reason;
    EXPECT_EQ(ReadFile(out), (Bytes{'o', 'l', 'd'}));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
}

TEST(EditedBands, AWholeLoadFromAFileThatShrankGivesNoImageAndSaysWhy) {
    const TempFolder folder;
    const fs::path in = folder.Write("big.bmp", CoordinateFile(2000, 1500));
    const CBmpFile reader(in, CBmpFile::Reading::Bands);
    ASSERT_TRUE(reader.IsLoaded());
    fs::resize_file(in, 54 + 6000 * 700);
    std::string why;
    EXPECT_FALSE(reader.CreateConvertedImage(&why));
    EXPECT_NE(why.find("changed while it was read"), std::string::npos) << why;
}

} // namespace
