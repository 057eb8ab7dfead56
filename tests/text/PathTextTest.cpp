// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// Names as bytes and as wide strings: every name survives, whatever the locale.
#include "WideText.h"

#include <clocale>
#include <gtest/gtest.h>
#include <string>

namespace {

// Names people have: several scripts, an emoji, and bytes that are not UTF-8 at all.
const std::string kNames[] = {
    "plain.bmp",
    "spaced name \xC3\xA9.bmp",                                     // é
    "Bilder-\xC3\xA4/caf\xC3\xA9.bmp",                              // ä, é
    "\xD0\x9A\xD0\xB0\xD1\x80\xD1\x82\xD0\xB8\xD0\xBD\xD0\xB0.bmp", // Cyrillic
    "\xE5\x86\x99\xE7\x9C\x9F.bmp",                                 // CJK
    "\xF0\x9F\x93\xB7 photo.bmp",                                   // an emoji, outside the BMP
    "caf\xE9.bmp",                                                  // Latin-1
    "\xFF\xFE\x80\xC0\xAF",                                         // never UTF-8; an overlong '/'
    "\xED\xB2\x80",                                                 // a surrogate encoded as UTF-8
    "\xF4\x90\x80\x80",                                             // past U+10FFFF
    "\xE5\x86",                                                     // cut short
};

TEST(PathText, EveryNameSurvivesTheRoundTripInEveryLocale) {
    for (const char* locale : {"C", "C.UTF-8"}) {
        std::setlocale(LC_ALL, locale);
        for (const std::string& name : kNames) {
            EXPECT_EQ(BytesFromWide(WideFromBytes(name)), name) << locale << ": " << name;
            EXPECT_EQ(PathFromWide(WideFromPath(std::filesystem::path(name))).native(), name);
        }
    }
    std::setlocale(LC_ALL, "C");
}

TEST(PathText, ValidUtf8BecomesItsCharacters) {
    EXPECT_EQ(WideFromBytes("spaced name \xC3\xA9.bmp"), L"spaced name \u00E9.bmp");
    EXPECT_EQ(WideFromBytes("\xD0\x9A"), L"\u041A");
    EXPECT_EQ(WideFromBytes("\xE5\x86\x99"), L"\u5199");
    EXPECT_EQ(WideFromBytes("\xF0\x9F\x93\xB7"), L"\U0001F4F7");
    EXPECT_EQ(BytesFromWide(L"\U0001F4F7\u00E4"), "\xF0\x9F\x93\xB7\xC3\xA4");
}

TEST(PathText, OtherBytesAreCarried) {
    const std::wstring carried = WideFromBytes("caf\xE9.bmp");
    EXPECT_EQ(carried, std::wstring(L"caf") + wchar_t(0xDCE9) + L".bmp");
    EXPECT_EQ(Utf16FromBytes("caf\xE9.bmp"), std::u16string(u"caf") + char16_t(0xDCE9) + u".bmp");
    // A lone surrogate that stands for no byte cannot be a name's; it is written as U+FFFD.
    EXPECT_EQ(BytesFromWide(std::wstring(1, wchar_t(0xD800))), "\xEF\xBF\xBD");
}

} // namespace
