// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ManualPage.h"

#include <fstream>
#include <iterator>
#include <regex>

// Turns a manual page's source into plain text and collects the option names in a text; a page
// that can't be opened gives an empty string.
std::string ManualPageText(const std::filesystem::path& page) {
    std::ifstream in(page);
    const std::string source((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
    return std::regex_replace(source, std::regex(R"(\\-)"), "-");
}

std::set<std::string> OptionsIn(const std::string& text) {
    std::set<std::string> options;
    // The lookahead also bars letters, so "-odd.bmp" can't match as a shorter "-od".
    const std::regex option(R"((^|[\s\[|(,])(--?[a-z][a-z-]*)(?![a-z.-]))");
    for (auto match = std::sregex_iterator(text.begin(), text.end(), option);
         match != std::sregex_iterator(); ++match) {
        options.insert((*match)[2].str());
    }
    return options;
}
