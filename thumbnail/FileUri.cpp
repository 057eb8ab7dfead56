// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "FileUri.h"

#include <string_view>

namespace {

// Decides which bytes FileUri copies unchanged; the others it writes as a percent sign and two hex
// digits.
bool StaysInPath(unsigned char byte) {
    constexpr std::string_view kKept = "-._~!$&'()*+,=:@/";
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
           (byte >= '0' && byte <= '9') || kKept.find(static_cast<char>(byte)) != kKept.npos;
}

} // namespace

std::string FileUri(const std::filesystem::path& absolute) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file://";
    for (const char c : absolute.native()) {
        // Unsigned, so that bytes from 0x80 up cannot give a negative index into kHex.
        const auto byte = static_cast<unsigned char>(c);
        if (StaysInPath(byte)) {
            uri += c;
        } else {
            uri += '%';
            // High half first: a space, 0x20, becomes %20.
            uri += kHex[byte >> 4];
            uri += kHex[byte & 15];
        }
    }
    return uri;
}
