// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "RecentFiles.h"

#include "FolderPath.h"
#include "PathString.h"

#include <QFileInfo>
#include <QSettings>

namespace {

// Keeps the list of recently used files in QSettings, newest first, and makes the menu texts for
// it. Each change reads the whole list, edits it and writes it back, so the stored entries are the
// only state.
const QString kGroup = QStringLiteral("Recent File List");
const QString kKey = QStringLiteral("Recent File List/File%1");
constexpr int kRecentCount = 10;

void WriteRecentFiles(const QStringList& files) {
    QSettings settings;
    // Clears the old entries first: a list cut from five files to three would otherwise leave
    // File4 and File5 behind.
    settings.remove(kGroup);
    for (int i = 0; i < std::min<int>(kRecentCount, files.size()); ++i) {
        settings.setValue(kKey.arg(i + 1), files[i]);
    }
}

// A '&' of a name is not a mnemonic.
QString ItemText(const QString& text, const QFontMetrics& metrics, int widest) {
    return metrics.elidedText(EscapedText(text), Qt::ElideMiddle, widest)
        .replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

QStringList RecentFiles() {
    const QSettings settings;
    QStringList files;
    for (int i = 1; i <= kRecentCount; ++i) {
        const QString file = settings.value(kKey.arg(i)).toString();
        // Gaps and repeats in the settings are dropped, so the result can be shorter than the
        // stored numbering.
        if (!file.isEmpty() && !files.contains(file)) {
            files.append(file);
        }
    }
    return files;
}

void AddToRecentFiles(const std::filesystem::path& path) {
    QStringList files = RecentFiles();
    const QString file = QStringFromPath(AbsolutePath(path));
    // Removed before it is put in front, so a file opened again moves up; an eleventh is cut off
    // on writing.
    files.removeAll(file);
    files.prepend(file);
    WriteRecentFiles(files);
}

void RemoveFromRecentFiles(const QString& file) {
    QStringList files = RecentFiles();
    files.removeAll(file);
    WriteRecentFiles(files);
}

void ClearRecentFiles() {
    WriteRecentFiles({});
}

QStringList RecentFileItems(const QStringList& files, const QFontMetrics& metrics, int widest) {
    QStringList names;
    for (const QString& file : files) {
        names.append(QFileInfo(file).fileName());
    }
    QStringList items;
    for (int i = 0; i < files.size(); ++i) {
        // 1 to 9, then 0 for the tenth: each item has a digit to press.
        const int digit = (i + 1) % 10;
        // The name goes in last, so a "%1" within it is not taken for a placeholder.
        QString item = QStringLiteral("&%1 %2").arg(digit).arg(ItemText(names[i], metrics, widest));
        // The count includes the file itself. Files of the same name in /a and /b get " (/a)" and
        // " (/b)" to tell them apart.
        if (names.count(names[i]) > 1) {
            item +=
                QStringLiteral(" (%1)").arg(ItemText(QFileInfo(files[i]).path(), metrics, widest));
        }
        items.append(item);
    }
    return items;
}
