// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "EscapedName.h"

#include <cstdint>
#include <cstdio>

namespace {

// Makes a file name printable on one line by escaping control characters and backslashes, while
// readable text passes unchanged. EscapedName walks the bytes, asks SequenceLength how many of
// them form the next well-formed UTF-8 character, and then escapes or copies that many. A byte
// that starts none is handled alone, so the walk picks up again at the very next byte.
void AppendHex(std::string& out, unsigned char byte) {
    char text[5];
    std::snprintf(text, sizeof text, "\\x%02x", byte);
    out += text;
}

// The length of the well-formed UTF-8 sequence at the start of bytes, or 0 when there is none.
std::size_t SequenceLength(std::string_view bytes) {
    // bytes must not be empty, since the lead byte is read unchecked.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    std::uint32_t value = 0;
    if (lead < 0x80) {
        return 1;
    }
    // C0 and C1 are left out because they could only start overlong forms of values below 0x80.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
    } else {
        return 0;
    }
    if (bytes.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits: for E2 82 AC the value goes 0x2, 0x82, 0x20AC.
        value = value << 6 | (byte(i) & 0x3F);
    }
    // The checks so far let some bad values through: E0 80 80 gives 0, ED A0 80 gives 0xD800 and
    // F4 90 80 80 gives 0x110000, all refused here.
    const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    return overlong || surrogate || value > 0x10FFFF ? 0 : length;
}

} // namespace

std::string EscapedName(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        const auto lead = static_cast<unsigned char>(bytes[0]);
        const std::size_t length = SequenceLength(bytes);
        if (length == 0) {
            // A byte of another encoding (a Latin-1 name) stays, but for the range where those
            // encodings keep their C1 controls.
            if (lead < 0xA0) {
                AppendHex(out, lead);
            } else {
                out += bytes[0];
            }
            bytes.remove_prefix(1);
            continue;
        }
        if (length == 1) {
            switch (lead) {
            case '\\':
                // Doubled, so that a backslash in the name can't be taken for the start of an
                // escape.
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
            // Both bytes are escaped, so U+009B shows as \xc2\x9b.
            AppendHex(out, static_cast<unsigned char>(bytes[1]));
        } else {
            out.append(bytes.substr(0, length));
        }
        bytes.remove_prefix(length);
    }
    return out;
}
