// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

class CWnd;

// Folder texts of the split: a folder path that ends with '/', the separator on this platform
// (a backslash is an ordinary character of a name), or empty.

// Leading and trailing white space removed, in place.
void TrimWhiteSpace(std::wstring& text);

// The text before the last '/' of path, once trimmed; false (folder unchanged) when path is
// blank, has no '/' or only one at its very start.
bool ExtractFolder(std::wstring path, std::wstring& folder);

// The folder text (ending with '/') of the file at path; empty when path names no folder.
std::wstring FolderOfFile(const std::wstring& path);

// The file's name without its folder.
std::wstring BareName(const std::wstring& path);
// The path made absolute against the working folder; unchanged when that fails.
std::wstring AbsolutePath(const std::wstring& path);
// Whether folder names an existing folder.
bool IsFolder(const std::wstring& folder);

// The folder chooser, owned by owner; true when a folder with a non-blank path was chosen.
bool BrowseForFolder(std::wstring& folder, CWnd* owner);
