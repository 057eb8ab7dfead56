// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <filesystem>
#include <string>

// What became of a file sent to the trash: moved, not there to move, or left where it is.
enum class TrashOutcome { Moved, Gone, Failed };

// Moves the file at path into the desktop's trash, as file managers do: the home trash
// ($XDG_DATA_HOME/Trash) for a file on its file system, else the trash at the top of the file's
// own file system ($topdir/.Trash/$uid or $topdir/.Trash-$uid). The file is only ever renamed
// (or linked and unlinked), never copied and deleted, and nothing in the trash is ever
// replaced; where no trash can take it, it stays, and failure says why.
TrashOutcome MoveToTrash(const std::filesystem::path& path, std::string& failure);

// The home trash's folder.
std::filesystem::path HomeTrash();
