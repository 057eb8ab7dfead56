// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

class QMainWindow;

// The window's size, place and bars, kept in the settings from one run to the next. The first
// time, it takes two thirds of the screen, centred, as suits a desktop program; Qt's own restore
// keeps it on a screen that is still there.
void RestoreWindowState(QMainWindow& window);
void SaveWindowState(const QMainWindow& window);
