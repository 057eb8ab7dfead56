// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// The program's name, in the user's language: the window's title and every box's caption.
QString ProgramTitle();
