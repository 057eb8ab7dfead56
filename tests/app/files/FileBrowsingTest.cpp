// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// What Next and Previous File show, where a picture stands among the files they walk, and what
// follows a file sent to the trash: on real folders, without a window.
#include "FileBrowsing.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Runs tables of cases against FileBrowsing, on small files written to a temporary folder. Each
// case builds its own Browsed, turns names into paths in that folder, and asks for a neighbour, a
// place or the file that follows a removal. What a case leaves out takes its default: without a
// list the folder is walked, and without a place none is expected. The names here mix upper and
// lower case and include one file that is not a BMP, so the folder's walk is a, B, c, d.
const std::vector<std::string> kFolder = {"a.bmp", "B.bmp", "c.bmp", "d.bmp", "notes.txt"};

using Place = FileBrowsing::Place;

// A folder holding names, and browsing with the list of listed there; a name "" is no path.
struct Browsed {
    explicit Browsed(const std::vector<std::string>& names,
                     const std::vector<std::string>& listed = {}) {
        for (const std::string& name : names) {
            // Two bytes are enough for these cases, which go by names and places and decode no
            // picture.
            folder.write(name, Bytes{'B', 'M'});
        }
        std::vector<fs::path> list;
        for (const std::string& name : listed) {
            list.push_back(path(name));
        }
        browsing.setList(list);
    }
    // The empty name is kept apart because folder / "" would still name the folder, and the cases
    // for no position and no file need an empty path.
    fs::path path(const std::string& name) const {
        return name.empty() ? fs::path() : folder / name;
    }

    TempFolder folder;
    FileBrowsing browsing;
};

// The temporary folder's own path is left out of the comparison. An empty path gives "", which is
// how the cases say that no file is expected.
std::string NameOf(const fs::path& path) {
    return path.filename().string();
}

TEST(FileBrowsing, NextAndPreviousWalkTheListWhileThePositionIsInItElseTheFolder) {
    const struct {
        const char* what;
        // Walked in the order given, not sorted: in d, a, c the file after a is c, and the one
        // before d is c again, round from the start.
        std::vector<std::string> list = {};
        // Need not exist: b2.bmp is never written, yet its name sorts between B.bmp and c.bmp, so
        // the next file from it is c.bmp.
        std::string position;
        bool forward;
        std::string expected;
    } cases[] = {
        {.what = "the folder's next, in natural order",
         .position = "a.bmp",
         .forward = true,
         .expected = "B.bmp"},
        {.what = "the folder's previous, round from the first",
         .position = "a.bmp",
         .forward = false,
         .expected = "d.bmp"},
        {.what = "the folder's next, round from the last",
         .position = "d.bmp",
         .forward = true,
         .expected = "a.bmp"},
        {.what = "a position that has gone goes on from where its name stood",
         .position = "b2.bmp",
         .forward = true,
         .expected = "c.bmp"},
        {.what = "the list's next, in its own order",
         .list = {"d.bmp", "a.bmp", "c.bmp"},
         .position = "a.bmp",
         .forward = true,
         .expected = "c.bmp"},
        {.what = "the list's previous, round from its first",
         .list = {"d.bmp", "a.bmp", "c.bmp"},
         .position = "d.bmp",
         .forward = false,
         .expected = "c.bmp"},
        {.what = "a list of one goes round to itself",
         .list = {"c.bmp"},
         .position = "c.bmp",
         .forward = true,
         .expected = "c.bmp"},
        {.what = "a file not in the list walks its folder",
         .list = {"d.bmp", "a.bmp"},
         .position = "B.bmp",
         .forward = true,
         .expected = "c.bmp"},
        {.what = "no position: nothing to go on from",
         .position = "",
         .forward = true,
         .expected = ""},
    };
    for (const auto& c : cases) {
        // Built anew for each case, so no position or list carries over from the one before.
        Browsed browsed(kFolder, c.list);
        browsed.browsing.setPosition(browsed.path(c.position));
        EXPECT_EQ(NameOf(browsed.browsing.neighbour(c.forward)), c.expected) << c.what;
    }
}

TEST(FileBrowsing, ThePlaceIsAmongTheFilesWalkedFromThePicture) {
    const struct {
        const char* what;
        std::vector<std::string> list = {};
        std::string file;
        // Numbers count from 1, and notes.txt is not counted: c.bmp is 3 of 4 in the folder.
        std::optional<Place> expected = {};
    } cases[] = {
        {.what = "among the folder's BMP files",
         .file = "c.bmp",
         .expected = Place{.number = 3, .count = 4}},
        {.what = "among the list's, in its order",
         .list = {"d.bmp", "a.bmp"},
         .file = "a.bmp",
         .expected = Place{.number = 2, .count = 2}},
        {.what = "a file not in the list is among its folder's",
         .list = {"d.bmp", "a.bmp"},
         .file = "B.bmp",
         .expected = Place{.number = 2, .count = 4}},
        {.what = "a file that is not a BMP one has no place", .file = "notes.txt"},
        {.what = "no file, no place", .file = ""},
    };
    for (const auto& c : cases) {
        const Browsed browsed(kFolder, c.list);
        // No position is set before this, so the place must follow from the file asked about
        // alone.
        EXPECT_EQ(browsed.browsing.placeOf(browsed.path(c.file)), c.expected) << c.what;
    }
}

// The trash took gone while Next and Previous went on from from: the next picture, and the
// place it stands in without gone.
TEST(FileBrowsing, AfterAFileIsGoneComesTheOneNextWouldHaveShown) {
    const struct {
        const char* what;
        std::vector<std::string> folder = kFolder;
        std::vector<std::string> list = {};
        std::string gone;
        // Differs from gone when Next had already moved past it: with a.bmp gone and B.bmp
        // refused, the walk goes on from B.bmp to c.bmp.
        std::string from;
        std::string expected;
        // Counted without the file gone: once B.bmp is removed the folder holds a, c and d, so
        // c.bmp is 2 of 3.
        std::optional<Place> place = {};
    } cases[] = {
        {.what = "the folder's next",
         .gone = "B.bmp",
         .from = "B.bmp",
         .expected = "c.bmp",
         .place = Place{.number = 2, .count = 3}},
        {.what = "the folder's last: round to its first",
         .gone = "d.bmp",
         .from = "d.bmp",
         .expected = "a.bmp",
         .place = Place{.number = 1, .count = 3}},
        {.what = "Next had gone on to a refused file: the one after it",
         .gone = "a.bmp",
         .from = "B.bmp",
         .expected = "c.bmp",
         .place = Place{.number = 2, .count = 3}},
        {.what = "the folder's only file: none",
         .folder = {"only.bmp"},
         .gone = "only.bmp",
         .from = "only.bmp",
         .expected = ""},
        {.what = "the list's next, the list without the file gone",
         .list = {"d.bmp", "a.bmp", "c.bmp"},
         .gone = "a.bmp",
         .from = "a.bmp",
         .expected = "c.bmp",
         .place = Place{.number = 2, .count = 2}},
        {.what = "Next had gone on to a refused file of the list: the one after it",
         .list = {"a.bmp", "B.bmp", "d.bmp"},
         .gone = "a.bmp",
         .from = "B.bmp",
         .expected = "d.bmp",
         .place = Place{.number = 2, .count = 2}},
        {.what = "the refused file was the list's last: round past the file gone",
         .list = {"a.bmp", "c.bmp"},
         .gone = "c.bmp",
         .from = "a.bmp",
         .expected = "a.bmp",
         .place = Place{.number = 1, .count = 1}},
        {.what = "the list's only file: none",
         .list = {"c.bmp"},
         .gone = "c.bmp",
         .from = "c.bmp",
         .expected = ""},
    };
    for (const auto& c : cases) {
        Browsed browsed(c.folder, c.list);
        // The file leaves the disk before the question is asked, so the answer has to be found for
        // a path that no longer exists.
        fs::remove(browsed.path(c.gone));
        // With a list of a and c, c gone and the walk at a, the next would be c itself; it is
        // passed over and the walk comes round to a, 1 of 1.
        const fs::path next =
            browsed.browsing.nextAfterRemoval(browsed.path(c.gone), browsed.path(c.from));
        EXPECT_EQ(NameOf(next), c.expected) << c.what;
        // Asked after nextAfterRemoval, since the list must have lost the file by then: d, a, c
        // without a makes c.bmp 2 of 2, not 3 of 3. When no file is left, next is empty and has no
        // place.
        EXPECT_EQ(browsed.browsing.placeOf(next), c.place) << c.what;
    }
}

} // namespace
