// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "PathText.h"

#include <filesystem>
#include <string>
#include <string_view>

// Names as wide strings, for tests that spell them in any script with L"..." literals: the
// program's own lossless mapping, one wide character a code point.
static_assert(sizeof(wchar_t) == 4, "a wide character holds any code point");

inline std::wstring WideFromBytes(std::string_view bytes) {
    const std::u32string text = CodePointsFromBytes(bytes);
    return std::wstring(text.begin(), text.end());
}
inline std::string BytesFromWide(std::wstring_view text) {
    return BytesFromCodePoints(std::u32string(text.begin(), text.end()));
}
inline std::filesystem::path PathFromWide(std::wstring_view text) {
    return std::filesystem::path(BytesFromWide(text));
}
inline std::wstring WideFromPath(const std::filesystem::path& path) {
    return WideFromBytes(path.native());
}
