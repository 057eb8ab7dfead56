// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "FolderEntries.h"

#include <algorithm>

// Lists a folder's names sorted, as the directory iterator gives them in no set order; the
// temporaries are picked from that list and so stay sorted too.
std::vector<std::string> Entries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> Temporaries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const std::string& name : Entries(folder)) {
        if (name.find(".tavrio-") != std::string::npos) {
            names.push_back(name);
        }
    }
    return names;
}

struct stat Stat(const std::filesystem::path& path) {
    // Zeroed first because lstat's result is ignored: when it fails, the zeros are what the caller
    // gets.
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st;
}
