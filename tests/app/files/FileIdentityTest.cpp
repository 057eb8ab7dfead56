// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Telling a file from itself as it was read, by its identity alone, on real files.
#include "FileIdentity.h"

#include "TempFolder.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Whether a save to target, after change, is a save over a file another program changed: the
// file known is photo.bmp, as it was when read.
TEST(FileIdentity, ASaveOverTheFileReadIsToldWhenAnotherProgramChangedIt) {
    // Each case runs in a folder of its own: the picture is written, its identity taken, change
    // run, and then the question asked about target.
    struct Case {
        const char* what;
        // Runs after the identity is taken, so whatever it does counts as another program's doing.
        std::function<void(const TempFolder&)> change;
        // Joined to the case's folder at the check. Where it is not photo.bmp itself, it is
        // another way to the same file, or a file of its own.
        fs::path target;
        bool expected;
    };
    const auto nothing = [](const TempFolder&) {};
    const Case cases[] = {
        {.what = "untouched", .change = nothing, .target = "photo.bmp", .expected = false},
        {.what = "untouched, through another spelling of its path",
         .change = nothing,
         .target = "sub/../photo.bmp",
         .expected = false},
        {.what = "written again, longer",
         .change = [](const TempFolder& folder) { folder.write("photo.bmp", Bytes(11, 2)); },
         .target = "photo.bmp",
         .expected = true},
        {.what = "modified a nanosecond later, nothing else",
         .change =
             [](const TempFolder& folder) {
                 // Size and bytes stay as they were, so the difference has to come from the file's
                 // times. The added nanosecond needs a file system that keeps times that finely.
                 const fs::path file = folder / "photo.bmp";
                 fs::last_write_time(file, fs::last_write_time(file) + std::chrono::nanoseconds(1));
             },
         .target = "photo.bmp",
         .expected = true},
        {.what = "another file of the same bytes renamed over it",
         .change =
             [](const TempFolder& folder) {
                 const fs::path file = folder / "photo.bmp";
                 // new.bmp has the same ten bytes, so neither size nor content tells it apart. It
                 // is written while photo.bmp still stands, so the two cannot share an inode
                 // number, as they might if photo.bmp were removed first.
                 fs::rename(folder.write("new.bmp", Bytes(10, 1)), file);
             },
         .target = "photo.bmp",
         .expected = true},
        {.what = "written again, through another spelling of its path",
         .change = [](const TempFolder& folder) { folder.write("photo.bmp", Bytes(3, 2)); },
         .target = "sub/../photo.bmp",
         .expected = true},
        {.what = "written again, saved through a link to it",
         .change =
             [](const TempFolder& folder) {
                 folder.write("photo.bmp", Bytes(3, 2));
                 // The link's name has nothing in common with photo.bmp, so comparing the paths'
                 // texts would miss that a save through it lands on the file read.
                 fs::create_symlink(folder / "photo.bmp", folder / "link.bmp");
             },
         .target = "link.bmp",
         .expected = true},
        {.what = "written again, saved through another hard link",
         .change =
             [](const TempFolder& folder) {
                 // A hard link has no target to resolve: only the file's own identity shows that
                 // both names are one file. It is made before the write, so the file already has
                 // both names when its bytes change.
                 fs::create_hard_link(folder / "photo.bmp", folder / "sub/hard.bmp");
                 folder.write("photo.bmp", Bytes(3, 2));
             },
         .target = "sub/hard.bmp",
         .expected = true},
        {.what = "removed: nothing to replace",
         .change = [](const TempFolder& folder) { fs::remove(folder / "photo.bmp"); },
         .target = "photo.bmp",
         .expected = false},
        {.what = "another file, newly written",
         .change = [](const TempFolder& folder) { folder.write("other.bmp", Bytes(10, 1)); },
         .target = "other.bmp",
         .expected = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TempFolder folder;
        // Needed for the hard link made in it, and for "sub/../photo.bmp": the system looks sub up
        // before it steps back out, so without the folder that spelling leads nowhere.
        fs::create_directories(folder / "sub");
        const fs::path photo = folder.write("photo.bmp", Bytes(10, 1));
        // Must come before change; taken after it, the identity would describe the changed file
        // and no case could expect true.
        const FileIdentity known = IdentityOf(photo);
        // A failed ASSERT leaves the whole test, so the cases after it do not run either.
        ASSERT_EQ(known.presence, FileIdentity::Presence::Present);
        c.change(folder);
        EXPECT_EQ(ReplacesChangedFile(folder / c.target, photo, known), c.expected);
    }
}

TEST(FileIdentity, TellsWhatStandsAtAPath) {
    const TempFolder folder;
    const fs::path photo = folder.write("photo.bmp", Bytes(10, 1));
    const FileIdentity identity = IdentityOf(photo);
    EXPECT_EQ(identity.presence, FileIdentity::Presence::Present);
    EXPECT_EQ(identity.size, 10u);
    // Two readings of an untouched file must compare equal, or each save would look like one over
    // a changed file.
    EXPECT_EQ(IdentityOf(photo), identity);
    EXPECT_EQ(IdentityOf(folder / "missing.bmp").presence, FileIdentity::Presence::Missing);
    // A file where a folder should be is no folder to hold the name.
    EXPECT_EQ(IdentityOf(photo / "inside.bmp").presence, FileIdentity::Presence::Missing);
    // A symlink may be made to a name that does not exist. The link itself is there, so Missing
    // shows that it is what the link leads to that counts.
    fs::create_symlink(folder / "gone.bmp", folder / "dangling.bmp");
    EXPECT_EQ(IdentityOf(folder / "dangling.bmp").presence, FileIdentity::Presence::Missing);
    // Nothing was known: a save there replaces no file that was read.
    EXPECT_FALSE(ReplacesChangedFile(photo, fs::path(), FileIdentity()));
}

} // namespace
