// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Folder paths: the folder of a path, and of a chosen folder.
#include "FolderPath.h"

#include <gtest/gtest.h>

namespace {

// ExtractFolder answers twice: by its return value, and through the string it is given, which it
// must leave alone when it finds no folder.
TEST(ExtractFolder, TakesTheTextBeforeTheLastSlash) {
    struct Case {
        std::string path;
        bool found;
        std::string folder;
    };
    // Blanks around the path are dropped first, so "  /opt/tavrio  " gives "/opt". A slash at the
    // very start does not count as a folder found: "/tavrio" gives false.
    const Case cases[] = {
        {.path = "/usr/local/bin/tavrio", .found = true, .folder = "/usr/local/bin"},
        {.path = "/opt/tavrio", .found = true, .folder = "/opt"},
        {.path = "  /opt/tavrio  ", .found = true, .folder = "/opt"},
        {.path = "build/app/tavrio", .found = true, .folder = "build/app"},
        // A backslash is part of a name.
        {.path = "/opt\\odd/tavrio", .found = true, .folder = "/opt\\odd"},
        {.path = "C:\\Tools\\app.exe", .found = false, .folder = "unchanged"},
        {.path = "tavrio", .found = false, .folder = "unchanged"},
        {.path = "/tavrio", .found = false, .folder = "unchanged"},
        {.path = "", .found = false, .folder = "unchanged"},
        {.path = "   ", .found = false, .folder = "unchanged"},
    };
    for (const Case& c : cases) {
        // Set anew for each case, to a text no path here yields, so a write on failure shows.
        std::string folder = "unchanged";
        EXPECT_EQ(ExtractFolder(c.path, folder), c.found) << c.path;
        EXPECT_EQ(folder, c.folder) << c.path;
    }
}

// The slash is added only where it is missing. Blanks alone give an empty path, not "/", which
// would be the root.
TEST(FolderPath, AChosenFolderEndsWithOneSlash) {
    struct Case {
        const char* chosen;
        const char* text;
    };
    const Case cases[] = {{.chosen = "/pics", .text = "/pics/"},
                          {.chosen = " /pics/ ", .text = "/pics/"},
                          {.chosen = "/", .text = "/"},
                          {.chosen = "  ", .text = ""},
                          {.chosen = "Bilder-\xC3\xA4", .text = "Bilder-\xC3\xA4/"}};
    for (const Case& c : cases) {
        // Compared as text, since fs::path compares by elements and would take "/pics//" for
        // "/pics/".
        EXPECT_EQ(FolderWithSlash(c.chosen).native(), c.text) << c.chosen;
    }
    EXPECT_EQ(FolderOfFile("/pics/p.bmp").native(), "/pics/");
    // Unlike ExtractFolder, which finds no folder in such a path, this gives the root, slash
    // included.
    EXPECT_EQ(FolderOfFile("/p.bmp").native(), "/");
    EXPECT_EQ(FolderOfFile("p.bmp").native(), "");
}

} // namespace
