// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "PathText.h"

#include <cstdint>

namespace {

constexpr char32_t kEscapeBase = 0xDC00; // byte b travels as kEscapeBase + b, b >= 0x80
constexpr char32_t kReplacement = 0xFFFD;

// Bytes below 0x80 always decode as characters, so U+DC00 to U+DC7F never stand for a byte and are
// left out here.
bool IsEscapedByte(char32_t c) {
    return c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF;
}

bool IsContinuation(std::uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

// The code point of the well-formed UTF-8 sequence at bytes[at], and its length; 0 when the
// bytes there are not one (overlong forms, surrogates and values past U+10FFFF are not).
std::size_t DecodeOne(std::string_view bytes, std::size_t at, char32_t& code) {
    // Reads without a bounds check, so at must be inside bytes, and i is used above 0 only after
    // the length test below.
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[at + i]); };
    const std::uint8_t lead = byte(0);
    std::size_t length = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, smallest = 0x10000;
    } else {
        // A stray continuation byte (0x80 to 0xBF) or a lead from 0xF8 up starts no sequence.
        return 0;
    }
    if (bytes.size() - at < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuation(byte(i))) {
            return 0;
        }
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // C0 AF would give 0x2F, below 0x80, so a second spelling of '/' is refused. ED B2 80 would
    // give U+DC80, the very value that carries the lone byte 0x80; accepting it would turn three
    // bytes into one on the way back.
    if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return 0;
    }
    return length;
}

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Calls add with each character of bytes, or with U+DC80 + byte for a byte that is not UTF-8.
template <typename Add> void DecodeBytes(std::string_view bytes, Add add) {
    for (std::size_t at = 0; at < bytes.size();) {
        char32_t code = 0;
        const std::size_t length = DecodeOne(bytes, at, code);
        // A failed decode may leave a partial value in code, so length decides which value is
        // used.
        add(length == 0 ? kEscapeBase + static_cast<std::uint8_t>(bytes[at]) : code);
        // Only one byte is skipped after a failure, so a valid character right behind a bad byte
        // is still found. A cut-off E5 86 becomes U+DCE5, U+DC86.
        at += length == 0 ? 1 : length;
    }
}

// The bytes of one character, or the byte it carries.
void EncodeOne(std::string& bytes, char32_t code) {
    // Carried bytes lie within the surrogate range, so this test must come before the one that
    // replaces surrogates.
    if (IsEscapedByte(code)) {
        bytes += static_cast<char>(code - kEscapeBase);
    } else if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        AppendUtf8(bytes, kReplacement); // no name can hold it
    } else {
        AppendUtf8(bytes, code);
    }
}

} // namespace

std::u32string CodePointsFromBytes(std::string_view bytes) {
    std::u32string text;
    // Each character uses up at least one byte, so this is an upper bound.
    text.reserve(bytes.size());
    DecodeBytes(bytes, [&text](char32_t code) { text += code; });
    return text;
}

std::string BytesFromCodePoints(std::u32string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (const char32_t character : text) {
        EncodeOne(bytes, character);
    }
    return bytes;
}

std::u16string Utf16FromBytes(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    DecodeBytes(bytes, [&text](char32_t code) {
        if (code >= 0x10000) {
            // U+1F4F7 less 0x10000 is 0xF4F7: the top bits 0x3D give D83D, the low ten bits 0xF7
            // give DCF7.
            text += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            text += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            text += static_cast<char16_t>(code);
        }
    });
    return text;
}

std::string BytesFromUtf16(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char32_t unit = text[at];
        // Pairs are matched before carried bytes, since a low half such as DCF7 alone would be
        // written as the byte F7. Utf16FromBytes writes a high half only with its low half, so a
        // carried byte is never taken into a pair.
        const bool pair = unit >= 0xD800 && unit <= 0xDBFF && at + 1 < text.size() &&
                          text[at + 1] >= 0xDC00 && text[at + 1] <= 0xDFFF;
        EncodeOne(bytes, pair ? 0x10000 + ((unit - 0xD800) << 10) + (text[++at] - 0xDC00) : unit);
    }
    return bytes;
}
