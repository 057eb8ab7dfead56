// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Whether name a comes before b in natural order, as people sort pictures: runs of digits by
// their value (photo2 before photo10), letters without regard to case, and ties by the names'
// bytes so that no two names are equal.
bool ComesBeforeNaturally(const std::string& a, const std::string& b);

// The folder's files with a .bmp name (any letter case), in natural order; empty when it holds
// none or cannot be read.
std::vector<std::filesystem::path> BmpFilesOf(const std::filesystem::path& folder);

// The file with a .bmp name (any letter case) that comes after current in natural order in its
// folder, read afresh, or before it when forward is false; past the last comes the first and
// before the first the last. current itself need not be there any more. Empty when the folder
// holds no such file or cannot be read.
std::filesystem::path NeighbourFile(const std::filesystem::path& current, bool forward);

// The file after current in list (before it when forward is false), going round at the ends;
// empty when current is not in the list.
std::filesystem::path NeighbourInList(const std::vector<std::filesystem::path>& list,
                                      const std::filesystem::path& current, bool forward);
