// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "SideText.h"

#include <cwctype>

// Parses the number in one pass: blanks, sign, then digits.
std::int32_t ReadSideText(const std::wstring& text) {
    std::size_t i = 0;
    while (i < text.size() && std::iswspace(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) {
        negative = text[i] == L'-';
        ++i;
    }
    std::int32_t value = 0;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
        value = value * 10 + (text[i] - L'0');
        // Tested after each digit, so the multiplication never starts from more than kLargestSide;
        // with a minus sign the capped result is -(kLargestSide + 1).
        if (value > kLargestSide) {
            value = kLargestSide + 1;
            break;
        }
    }
    return negative ? -value : value;
}
