// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The split dialog's texts: the folder of a path, and the side as the edit box reads it.
#include "FolderPaths.h"
#include "SideText.h"

#include <gtest/gtest.h>

namespace {

TEST(ExtractFolder, TakesTheTextBeforeTheLastSlash) {
    struct Case {
        std::wstring path;
        bool found;
        std::wstring folder;
    };
    for (const Case& c : {
             Case{L"/usr/local/bin/tavrio", true, L"/usr/local/bin"},
             Case{L"/opt/tavrio", true, L"/opt"},
             Case{L"  /opt/tavrio  ", true, L"/opt"},
             Case{L"build/app/tavrio", true, L"build/app"},
             Case{L"/opt\\odd/tavrio", true, L"/opt\\odd"}, // a backslash is part of a name
             Case{L"C:\\Tools\\app.exe", false, L"unchanged"},
             Case{L"tavrio", false, L"unchanged"},
             Case{L"/tavrio", false, L"unchanged"},
             Case{L"", false, L"unchanged"},
             Case{L"   ", false, L"unchanged"},
         }) {
        std::wstring folder = L"unchanged";
        EXPECT_EQ(ExtractFolder(c.path, folder), c.found)
            << std::string(c.path.begin(), c.path.end());
        EXPECT_EQ(folder, c.folder) << std::string(c.path.begin(), c.path.end());
    }
}

TEST(SideText, ReadsLikeWtoiWithoutOverflow) {
    struct Case {
        std::wstring text;
        std::int32_t value;
        bool accepted;
    };
    for (const Case& c : {
             Case{L"2", 2, true},
             Case{L"12", 12, true},
             Case{L"007", 7, true},
             Case{L"1000", 1000, true},
             Case{L"  5", 5, true},
             Case{L"+4", 4, true},
             Case{L"12abc", 12, true},
             Case{L"1", 1, false},
             Case{L"0", 0, false},
             Case{L"", 0, false},
             Case{L"abc", 0, false},
             Case{L"-3", -3, false},
             Case{L"1001", 1001, false},
             Case{L"99999999999999999999999", 1001, false},
         }) {
        EXPECT_EQ(ReadSideText(c.text), c.value) << std::string(c.text.begin(), c.text.end());
        EXPECT_EQ(IsAcceptedSide(ReadSideText(c.text), kLargestSide), c.accepted)
            << std::string(c.text.begin(), c.text.end());
    }
}

} // namespace
