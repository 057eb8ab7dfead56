// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>

struct CommandRow;

// The command's icon: the desktop icon theme's standard one where the theme has it, else the
// built-in picture; null for a command with neither.
QIcon CommandIcon(const CommandRow& row);
// A built-in picture (res/pictures/<name>.svg) drawn afresh for each screen scale up to 3, so
// that none is a blown-up smaller one; the toolbar shows them at 16 x 16.
QIcon BuiltInPicture(const char* name);
