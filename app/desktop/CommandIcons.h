// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>

// A command's icon: the desktop icon theme's standard one of that name where the theme has it,
// else the built-in picture of that name; null for none of either (null names).
QIcon CommandIcon(const char* themeName, const char* picture);
// A built-in picture (res/pictures/<name>.svg) drawn afresh for each screen scale up to 3, so
// that none is a blown-up smaller one; the toolbar shows them at 16 x 16.
QIcon BuiltInPicture(const char* name);
// The program's icon: res/Tavrio.ico of the folder it was started from where there is one, else
// the icon theme's of the program's desktop entry, else the built-in one.
QIcon ProgramIcon();
