// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "RecentFilesMenu.h"

#include "PathString.h"
#include "RecentFiles.h"

#include <QAction>
#include <QMenu>
#include <QScreen>

// Rebuilds the recent-file part of a menu just before it opens, and turns a click or a hover on an
// item into a signal carrying that item's file. The actions made by one update stay in m_items so
// that the next can delete them before it adds new ones.
RecentFilesMenu::RecentFilesMenu(QMenu* menu, QAction* clear)
    : QObject(menu), m_menu(menu), m_clear(clear) {
    connect(menu, &QMenu::aboutToShow, this, &RecentFilesMenu::update);
}

void RecentFilesMenu::update() {
    qDeleteAll(m_items);
    m_items.clear();
    const QStringList files = RecentFiles();
    // However long the names, the menu takes at most two thirds of the screen's width.
    const QStringList items = RecentFileItems(files, m_menu->fontMetrics(),
                                              m_menu->screen()->availableGeometry().width() / 3);
    for (int i = 0; i < files.size(); ++i) {
        auto* item = new QAction(items[i], m_menu);
        connect(item, &QAction::triggered, this,
                [this, file = files[i]] { emit chosen(PathFromQString(file)); });
        connect(item, &QAction::hovered, this, [this, file = files[i]] { emit hovered(file); });
        m_items.append(item);
    }
    if (!m_items.isEmpty()) {
        // The separator goes into m_items too, so the next update deletes it with the file items;
        // an empty list gets none.
        m_items.append(new QAction(m_menu));
        m_items.back()->setSeparator(true);
    }
    m_menu->insertActions(m_clear, m_items);
    m_clear->setEnabled(!files.isEmpty());
}
