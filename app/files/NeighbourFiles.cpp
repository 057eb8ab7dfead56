// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "NeighbourFiles.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Only ASCII letters fold: the order must not depend on the locale.
char Folded(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The run of digits at text[at], without its leading zeros; at moves past it.
std::string_view DigitRun(const std::string& text, std::size_t& at) {
    while (at < text.size() && text[at] == '0') {
        ++at;
    }
    const std::size_t first = at;
    while (at < text.size() && IsDigit(text[at])) {
        ++at;
    }
    return std::string_view(text).substr(first, at - first);
}

// -1, 0 or 1 as a runs before, with or after b in natural order, ignoring case.
int CompareNaturally(const std::string& a, const std::string& b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            // Without leading zeros, the longer run is the larger value.
            const std::string_view x = DigitRun(a, i), y = DigitRun(b, j);
            if (x.size() != y.size() || x != y) {
                return x.size() != y.size() ? (x.size() < y.size() ? -1 : 1) : (x < y ? -1 : 1);
            }
            continue;
        }
        const char x = Folded(a[i++]), y = Folded(b[j++]);
        if (x != y) {
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
        }
    }
    return i < a.size() ? 1 : j < b.size() ? -1 : 0;
}

bool HasBmpName(const fs::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(), Folded);
    return extension == ".bmp";
}

} // namespace

bool ComesBeforeNaturally(const std::string& a, const std::string& b) {
    const int order = CompareNaturally(a, b);
    return order != 0 ? order < 0 : a < b;
}

namespace {

// The names of the folder's .bmp files (not folders), in natural order.
std::vector<std::string> BmpNamesOf(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;
        if (HasBmpName(entry->path()) && !entry->is_directory(ignored)) {
            names.push_back(entry->path().filename().string());
        }
    }
    std::sort(names.begin(), names.end(), ComesBeforeNaturally);
    return names;
}

} // namespace

std::vector<fs::path> BmpFilesOf(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const std::string& name : BmpNamesOf(folder)) {
        files.push_back(folder / name);
    }
    return files;
}

fs::path NeighbourFile(const fs::path& current, bool forward) {
    const fs::path folder = current.has_parent_path() ? current.parent_path() : fs::path(".");
    const std::vector<std::string> names = BmpNamesOf(folder);
    if (names.empty()) {
        return {};
    }
    const std::string name = current.filename().string();
    // The first name after the current one, or the last before it; it may have gone since.
    std::size_t index;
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

std::filesystem::path NeighbourInList(const std::vector<std::filesystem::path>& list,
                                      const std::filesystem::path& current, bool forward) {
    const auto at = std::find(list.begin(), list.end(), current);
    if (at == list.end()) {
        return {};
    }
    const auto index = static_cast<std::size_t>(at - list.begin());
    return list[(index + (forward ? 1 : list.size() - 1)) % list.size()];
}
