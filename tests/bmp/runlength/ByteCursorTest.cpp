// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ByteCursor.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Reads three bytes through the cursor until it reports itself exhausted, then checks that a
// further read gives 0 and leaves it exhausted.
TEST(ByteCursor, ReadsEveryByteThenZeroes) {
    const std::uint8_t bytes[] = {7, 8, 9};
    ByteCursor reader(bytes, 3);
    std::vector<int> seen;
    while (!reader.isExhausted()) {
        seen.push_back(reader.readByte());
    }
    EXPECT_EQ(seen, (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(reader.readByte(), 0);
    EXPECT_TRUE(reader.isExhausted());
}

} // namespace
