// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The order Next and Previous File walk a folder in.
#include "NeighbourFiles.h"

#include "BmpFixtures.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

TEST(NaturalOrder, NumbersByValueLettersWithoutCaseTiesByBytes) {
    struct Case {
        const char* before;
        const char* after;
    };
    // Plain byte order would put photo10 before photo2, and every capital before the small
    // letters. The last pair has numbers of 20 and 21 digits, more than 64 bits hold, so a value
    // read into such an integer would overflow.
    const Case cases[] = {
        {.before = "photo2.bmp", .after = "photo10.bmp"},
        {.before = "photo1.bmp", .after = "Photo3.BMP"},
        {.before = "Photo3.BMP", .after = "photo10.bmp"},
        {.before = "a.bmp", .after = "B.bmp"},
        {.before = "img007.bmp", .after = "img8.bmp"},
        {.before = "x9y2.bmp", .after = "x9y10.bmp"},
        // Equal but for case: by bytes.
        {.before = "PHOTO.bmp", .after = "photo.bmp"},
        {.before = "photo.bmp", .after = "photo1.bmp"},
        {.before = "n99999999999999999999.bmp", .after = "n100000000000000000000.bmp"}};
    for (const Case& c : cases) {
        EXPECT_TRUE(ComesBeforeNaturally(c.before, c.after)) << c.before << " < " << c.after;
        // Asked the other way round as well, so a comparison that says true to both orders fails.
        EXPECT_FALSE(ComesBeforeNaturally(c.after, c.before)) << c.after << " < " << c.before;
    }
    // A name does not come before itself, as any strict ordering requires.
    EXPECT_FALSE(ComesBeforeNaturally("same.bmp", "same.bmp"));
}

// The files are written out of order, and notes.txt holds a picture's bytes, so it is the name
// that leaves it out.
TEST(NeighbourFiles, WrapAroundOnlyBmpNamesAndReadTheFolderAfresh) {
    const TempFolder folder;
    for (const char* name :
         {"photo10.bmp", "photo2.bmp", "Photo3.BMP", "photo1.bmp", "notes.txt"}) {
        folder.write(name, Picture3x2());
    }
    // By name it would follow photo10.bmp, so the two wrapping steps below would land on it if
    // folders were not passed over.
    fs::create_directory(folder / "zz.bmp"); // a folder, not a picture
    const auto next = [&](const char* from, bool forward) {
        return NeighbourFile(folder / from, forward).filename().string();
    };
    EXPECT_EQ(next("photo1.bmp", true), "photo2.bmp");
    EXPECT_EQ(next("photo2.bmp", true), "Photo3.BMP");
    EXPECT_EQ(next("Photo3.BMP", true), "photo10.bmp");
    EXPECT_EQ(next("photo10.bmp", true), "photo1.bmp");
    EXPECT_EQ(next("photo1.bmp", false), "photo10.bmp");
    EXPECT_EQ(next("photo10.bmp", false), "Photo3.BMP");
    // A file that has gone since, and one added since.
    EXPECT_EQ(next("photo5.bmp", true), "photo10.bmp");
    // Photo3.BMP led to photo10.bmp before; with 7 between 3 and 10 it must now lead here, which a
    // listing kept from an earlier call would miss.
    folder.write("photo7.bmp", Picture3x2());
    EXPECT_EQ(next("Photo3.BMP", true), "photo7.bmp");
    // A folder that cannot be listed gives an empty path, not an exception.
    EXPECT_TRUE(NeighbourFile(folder / "none" / "a.bmp", true).empty());
}

} // namespace
