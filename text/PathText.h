// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// File names on Linux are bytes; the program's texts are wide strings. Valid UTF-8 becomes the
// characters it encodes; every other byte travels as U+DC80 + its value, a lone low surrogate
// that no valid text holds. So every name survives the round trip, whatever the locale, and no
// conversion throws.

std::wstring WideFromBytes(std::string_view bytes);
std::string BytesFromWide(std::wstring_view text);

inline std::filesystem::path PathFromWide(std::wstring_view text) {
    return std::filesystem::path(BytesFromWide(text));
}
inline std::wstring WideFromPath(const std::filesystem::path& path) {
    return WideFromBytes(path.native());
}

// The same mapping for UTF-16 texts (Qt's strings), each carried byte one lone U+DC80 + byte unit.
std::u16string Utf16FromBytes(std::string_view bytes);
std::string BytesFromUtf16(std::u16string_view text);
