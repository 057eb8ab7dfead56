// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "PeerReading.h"

#include "TempFolder.h"

#include <cstdlib>

namespace {

// Has Pillow and ImageMagick convert BMP files to raw RGB files beside them, by way of shell
// commands, and turns those files into 0x00RRGGBB pixels. The functions for a single file take a
// non-zero exit status as a refusal. The ones for many files ignore the status and judge each
// picture by whether its output file exists.
bool RunCommand(const std::string& command) {
    return std::system(command.c_str()) == 0;
}

std::vector<std::uint32_t> FromRgb(const Bytes& rgb) {
    std::vector<std::uint32_t> pixels;
    // Comparing i + 2 with the size keeps an empty file from wrapping the unsigned arithmetic and
    // leaves out an incomplete last pixel. Bytes 12 34 56 in hex become 0x123456.
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
        pixels.push_back(std::uint32_t{rgb[i]} << 16 | std::uint32_t{rgb[i + 1]} << 8 | rgb[i + 2]);
    }
    return pixels;
}

} // namespace

bool PeersPresent() {
    // The import is really tried, because Python can be installed without PIL.
    return RunCommand("test -x /usr/bin/convert && /usr/bin/python3 -c 'import PIL' 2>/dev/null");
}

std::vector<std::uint32_t> PillowReading(const std::filesystem::path& bmp) {
    const std::filesystem::path out = bmp.string() + ".pillow.rgb";
    const std::string script =
        "import sys; from PIL import Image; "
        "open(sys.argv[2], 'wb').write(Image.open(sys.argv[1]).convert('RGB').tobytes())";
    // The script stands in double quotes for the shell, so it uses only single quotes inside. The
    // paths reach it as arguments.
    if (!RunCommand("/usr/bin/python3 -c \"" + script + "\" '" + bmp.string() + "' '" +
                    out.string() + "'")) {
        return {};
    }
    return FromRgb(ReadFile(out));
}

std::vector<std::uint32_t> ImageMagickReading(const std::filesystem::path& bmp) {
    const std::filesystem::path out = bmp.string() + ".magick.rgb";
    // FromRgb needs one byte for each channel, which -depth 8 ensures whatever the depth of the
    // BMP.
    if (!RunCommand("/usr/bin/convert '" + bmp.string() + "' -depth 8 'rgb:" + out.string() +
                    "'")) {
        return {};
    }
    return FromRgb(ReadFile(out));
}

namespace {

// Single quotes keep the shell from splitting a path at spaces or expanding characters such as $
// and *.
std::string Quoted(const std::filesystem::path& path) {
    std::string quoted(1, '\'');
    quoted += path.string();
    quoted += '\'';
    return quoted;
}

std::vector<std::vector<std::uint32_t>> ReadingsFrom(const std::vector<std::filesystem::path>& bmps,
                                                     const std::string& suffix) {
    std::vector<std::vector<std::uint32_t>> readings;
    for (const auto& bmp : bmps) {
        const std::filesystem::path out = bmp.string() + suffix;
        // A missing output still adds an empty reading, so that readings[i] belongs to bmps[i].
        readings.push_back(std::filesystem::exists(out) ? FromRgb(ReadFile(out))
                                                        : std::vector<std::uint32_t>{});
    }
    return readings;
}

} // namespace

std::vector<std::vector<std::uint32_t>>
PillowReadings(const std::vector<std::filesystem::path>& bmps) {
    // A file Pillow refuses leaves no reading; the others are read all the same.
    std::string command = "/usr/bin/python3 -c \""
                          "import sys; from PIL import Image\n"
                          "for p in sys.argv[1:]:\n"
                          "  try: data = Image.open(p).convert('RGB').tobytes()\n"
                          "  except Exception: continue\n"
                          "  open(p + '.pillow.rgb', 'wb').write(data)\"";
    for (const auto& bmp : bmps) {
        command += ' ';
        command += Quoted(bmp);
    }
    // The exit status says nothing about single files, so it is not looked at.
    RunCommand(command);
    return ReadingsFrom(bmps, ".pillow.rgb");
}

std::vector<std::vector<std::uint32_t>>
ImageMagickReadings(const std::vector<std::filesystem::path>& bmps) {
    std::string command = "for f in";
    for (const auto& bmp : bmps) {
        command += ' ';
        command += Quoted(bmp);
    }
    // One shell runs convert once for each file. The dot ends the variable name, so $f.magick.rgb
    // is the path plus the suffix that ReadingsFrom looks for.
    command += "; do /usr/bin/convert \"$f\" -depth 8 \"rgb:$f.magick.rgb\" 2>/dev/null; done";
    RunCommand(command);
    return ReadingsFrom(bmps, ".magick.rgb");
}
