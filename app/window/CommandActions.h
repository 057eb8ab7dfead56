// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "CommandTable.h"

#include <QObject>
#include <map>

class MainWindow;
class QAction;
class QMenu;
class QToolBar;

// The table of commands made into the window's actions: each with its text, keys and icon, in
// its menu and submenu, and on the toolbar where it has a tooltip.
class CommandActions : public QObject {
    Q_OBJECT

public:
    // The actions are window's, so that their keys work with the menu bar hidden too.
    CommandActions(MainWindow& window, QToolBar& toolBar);

    QAction* action(Command command) const { return m_actions.at(command); }
    // The submenu of Clear List, which the recent files' items join.
    QMenu* recentFilesMenu() const { return m_recentFilesMenu; }
    // Triggers the enabled action of which pressed is a key; false when there is none.
    bool trigger(const QKeySequence& pressed) const;
    // Each command takes its icon afresh, after the desktop switched its icon theme.
    void updateIcons();

signals:
    // The pointer rests on a command's menu item: its prompt.
    void prompted(const QString& prompt);
    // A menu closed, or the pointer left a toolbar button.
    void left();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::map<Command, QAction*> m_actions;
    QMenu* m_recentFilesMenu = nullptr;
};
