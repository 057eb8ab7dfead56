// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

class BmpFile;

// The bytes as a JSON string: well-formed UTF-8 as it is, the quote, the backslash and control
// characters escaped, and every other byte as \udc80 plus the byte, so that a reader that
// decodes lone surrogates back to bytes (Python's surrogateescape) gets the name's bytes.
std::string JsonString(std::string_view bytes);

// One object on one line for the file named given: its header's fields when reader accepted
// it, else the name and why it was refused.
std::string InfoJsonLine(const std::string& given, const BmpFile& reader);
