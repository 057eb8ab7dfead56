// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "FileIdentity.h"

#include <QObject>
#include <filesystem>
#include <map>
#include <set>
#include <string>

class QSocketNotifier;
class QTimer;

// Tells when another program changes or removes the file of the picture shown. The file is
// watched by its folder as well as by itself: most programs save by renaming a new file over
// the old one, and a watch on a file ends with the file. A burst of changes (a program writing
// in pieces) is told once, when the file has been quiet for a moment; a change that leaves the
// file as known (the window's own save) is not told. While a modal window is up (a dialog, a
// split's progress) nothing is told, so that the picture never changes under a command using
// it; what changed meanwhile is told once it has gone.
class FileWatch : public QObject {
    Q_OBJECT

public:
    explicit FileWatch(QObject* parent = nullptr);
    ~FileWatch() override;

    // Watches the file at path, known to be as known (when read or last written); an empty path
    // stops watching.
    void watch(const std::filesystem::path& path, const FileIdentity& known);

    // How long a file must be left alone before its change is told.
    static constexpr int kQuietMs = 250;

signals:
    // The file is not as known: written again, or another file in its place.
    void changed();
    // Nothing stands at the path any more.
    void removed();

private:
    void readEvents();
    void addWatches();
    void removeWatches();
    void look();

    int m_inotify = -1;
    QSocketNotifier* m_notifier = nullptr;
    QTimer* m_quiet;
    std::filesystem::path m_path;
    FileIdentity m_seen;
    int m_fileWatch = -1;
    // Each folder watched, with the names in it that stand for the file: the path's own, and
    // the real file's where the path is a symbolic link.
    std::map<int, std::set<std::string>> m_folderWatches;
};
