// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "FileHeaders.h"

#include "BmpFile.h"
#include "BmpPalette.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace {

// Enough for every header and a full colour table after it; a table past this is not read.
constexpr std::uint64_t kBytesRead = 64 * 1024;

} // namespace

FileHeaders ReadFileHeaders(const std::filesystem::path& path) {
    FileHeaders headers;
    std::error_code error;
    const std::uint64_t size = std::filesystem::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    if (error || !file) {
        headers.refusal = error ? error.message() : "the file cannot be opened";
        return headers;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::min(size, kBytesRead)));
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    if (bytes.size() < std::min<std::uint64_t>(size, kBytesForHeaders) ||
        !ReadFileLayout(bytes.data(), bytes.size(), size, headers.layout, headers.refusal)) {
        if (headers.refusal.empty()) {
            headers.refusal = "the file could not be read";
        }
        return headers;
    }
    headers.accepted = true;
    // Whether an embedded profile can be used is known only by reading it, as info does.
    std::string profileProblem;
    if (headers.layout.profile == FileLayout::Profile::Embedded) {
        profileProblem = BmpFile(path, BmpFile::Reading::HeadersOnly).profileProblem();
    }
    headers.fields = InfoFields(headers.layout, profileProblem);
    const std::vector<HeaderField> more =
        MoreHeaderFields(headers.layout, bytes.data(), bytes.size());
    headers.fields.insert(headers.fields.end(), more.begin(), more.end());
    const BmpPalette palette = ReadBmpPalette(headers.layout, bytes.data(), bytes.size());
    // As many as the header states, of those the file holds.
    const BmpInfoHeader& info = headers.layout.infoHeader;
    std::size_t entries = BmpPaletteEntries(headers.layout, bytes.size());
    if (info.coloursUsed == 0 && info.bitCount < 16) {
        entries = std::min<std::size_t>(entries, std::size_t{1} << info.bitCount);
    }
    headers.palette.assign(palette.begin(), palette.begin() + static_cast<std::ptrdiff_t>(entries));
    return headers;
}
