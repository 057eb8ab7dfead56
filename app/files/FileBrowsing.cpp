// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "FileBrowsing.h"

#include "NeighbourFiles.h"

#include <algorithm>

namespace fs = std::filesystem;

// Answers which file comes next, and where a file stands, by one of two sequences: the stored list
// while the file in question is on it, otherwise its folder's BMP files. Membership is an exact
// path comparison, so another spelling of a listed file falls back to the folder.
bool FileBrowsing::isListed(const fs::path& file) const {
    return std::find(m_list.begin(), m_list.end(), file) != m_list.end();
}

fs::path FileBrowsing::neighbour(bool forward) const {
    if (m_position.empty()) {
        return {};
    }
    const fs::path listed = NeighbourInList(m_list, m_position, forward);
    return listed.empty() ? NeighbourFile(m_position, forward) : listed;
}

fs::path FileBrowsing::nextAfterRemoval(const fs::path& gone, const fs::path& from) {
    if (!isListed(from)) {
        return NeighbourFile(from, true);
    }
    // Both lookups must precede the erase, since a file no longer listed has no neighbour in the
    // list.
    fs::path next = NeighbourInList(m_list, from, true);
    if (next == gone) {
        next = NeighbourInList(m_list, gone, true);
    }
    std::erase(m_list, gone);
    // With a list of A alone and A gone, both lookups return A, hence the empty path.
    return next == gone ? fs::path() : next;
}

std::optional<FileBrowsing::Place> FileBrowsing::placeOf(const fs::path& file) const {
    if (file.empty()) {
        return std::nullopt;
    }
    const std::vector<fs::path> files = filesWalkedFrom(file);
    const auto at = std::find(files.begin(), files.end(), file);
    if (at == files.end()) {
        return std::nullopt;
    }
    // The third of 30 files has offset 2 and gives 3 of 30.
    return Place{.number = static_cast<std::size_t>(at - files.begin()) + 1, .count = files.size()};
}

std::vector<fs::path> FileBrowsing::filesWalkedFrom(const fs::path& file) const {
    if (file.empty()) {
        return {};
    }
    return isListed(file) ? m_list : BmpFilesOf(file.parent_path());
}
