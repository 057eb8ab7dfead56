// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The split dialog's texts: the folder of a path, and the side as the edit box reads it.
#include "FolderText.h"
#include "SplitDialog.h"
#include "SplitIntoTiles.h"

#include <gtest/gtest.h>

namespace {

// A path has a folder only where some text stands before its last slash, once the outer blanks are
// gone. So "/tavrio" is refused just like a name with no slash at all.
TEST(ExtractFolder, TakesTheTextBeforeTheLastSlash) {
    struct Case {
        std::string path;
        bool found;
        std::string folder;
    };
    for (const Case& c : {
             Case{"/usr/local/bin/tavrio", true, "/usr/local/bin"},
             Case{"/opt/tavrio", true, "/opt"},
             Case{"  /opt/tavrio  ", true, "/opt"},
             Case{"build/app/tavrio", true, "build/app"},
             Case{"/opt\\odd/tavrio", true, "/opt\\odd"}, // a backslash is part of a name
             Case{"C:\\Tools\\app.exe", false, "unchanged"},
             Case{"tavrio", false, "unchanged"},
             Case{"/tavrio", false, "unchanged"},
             Case{"", false, "unchanged"},
             Case{"   ", false, "unchanged"},
         }) {
        // The marker text shows that a refused path leaves the caller's string alone: for "tavrio"
        // the result is false and folder still reads "unchanged".
        std::string folder = "unchanged";
        EXPECT_EQ(ExtractFolder(c.path, folder), c.found) << c.path;
        EXPECT_EQ(folder, c.folder) << c.path;
    }
}

TEST(FolderText, AChosenFolderEndsWithOneSlash) {
    struct Case {
        const char* chosen;
        const char* text;
    };
    for (const Case& c : {Case{"/pics", "/pics/"}, Case{" /pics/ ", "/pics/"}, Case{"/", "/"},
                          Case{"  ", ""}, Case{"Bilder-\xC3\xA4", "Bilder-\xC3\xA4/"}}) {
        EXPECT_EQ(AsFolderText(c.chosen).native(), c.text) << c.chosen;
    }
    // Unlike ExtractFolder, FolderOfFile keeps the slash, so a file in the root gives "/" while a
    // bare name gives an empty path, and the two stay distinct.
    EXPECT_EQ(FolderOfFile("/pics/p.bmp").native(), "/pics/");
    EXPECT_EQ(FolderOfFile("/p.bmp").native(), "/");
    EXPECT_EQ(FolderOfFile("p.bmp").native(), "");
}

TEST(SideText, ReadsLikeWtoiWithoutOverflow) {
    struct Case {
        const char* text;
        std::int32_t value;
        bool accepted;
    };
    // Reading stops at the first character after the number that is not a digit, and gives 0 when
    // there is no number. The very long number reads as 1001, the same as "1001" itself, so that
    // it is refused and does not wrap round to some small, acceptable side.
    for (const Case& c : {
             Case{"2", 2, true},
             Case{"12", 12, true},
             Case{"007", 7, true},
             Case{"1000", 1000, true},
             Case{"  5", 5, true},
             Case{"+4", 4, true},
             Case{"12abc", 12, true},
             Case{"1", 1, false},
             Case{"0", 0, false},
             Case{"", 0, false},
             Case{"abc", 0, false},
             Case{"-3", -3, false},
             Case{"1001", 1001, false},
             Case{"99999999999999999999999", 1001, false},
         }) {
        EXPECT_EQ(ReadSideText(c.text), c.value) << c.text;
        EXPECT_EQ(IsAcceptedSide(ReadSideText(c.text), kLargestSide), c.accepted) << c.text;
    }
}

} // namespace
