// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <filesystem>

// The recent-file list kept in the settings under "Recent File List" (File1 the newest), as
// absolute paths in the window's texts.
QStringList RecentFiles();
// Puts path first, once; the list keeps the last ten.
void AddToRecentFiles(const std::filesystem::path& path);
void RemoveFromRecentFiles(const QString& file);
void ClearRecentFiles();

// The menu item of each file, in order: "&1 photo.bmp", with the folder after the name where
// two names are the same. Names and folders show their control characters escaped, and each
// is at most widest pixels wide (in metrics' font), a longer one losing its middle.
QStringList RecentFileItems(const QStringList& files, const QFontMetrics& metrics, int widest);
