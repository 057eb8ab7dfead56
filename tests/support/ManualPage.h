// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <filesystem>
#include <set>
#include <string>

// The text of a manual page's source with roff's escaped dashes made plain ("\-" is "-").
std::string ManualPageText(const std::filesystem::path& page);
// Every option ("-h", "--flip-x") that a text names; a file name such as "-odd.bmp" is none.
std::set<std::string> OptionsIn(const std::string& text);
