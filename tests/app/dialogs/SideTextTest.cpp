// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The split dialog's side, as its edit box reads it.
#include "SplitDialog.h"
#include "SplitIntoTiles.h"

#include <gtest/gtest.h>

namespace {

TEST(SideText, ReadsLikeWtoiWithoutOverflow) {
    struct Case {
        const char* text;
        std::int32_t value;
        bool accepted;
    };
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
