// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// File names on Linux are bytes; texts for people are characters. Valid UTF-8 becomes the
// characters it encodes; every other byte travels as U+DC80 + its value, a lone low surrogate
// that no valid text holds. So every name survives the round trip, whatever the locale, and no
// conversion throws.

std::u32string CodePointsFromBytes(std::string_view bytes);
std::string BytesFromCodePoints(std::u32string_view text);

// The same mapping for UTF-16 texts (Qt's strings), each carried byte one lone U+DC80 + byte unit.
std::u16string Utf16FromBytes(std::string_view bytes);
std::string BytesFromUtf16(std::u16string_view text);
