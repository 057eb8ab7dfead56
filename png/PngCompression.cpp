// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "PngCompression.h"

// Matches the name exactly, case included, so "Fast" or an empty name gives nullopt and the caller
// must handle it.
std::optional<PngCompression> PngCompressionNamed(std::string_view name) {
    if (name == "fast") {
        return PngCompression::Fast;
    }
    if (name == "default") {
        return PngCompression::Default;
    }
    if (name == "best") {
        return PngCompression::Best;
    }
    return std::nullopt;
}
