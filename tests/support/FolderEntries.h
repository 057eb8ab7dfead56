// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

// The names in folder, sorted.
std::vector<std::string> Entries(const std::filesystem::path& folder);
// The names in folder that a write would have made for its temporary.
std::vector<std::string> Temporaries(const std::filesystem::path& folder);
// What stands at path itself, a link not followed; all 0 when nothing does.
struct stat Stat(const std::filesystem::path& path);
