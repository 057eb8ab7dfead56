// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "BmpWriteSettings.h"

// Maps the name given for a BMP format to settings, changing only the format and keeping the rest,
// and lists the names for messages.
std::optional<BmpWriteSettings> BmpFormatSetting(const std::string& name,
                                                 BmpWriteSettings settings) {
    if (name == "same") {
        settings.format = std::nullopt;
        return settings;
    }
    const std::optional<BmpFormat> format = BmpFormatNamed(name);
    if (!format) {
        return std::nullopt;
    }
    settings.format = format;
    return settings;
}

std::string BmpFormatNames() {
    std::string names;
    for (const BmpFormat format : kBmpFormats) {
        names += std::string(BmpFormatName(format)) + ", ";
    }
    // Drops the last ", ", which relies on kBmpFormats holding at least one format.
    names.resize(names.size() - 2);
    return names + " or same";
}
