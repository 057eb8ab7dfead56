// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "PngFiles.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <zlib.h>

namespace fs = std::filesystem;

namespace {

// Opened in binary mode so that no byte of a PNG or of the expected pixels is translated on its
// way to the peer.
void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// PNG stores a chunk's length with its highest byte first: 0, 0, 1, 2 gives 258. The caller must
// know that four bytes can be read from at.
std::uint32_t BigEndian(const std::uint8_t* at) {
    return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 |
           at[3];
}

} // namespace

// The exit status is dropped and a command that cannot be started gives an empty string, so
// callers can judge only by the text. Standard error is not captured unless the command itself
// redirects it.
std::string CommandOutput(const std::string& command) {
    std::string out;
    if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer;
        for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
            out.append(buffer.data(), n);
        }
        ::pclose(pipe);
    }
    return out;
}

// files[i] must be the PNG of pictures[i]. The names count from 0 on every call, so a later call
// in the same folder overwrites these files; that works because the command has ended before this
// returns.
std::string PeerVerdict(const std::string& peer, const TempFolder& folder,
                        const std::vector<PngPicture>& pictures,
                        const std::vector<std::vector<std::uint8_t>>& files) {
    std::ofstream list(folder / (peer + ".list"));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const fs::path png = folder / ("picture" + std::to_string(i) + ".png");
        const fs::path expected = folder / ("picture" + std::to_string(i) + ".rgba");
        WriteBytes(png, files[i]);
        WriteBytes(expected, pictures[i].expectedRgba());
        // The fields are split by tabs and the entries by line ends, so a picture's name may hold
        // neither.
        list << pictures[i].name << '\t' << png.string() << '\t' << expected.string() << '\t'
             << pictures[i].layout.width << '\t' << pictures[i].layout.height << '\n';
    }
    // Closed here to flush the list to disk before the script opens it.
    list.close();
    // Errors join the output, so a script that breaks down shows its message in the verdict a test
    // compares.
    return CommandOutput("/usr/bin/python3 '" TAVRIO_PNG_PEERS "' " + peer + " '" +
                         (folder / (peer + ".list")).string() + "' 2>&1");
}

std::optional<std::vector<std::uint8_t>> PngChunk(const std::vector<std::uint8_t>& png,
                                                  const std::string& type) {
    // The chunks start after the 8-byte signature. Each takes 12 bytes beside its data: length,
    // type and checksum, 4 bytes each.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t length = BigEndian(&png[at]);
        // The loop's condition keeps this subtraction from going below zero, where adding to
        // length could overflow. In a file of 33 bytes a first chunk may hold up to 33 - 8 - 12 =
        // 13 bytes.
        if (length > png.size() - at - 12) {
            break;
        }
        if (std::string(png.begin() + at + 4, png.begin() + at + 8) == type) {
            return std::vector<std::uint8_t>(png.begin() + at + 8, png.begin() + at + 8 + length);
        }
        at += 12 + length;
    }
    return std::nullopt;
}

std::vector<std::uint8_t> IdatData(const std::vector<std::uint8_t>& png) {
    std::vector<std::uint8_t> stream;
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t length = BigEndian(&png[at]);
        if (length > png.size() - at - 12) {
            break;
        }
        if (std::string(png.begin() + at + 4, png.begin() + at + 8) == "IDAT") {
            // The zlib stream may be split between chunks at any byte, so the parts are joined in
            // file order before anything inflates them.
            stream.insert(stream.end(), png.begin() + at + 8, png.begin() + at + 8 + length);
        }
        at += 12 + length;
    }
    return stream;
}

std::vector<std::uint8_t> RowFilters(const std::vector<std::uint8_t>& png, std::size_t rowBytes) {
    std::vector<std::uint8_t> stream = IdatData(png);
    z_stream inflater{};
    inflateInit(&inflater);
    inflater.next_in = stream.data();
    inflater.avail_in = static_cast<uInt>(stream.size());
    std::vector<std::uint8_t> row(rowBytes + 1), filters;
    int result = Z_OK;
    while (result == Z_OK) {
        // Each turn starts again at the front of row, so one call yields at most one row, with its
        // filter byte at row[0].
        inflater.next_out = row.data();
        inflater.avail_out = static_cast<uInt>(row.size());
        result = inflate(&inflater, Z_SYNC_FLUSH);
        if (inflater.avail_out == 0) {
            // A full buffer counts as a row even when the stream ends with it; the loop then stops
            // by itself.
            filters.push_back(row[0]);
        } else if (result != Z_STREAM_END || inflater.avail_out != row.size()) {
            // The one good way to get here is the stream's end reported with nothing more written.
            // A part of a row, an error or a stream cut short discards the filters already found.
            filters.clear();
            break;
        }
    }
    inflateEnd(&inflater);
    return filters;
}
