// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <filesystem>

class QAction;
class QMenu;

// The items of the recent files in menu, before its Clear List item, clear: "&1 photo.bmp" and
// on, made afresh from the settings whenever the menu opens.
class RecentFilesMenu : public QObject {
    Q_OBJECT

public:
    RecentFilesMenu(QMenu* menu, QAction* clear);

    // The items afresh, after the list changed; Clear List is enabled while there are any.
    void update();

signals:
    void chosen(const std::filesystem::path& file);
    // The pointer rests on the item of file, a path in the window's texts.
    void hovered(const QString& file);

private:
    QMenu* m_menu;
    QAction* m_clear;
    QList<QAction*> m_items;
};
