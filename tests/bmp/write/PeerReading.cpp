// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "PeerReading.h"

#include "TempFolder.h"

#include <cstdlib>

namespace {

bool RunCommand(const std::string& command) {
    return std::system(command.c_str()) == 0;
}

std::vector<std::uint32_t> FromRgb(const Bytes& rgb) {
    std::vector<std::uint32_t> pixels;
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
        pixels.push_back(std::uint32_t{rgb[i]} << 16 | std::uint32_t{rgb[i + 1]} << 8 | rgb[i + 2]);
    }
    return pixels;
}

} // namespace

bool PeersPresent() {
    return RunCommand("test -x /usr/bin/convert && /usr/bin/python3 -c 'import PIL' 2>/dev/null");
}

std::vector<std::uint32_t> PillowReading(const std::filesystem::path& bmp) {
    const std::filesystem::path out = bmp.string() + ".pillow.rgb";
    const std::string script =
        "import sys; from PIL import Image; "
        "open(sys.argv[2], 'wb').write(Image.open(sys.argv[1]).convert('RGB').tobytes())";
    if (!RunCommand("/usr/bin/python3 -c \"" + script + "\" '" + bmp.string() + "' '" +
                    out.string() + "'")) {
        return {};
    }
    return FromRgb(ReadFile(out));
}

std::vector<std::uint32_t> ImageMagickReading(const std::filesystem::path& bmp) {
    const std::filesystem::path out = bmp.string() + ".magick.rgb";
    if (!RunCommand("/usr/bin/convert '" + bmp.string() + "' -depth 8 'rgb:" + out.string() +
                    "'")) {
        return {};
    }
    return FromRgb(ReadFile(out));
}
