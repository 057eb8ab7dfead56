// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "FileLayout.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// How a field's value is written: JSON writes a number, a mask, a truth value or a list as it is
// and quotes text; the window shows a mask in hexadecimal and as its bits too.
enum class FieldKind { Number, Boolean, Text, Mask, Json };

// One field of what a file's headers say, under the name tavrio-cli's info --json gives it.
struct HeaderField {
    const char* key;
    std::string value; // a number in decimal, "true" or "false", or the text unquoted
    FieldKind kind = FieldKind::Number;
};

// The fields of info --json for an accepted file, in its order, after the file's name. A field
// added here is added to both tavrio-cli's info and the window's inspector. profileProblem is
// why an embedded profile was not applied, when it was looked at and found malformed.
std::vector<HeaderField> InfoFields(const FileLayout& layout,
                                    const std::string& profileProblem = {});

// The headers' further fields, which the inspector shows after those: the header's kind, the
// bit-field masks, the resolution, the colours used and important, and from a V4 or V5 header
// its colour space, intent and profile. Read from the file's first held bytes, never past them
// or past the info header.
std::vector<HeaderField> MoreHeaderFields(const FileLayout& layout, const std::uint8_t* bytes,
                                          std::size_t held);
