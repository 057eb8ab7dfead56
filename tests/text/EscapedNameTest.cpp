// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "EscapedName.h"

#include <gtest/gtest.h>

namespace {

// Runs a table of names through EscapedName and compares each result whole, covering valid UTF-8,
// C0 and C1 controls, the backslash, stray bytes and an embedded NUL, whose row passes the length
// 8 because a plain literal would end at the NUL.
TEST(EscapedName, ControlsAreEscapedAndEveryOtherCharacterStays) {
    const struct {
        std::string name, shown;
    } cases[] = {
        {"café-Bilder-ä 写真 🐈.bmp", "café-Bilder-ä 写真 🐈.bmp"},
        {"a\nb\tc\rd", "a\\nb\\tc\\rd"},
        {"\x1b[2J\x7f", "\\x1b[2J\\x7f"},
        {"back\\slash", "back\\\\slash"},
        {"C1 CSI \xc2\x9b"
         "31m, NBSP \xc2\xa0",
         "C1 CSI \\xc2\\x9b"
         "31m, NBSP \xc2\xa0"},
        {"Latin-1 caf\xe9, raw CSI \x9b", "Latin-1 caf\xe9, raw CSI \\x9b"},
        {"cut short \xe2\x82", "cut short \xe2\\x82"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapedName(c.name), c.shown);
    }
}

} // namespace
