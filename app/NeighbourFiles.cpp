// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "NeighbourFiles.h"

#include <algorithm>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Finds the BMP file before or after a given one in its folder, going round at either end. The
// folder is read afresh at each call, its names are sorted in natural order, and the current name
// is looked up by binary search. Sorting and searching must use the same ordering,
// ComesBeforeNaturally, or the search result means nothing.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Only ASCII letters fold: the order must not depend on the locale.
char Folded(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// -1, 0 or 1 as a runs before, with or after b in natural order, ignoring case.
int CompareNaturally(const std::string& a, const std::string& b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            // Compare the values of the two runs: without leading zeros, the longer is larger.
            std::size_t runA = i, runB = j;
            // "007" and "7" both come down to "7"; a run of zeros alone comes down to no digits,
            // so "0" equals "00".
            while (runA < a.size() && a[runA] == '0') {
                ++runA;
            }
            while (runB < b.size() && b[runB] == '0') {
                ++runB;
            }
            std::size_t endA = runA, endB = runB;
            while (endA < a.size() && IsDigit(a[endA])) {
                ++endA;
            }
            while (endB < b.size() && IsDigit(b[endB])) {
                ++endB;
            }
            // "img9" runs before "img10", 1 digit against 2. No number is formed, so a run of any
            // length cannot overflow.
            if (endA - runA != endB - runB) {
                return endA - runA < endB - runB ? -1 : 1;
            }
            const int digits = a.compare(runA, endA - runA, b, runB, endB - runB);
            if (digits != 0) {
                return digits < 0 ? -1 : 1;
            }
            i = endA;
            j = endB;
            continue;
        }
        const char x = Folded(a[i]), y = Folded(b[j]);
        if (x != y) {
            // Unsigned, so that bytes above 127 sort after ASCII even where char is signed.
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
        }
        ++i;
        ++j;
    }
    // One name is the start of the other, and the shorter goes first.
    if (i < a.size() || j < b.size()) {
        return i < a.size() ? 1 : -1;
    }
    return 0;
}

bool HasBmpName(const fs::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(), Folded);
    return extension == ".bmp";
}

} // namespace

bool ComesBeforeNaturally(const std::string& a, const std::string& b) {
    const int order = CompareNaturally(a, b);
    // Names equal in natural order, such as "a01" and "a1", fall back to their bytes; otherwise
    // the search could not tell them apart and would step over one.
    return order != 0 ? order < 0 : a < b;
}

fs::path NeighbourFile(const fs::path& current, bool forward) {
    // A bare file name has an empty parent path, which cannot be listed.
    const fs::path folder = current.has_parent_path() ? current.parent_path() : fs::path(".");
    std::vector<std::string> names;
    std::error_code error;
    // An error ends the loop without throwing; names read before it are still used.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;
        if (HasBmpName(entry->path()) && !entry->is_directory(ignored)) {
            names.push_back(entry->path().filename().string());
        }
    }
    if (names.empty()) {
        return {};
    }
    std::sort(names.begin(), names.end(), ComesBeforeNaturally);
    const std::string name = current.filename().string();
    // The first name after the current one, or the last before it; it may have gone since.
    std::size_t index;
    // With a1, a2, a10 and a2 current, forward finds index 2, a10, and backward finds 1 and steps
    // to 0, a1. Forward from a10 wraps to a1; a sole file is its own neighbour.
    if (forward) {
        const auto after = std::upper_bound(names.begin(), names.end(), name, ComesBeforeNaturally);
        index = after == names.end() ? 0 : static_cast<std::size_t>(after - names.begin());
    } else {
        const auto at = std::lower_bound(names.begin(), names.end(), name, ComesBeforeNaturally);
        index = at == names.begin() ? names.size() - 1
                                    : static_cast<std::size_t>(at - names.begin()) - 1;
    }
    return folder / names[index];
}
