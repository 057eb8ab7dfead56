// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Paths as the window's texts: every name survives, whatever its bytes; what is shown of it.
#include "PathString.h"

#include <gtest/gtest.h>

namespace {

TEST(PathString, EveryNameSurvivesTheRoundTripThroughQString) {
    for (const std::string name :
         {"plain.bmp", "caf\xC3\xA9.bmp", "caf\xE9.bmp", "\xF0\x9F\x93\xB7 \xE5\xA4\x8F.bmp",
          "\xFF\xFE\x80", "\xED\xA0\x80 a surrogate's bytes", "\xF0\x90\x82\x80\xE9"}) {
        EXPECT_EQ(PathFromQString(QStringFromPath(name)).native(), name) << name;
    }
    EXPECT_EQ(QStringFromPath("caf\xC3\xA9.bmp"), QString::fromUtf8("caf\xC3\xA9.bmp"));
}

TEST(PathString, CarriedBytesAreShownAsReplacementCharacters) {
    EXPECT_EQ(ReadableText(QStringFromPath("caf\xE9.bmp")), QString::fromUtf8("caf\uFFFD.bmp"));
    // U+10080's low half is a character's, not a carried byte's.
    const QString supplementary = QStringFromPath("\xF0\x90\x82\x80");
    EXPECT_EQ(ReadableText(supplementary), supplementary);
    EXPECT_EQ(ReadableText("caf\xC3\xA9"), QString::fromUtf8("caf\xC3\xA9"));
}

} // namespace
