// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <filesystem>
#include <string>

// The folder paths of the split and the file dialogs end with '/', the separator on this
// platform (a backslash is an ordinary character of a name), so that a tile's or a file's name
// follows them as it is; an empty one is none.

// Leading and trailing white space removed.
std::string TrimmedText(const std::string& text);

// The text before the last '/' of path, once trimmed; false (folder unchanged) when path is
// blank, has no '/' or only one at its very start.
bool ExtractFolder(const std::string& path, std::string& folder);

// The folder of the file at path, ending with '/'; empty when path names no folder.
std::filesystem::path FolderOfFile(const std::filesystem::path& path);

// A chosen folder trimmed, ending with one '/'; empty when blank.
std::filesystem::path FolderWithSlash(const std::filesystem::path& folder);

// The path made absolute against the working folder; unchanged when that fails.
std::filesystem::path AbsolutePath(const std::filesystem::path& path);
// Whether folder names an existing folder.
bool IsFolder(const std::filesystem::path& folder);
