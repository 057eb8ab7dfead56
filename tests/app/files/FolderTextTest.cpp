// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Folder paths: the folder of a path, and of a chosen folder.
#include "FolderText.h"

#include <gtest/gtest.h>

namespace {

// Both results are checked for each path: whether a folder was found, and the text left in folder.
TEST(ExtractFolder, TakesTheTextBeforeTheLastSlash) {
    struct Case {
        std::string path;
        bool found;
        std::string folder;
    };
    // Case is spelled out in each entry because the loop has to deduce the list's type from it;
    // bare braces would not compile.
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
        // Stays as it is where found is false, so those cases expect this very word back.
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
    // One slash is the rule: "/pics" gains one, " /pics/ " loses its blanks and keeps its own, "/"
    // is not doubled, and blanks alone stay empty.
    for (const Case& c : {Case{"/pics", "/pics/"}, Case{" /pics/ ", "/pics/"}, Case{"/", "/"},
                          Case{"  ", ""}, Case{"Bilder-\xC3\xA4", "Bilder-\xC3\xA4/"}}) {
        // native() gives the exact characters; comparing as paths would let a doubled slash pass.
        EXPECT_EQ(AsFolderText(c.chosen).native(), c.text) << c.chosen;
    }
    EXPECT_EQ(FolderOfFile("/pics/p.bmp").native(), "/pics/");
    EXPECT_EQ(FolderOfFile("/p.bmp").native(), "/");
    // A bare name has no folder, and the answer is empty rather than "./".
    EXPECT_EQ(FolderOfFile("p.bmp").native(), "");
}

} // namespace
