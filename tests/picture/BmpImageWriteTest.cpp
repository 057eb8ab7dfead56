// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Saving: a complete file or none, never a half-written or emptied one.
#include "BmpFixtures.h"
#include "FileSizeLimit.h"
#include "TempFolder.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace fs = std::filesystem;

namespace {

// Checks that saving a BmpImage either puts its whole block at the path or fails and leaves what
// was there. Each test works in a temporary folder, and most compare the folder's full listing
// afterwards, so a leftover working file shows up as an extra name. The names are sorted because a
// directory iterator gives them in no set order.
std::vector<fs::path> Entries(const fs::path& folder) {
    std::vector<fs::path> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(BmpImageWrite, WritesTheBlockByteForByte) {
    const TempFolder folder;
    const BmpImage image = LoadBytes(Picture3x2());
    const fs::path out = folder / "out.bmp";
    ASSERT_TRUE(image.writeToFile(out));
    EXPECT_EQ(ReadFile(out), BlockBytes(image));
    EXPECT_EQ(Entries(folder.path()), std::vector<fs::path>{"out.bmp"});

    const BmpFile reread(out);
    ASSERT_TRUE(reread.isLoaded());
    EXPECT_EQ(reread.description(), "[3x2 | 32bpp | Not compressed | Not flipped | Not Indexed]");
    // Loading the saved file must give the same block, so a save and a load together lose nothing.
    EXPECT_EQ(BlockBytes(BmpImage::loadFromFile(out)), BlockBytes(image));
}

TEST(BmpImageWrite, EmptyRecordWritesNothingAndFails) {
    const TempFolder folder;
    const fs::path existing = folder.write("keep.bmp", Picture3x2());
    const BmpImage empty;
    EXPECT_FALSE(empty.writeToFile(existing));
    // The refusal has to come before the target is opened for writing, or the old file would be
    // emptied.
    EXPECT_EQ(ReadFile(existing), Picture3x2());
    EXPECT_FALSE(empty.writeToFile(folder / "new.bmp"));
    EXPECT_FALSE(fs::exists(folder / "new.bmp"));
}

TEST(BmpImageWrite, MissingFolderFailsAndCreatesNothing) {
    const TempFolder folder;
    const BmpImage image = LoadBytes(Picture3x2());
    // Two levels are missing, and the save must not create either of them.
    EXPECT_FALSE(image.writeToFile(folder / "no" / "such" / "out.bmp"));
    EXPECT_TRUE(Entries(folder.path()).empty());
}

TEST(BmpImageWrite, FolderInTheWayIsLeftAlone) {
    const TempFolder folder;
    fs::create_directory(folder / "taken.bmp");
    const BmpImage image = LoadBytes(Picture3x2());
    // A folder already has the name, so the save cannot put its file there and must also clear up
    // after itself.
    EXPECT_FALSE(image.writeToFile(folder / "taken.bmp"));
    EXPECT_TRUE(fs::is_directory(folder / "taken.bmp"));
    EXPECT_EQ(Entries(folder.path()), std::vector<fs::path>{"taken.bmp"});
}

TEST(BmpImageWrite, ReplacedFileKeepsItsPermissions) {
    const TempFolder folder;
    // Ten bytes, shorter than the 78 of the new block and unlike them, so old and new contents
    // cannot be confused.
    const fs::path target = folder.write("shared.bmp", Bytes(10, 0x55));
    // This is 0640, neither the 0600 of a private temporary file nor the common default of 0644,
    // so the bits must be carried over from the old file.
    const auto perms = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(target, perms);
    const BmpImage image = LoadBytes(Picture3x2());
    ASSERT_TRUE(image.writeToFile(target));
    EXPECT_EQ(ReadFile(target), BlockBytes(image));
    EXPECT_EQ(fs::status(target).permissions(), perms);
    EXPECT_EQ(Entries(folder.path()), std::vector<fs::path>{"shared.bmp"});
}

// A file-size limit below the block makes the write fall short, as a full disk would.
TEST(BmpImageWrite, ShortWriteLeavesTheOldFileAndNoTemporary) {
    const TempFolder folder;
    const Bytes old(10, 0x55);
    const fs::path target = folder.write("old.bmp", old);
    const BmpImage image = LoadBytes(Picture3x2());

    // Starts true, so the false expected below can only come from the save.
    bool written = true;
    {
        // 40 bytes are fewer than the block's 78. The inner scope ends the limit before the checks
        // read the folder.
        const FileSizeLimit limit(40);
        ASSERT_TRUE(limit.isInForce());
        written = image.writeToFile(target);
    }

    EXPECT_FALSE(written);
    EXPECT_EQ(ReadFile(target), old);
    EXPECT_EQ(Entries(folder.path()), std::vector<fs::path>{"old.bmp"});
}

} // namespace
