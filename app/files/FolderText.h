// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <filesystem>
#include <string>

// Folder texts of the split and the file dialogs: a folder path that ends with '/', the
// separator on this platform (a backslash is an ordinary character of a name), or empty.

// Leading and trailing white space removed.
std::string TrimmedText(const std::string& text);

// The text before the last '/' of path, once trimmed; false (folder unchanged) when path is
// blank, has no '/' or only one at its very start.
bool ExtractFolder(const std::string& path, std::string& folder);

// The folder text of the file at path; empty when path names no folder.
std::filesystem::path FolderOfFile(const std::filesystem::path& path);

// The folder text of a chosen folder: trimmed, with its trailing '/'; empty when blank.
std::filesystem::path AsFolderText(const std::filesystem::path& folder);

// The path made absolute against the working folder; unchanged when that fails.
std::filesystem::path AbsolutePath(const std::filesystem::path& path);
// Whether folder names an existing folder.
bool IsFolder(const std::filesystem::path& folder);
