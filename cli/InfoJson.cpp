// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "InfoJson.h"

#include "BmpFile.h"
#include "HeaderFields.h"
#include "Utf8Sequence.h"

#include <cstdio>

namespace {

// Turns a file's header fields, or the reason for its refusal, into one JSON object. InfoJsonLine
// puts the object together by hand and passes names and text values through JsonString, which
// escapes whatever could end the string or break the line. The newline after the object is left to
// the caller.
std::string Hex4(unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, "\\u%04x", value);
    return text;
}

} // namespace

std::string JsonString(std::string_view bytes) {
    std::string out = "\"";
    while (!bytes.empty()) {
        const auto lead = static_cast<unsigned char>(bytes[0]);
        const std::size_t length = Utf8SequenceLength(bytes);
        if (length == 0) {
            out += Hex4(0xDC00u + lead);
            bytes.remove_prefix(1);
            continue;
        }
        if (lead == '"' || lead == '\\') {
            out += '\\';
            out += static_cast<char>(lead);
        } else if (lead < 0x20) {
            out += Hex4(lead);
        } else {
            out.append(bytes.substr(0, length));
        }
        bytes.remove_prefix(length);
    }
    return out + "\"";
}

std::string InfoJsonLine(const std::string& given, const BmpFile& reader) {
    const std::string name = "{\"name\": " + JsonString(given);
    if (!reader.isLoaded()) {
        return name + ", \"refused\": " + JsonString(reader.refusal()) + "}";
    }
    std::string line = name;
    for (const HeaderField& field : InfoFields(reader.layout(), reader.profileProblem())) {
        // Values of other kinds go in unquoted, so they must already be valid JSON.
        line += ", " + JsonString(field.key) + ": " +
                (field.kind == FieldKind::Text ? JsonString(field.value) : field.value);
    }
    return line + "}";
}
