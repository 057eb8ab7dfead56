// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ByteCursor.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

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

TEST(ByteCursor, WritesStopAtTheEndOfTheArea) {
    std::uint8_t area[10];
    std::fill(std::begin(area), std::end(area), 0xEE);
    ByteCursor writer(area, 6); // room for one word and half of the next
    writer.writeDword(0x44332211);
    EXPECT_EQ(writer.dwordCount(), 1);
    writer.writeDword(0x88776655);
    EXPECT_TRUE(writer.isFull());
    writer.writeDword(0xCCBBAA99);
    const std::uint8_t expected[10] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0xEE, 0xEE, 0xEE, 0xEE};
    EXPECT_TRUE(std::equal(std::begin(area), std::end(area), std::begin(expected)));
}

TEST(ByteCursor, RunsAreCutAtTheEndOfTheArea) {
    std::uint8_t area[16];
    std::fill(std::begin(area), std::end(area), 0xEE);
    ByteCursor writer(area, 12);
    writer.writeDwordRun(0x01020304, 1);
    writer.writeDwordRun(0x0A0B0C0D, 0);
    writer.writeDwordRun(0x0A0B0C0D, -5);
    EXPECT_EQ(writer.dwordCount(), 1);
    writer.writeDwordRun(0x05060708, 1000);
    EXPECT_TRUE(writer.isFull());
    EXPECT_EQ(writer.dwordCount(), 3);
    const std::uint8_t expected[16] = {0x04, 0x03, 0x02, 0x01, 0x08, 0x07, 0x06, 0x05,
                                       0x08, 0x07, 0x06, 0x05, 0xEE, 0xEE, 0xEE, 0xEE};
    EXPECT_TRUE(std::equal(std::begin(area), std::end(area), std::begin(expected)));
}

} // namespace
