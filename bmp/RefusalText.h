// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdio>
#include <string>

// A refusal's text with the values found, as printf formats them.
template <class... Values> std::string RefusalText(const char* format, Values... values) {
    char text[240];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}
