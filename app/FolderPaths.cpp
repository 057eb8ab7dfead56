// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "FolderPaths.h"

#include "PathText.h"
#include "Shell.h"

#include <cwctype>
#include <filesystem>
#include <system_error>

// Takes paths apart as wide text, and asks std::filesystem where the disk or the current folder
// matters. Its errors are taken as codes, so AbsolutePath falls back on the path it was given and
// IsFolder says false. A path that ends in '/' has an empty bare name.
std::wstring BareName(const std::wstring& path) {
    return WideFromPath(PathFromWide(path).filename());
}

std::wstring AbsolutePath(const std::wstring& path) {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(PathFromWide(path), error);
    return error ? path : WideFromPath(full);
}

bool IsFolder(const std::wstring& folder) {
    std::error_code error;
    return !folder.empty() && std::filesystem::is_directory(PathFromWide(folder), error);
}

void TrimWhiteSpace(std::wstring& text) {
    std::size_t first = 0;
    while (first < text.size() && std::iswspace(text[first])) {
        ++first;
    }
    std::size_t last = text.size();
    // Stopping at first turns a text of nothing but white space into an empty one.
    while (last > first && std::iswspace(text[last - 1])) {
        --last;
    }
    text = text.substr(first, last - first);
}

bool ExtractFolder(std::wstring path, std::wstring& folder) {
    TrimWhiteSpace(path);
    if (path.empty()) {
        return false;
    }
    const std::size_t separator = path.rfind(L'/');
    // "/a/b.bmp" gives "/a". "/b.bmp" and "b.bmp" give false and leave folder untouched.
    if (separator == std::wstring::npos || separator == 0) {
        return false;
    }
    folder = path.substr(0, separator);
    return true;
}

std::wstring FolderOfFile(const std::wstring& path) {
    std::wstring folder;
    if (ExtractFolder(path, folder)) {
        return folder + L'/';
    }
    // Tells apart the two cases refused above: "/b.bmp" gives "/", "b.bmp" an empty text.
    return path.starts_with(L'/') ? L"/" : L"";
}

bool BrowseForFolder(std::wstring& folder, CWnd* owner) {
    const std::optional<std::wstring> chosen = AfxChooseFolder(L"", owner);
    if (!chosen) {
        return false;
    }
    folder = *chosen;
    TrimWhiteSpace(folder);
    return !folder.empty();
}
