// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "FileSignature.h"

#include <cstring>
#include <string_view>

namespace {

// Explains why bytes are not a BMP file by comparing them with known signatures. NotABmpReason()
// first answers "BM" with an empty text, then goes through kSignatures in order and names the
// first match, with StartsWith() doing each comparison.
struct Signature {
    std::size_t offset;
    // The TIFF signatures contain a zero byte, where a length taken from the literal would stop,
    // so they give theirs.
    std::string_view bytes;
    const char* what;
};

// The bytes each kind of file starts with (WebP's only after the RIFF size).
constexpr Signature kSignatures[] = {
    {0, std::string_view("\x89PNG", 4), "a PNG image"},
    {0, std::string_view("\xFF\xD8\xFF", 3), "a JPEG image"},
    {0, "GIF8", "a GIF image"},
    {0, std::string_view("II*\0", 4), "a TIFF image"},
    {0, std::string_view("MM\0*", 4), "a TIFF image"},
    {8, "WEBP", "a WebP image"},
    {0, "BA", "an OS/2 bitmap array"},
    {0, "CI", "an OS/2 colour icon"},
    {0, "CP", "an OS/2 colour pointer"},
    {0, "IC", "an OS/2 icon"},
    {0, "PT", "an OS/2 pointer"},
};

bool StartsWith(const std::uint8_t* bytes, std::size_t size, std::size_t offset,
                std::string_view expected) {
    // The length is tested before memcmp: "WEBP" at 8 needs 12 bytes, so 11 never match.
    return size >= offset + expected.size() &&
           std::memcmp(bytes + offset, expected.data(), expected.size()) == 0;
}

} // namespace

std::string NotABmpReason(const std::uint8_t* bytes, std::size_t size) {
    if (StartsWith(bytes, size, 0, "BM")) {
        return {};
    }
    for (const Signature& signature : kSignatures) {
        const bool riff = signature.offset == 0 || StartsWith(bytes, size, 0, "RIFF");
        if (riff && StartsWith(bytes, size, signature.offset, signature.bytes)) {
            return std::string("not a BMP file: it starts like ") + signature.what;
        }
    }
    return "not a BMP file";
}
