// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "EscapedName.h"

#include "Utf8Sequence.h"

#include <cstdio>

namespace {

// Turns a byte string into text whose controls and backslashes show as escapes. EscapedName takes
// one sequence at a time from the front, as measured by Utf8SequenceLength: 0 means a stray byte
// judged alone, 1 an ASCII character, and more a character copied whole unless it is a C1 control.
// AppendHex serves the controls that have no letter escape.
void AppendHex(std::string& out, unsigned char byte) {
    // Room for the backslash, the x, two digits and the closing NUL; an unsigned char never needs
    // a third digit.
    char text[5];
    std::snprintf(text, sizeof text, "\\x%02x", byte);
    out += text;
}

} // namespace

std::string EscapedName(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        const auto lead = static_cast<unsigned char>(bytes[0]);
        const std::size_t length = Utf8SequenceLength(bytes);
        if (length == 0) {
            // A byte of another encoding (a Latin-1 name) stays, but for the range where those
            // encodings keep their C1 controls.
            if (lead < 0xA0) {
                AppendHex(out, lead);
            } else {
                out += bytes[0];
            }
            // Only one byte is dropped, so whatever follows a bad lead is judged afresh: in a cut
            // short E2 82, E2 stays and 82 is then escaped.
            bytes.remove_prefix(1);
            continue;
        }
        if (length == 1) {
            switch (lead) {
            case '\\':
                // Doubled so that a name holding a real backslash and n cannot be mistaken for an
                // escaped newline.
                out += "\\\\";
                break;
            case '\a':
                out += "\\a";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\v':
                out += "\\v";
                break;
            default:
                if (lead < 0x20 || lead == 0x7F) {
                    AppendHex(out, lead);
                } else {
                    out += bytes[0];
                }
            }
        } else if (length == 2 && lead == 0xC2 && static_cast<unsigned char>(bytes[1]) < 0xA0) {
            // U+0080 to U+009F: the C1 controls, CSI among them.
            AppendHex(out, lead);
            AppendHex(out, static_cast<unsigned char>(bytes[1]));
        } else {
            out.append(bytes.substr(0, length));
        }
        bytes.remove_prefix(length);
    }
    return out;
}
