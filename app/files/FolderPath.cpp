// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "FolderPath.h"

#include <system_error>

namespace fs = std::filesystem;

// Turns typed or chosen path text into folder paths ready to have a file name appended, and wraps
// file system queries so that their errors come back as plain results. For "  ab " the first kept
// index is 2 and the last 3, so the length is 3 + 1 - 2 = 2.
std::string TrimmedText(const std::string& text) {
    const char* blanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

bool ExtractFolder(const std::string& path, std::string& folder) {
    const std::string trimmed = TrimmedText(path);
    const std::size_t separator = trimmed.rfind('/');
    if (separator == std::string::npos || separator == 0) {
        return false;
    }
    folder = trimmed.substr(0, separator);
    return true;
}

fs::path FolderOfFile(const fs::path& path) {
    std::string folder;
    if (ExtractFolder(path.native(), folder)) {
        return folder + '/';
    }
    // ExtractFolder refuses "/a.bmp", whose only slash is at 0; its folder is the root.
    return path.native().starts_with('/') ? "/" : "";
}

fs::path FolderWithSlash(const fs::path& folder) {
    std::string text = TrimmedText(folder.native());
    if (!text.empty() && text.back() != '/') {
        text += '/';
    }
    return text;
}

fs::path AbsolutePath(const fs::path& path) {
    // The error_code overload reports failure here instead of throwing.
    std::error_code error;
    const fs::path full = fs::absolute(path, error);
    return error ? path : full;
}

bool IsFolder(const fs::path& folder) {
    std::error_code error;
    return !folder.empty() && fs::is_directory(folder, error);
}
