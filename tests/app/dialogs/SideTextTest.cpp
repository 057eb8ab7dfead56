// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The split dialog's side, as its edit box reads it.
#include "SplitDialog.h"
#include "SplitIntoTiles.h"

#include <gtest/gtest.h>

namespace {

// Passes typed texts through ReadSideText and its results through IsAcceptedSide, so that reading
// and judging are checked apart: "12abc" reads as 12 and is accepted, while "-3" reads as -3 and
// is refused.
TEST(SideText, ReadsLikeAtoiWithoutOverflow) {
    struct Case {
        const char* text;
        std::int32_t value;
        bool accepted;
    };
    // Sides from 2 to 1000 are accepted. The long row of digits reads as 1001, one above the
    // largest, so it stays refused instead of wrapping round to a number that might be accepted.
    const Case cases[] = {
        {.text = "2", .value = 2, .accepted = true},
        {.text = "12", .value = 12, .accepted = true},
        {.text = "007", .value = 7, .accepted = true},
        {.text = "1000", .value = 1000, .accepted = true},
        {.text = "  5", .value = 5, .accepted = true},
        {.text = "+4", .value = 4, .accepted = true},
        {.text = "12abc", .value = 12, .accepted = true},
        {.text = "1", .value = 1, .accepted = false},
        {.text = "0", .value = 0, .accepted = false},
        {.text = "", .value = 0, .accepted = false},
        {.text = "abc", .value = 0, .accepted = false},
        {.text = "-3", .value = -3, .accepted = false},
        {.text = "1001", .value = 1001, .accepted = false},
        {.text = "99999999999999999999999", .value = 1001, .accepted = false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadSideText(c.text), c.value) << c.text;
        EXPECT_EQ(IsAcceptedSide(ReadSideText(c.text), kLargestSide), c.accepted) << c.text;
    }
}

} // namespace
