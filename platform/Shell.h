// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>

class CWnd;

// A modal chooser of an existing folder, owned by owner; nullopt when cancelled.
std::optional<std::wstring> AfxChooseFolder(const std::wstring& title, CWnd* owner);

// Tells the desktop which desktop entry the program's windows belong to (its file name without
// ".desktop"), so that docks and Wayland compositors show its name and icon.
void AfxSetDesktopEntry(const std::wstring& id);

// The user's pictures folder where there is one, else the home folder.
std::wstring AfxGetPicturesFolder();

// The full path of the running program's file, or an empty string.
std::wstring AfxGetModuleFileName();
