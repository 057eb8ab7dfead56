// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "CommandActions.h"

#include "CommandIcons.h"
#include "MainWindow.h"

#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QToolBar>

// Walks the command table once, in its order, and makes a QAction from each row, creating menus
// and submenus when a row first names them and adding a toolbar button where there is a tooltip.
// Triggering an action calls its row's function on the window. Hovering a menu item emits its
// prompt; closing a menu or leaving a button emits left. The action map filled here serves trigger
// and updateIcons afterwards.
CommandActions::CommandActions(MainWindow& window, QToolBar& toolBar) : QObject(&window) {
    std::map<std::pair<const char*, const char*>, QMenu*> menus;
    for (const CommandRow& row : CommandTable()) {
        auto* action = new QAction(CommandText(row.text), &window);
        m_actions[row.command] = action;
        window.addAction(action);
        action->setCheckable((row.flags & kCheckable) != 0);
        // Shown in menus as the desktop's style says (Qt::AA_DontShowIconsInMenus).
        action->setIcon(CommandIcon(row.icon, row.picture));
        // The row can be captured by reference because the table is a static that outlives the
        // window's actions.
        connect(action, &QAction::triggered, this, [&window, &row] { row.run(window); });
        // Separate QShortcut objects trigger the action, since keys set on the action itself would
        // appear beside its menu item.
        if (row.flags & kKeysNotShown) {
            for (const QKeySequence& key : row.keys) {
                connect(new QShortcut(key, &window), &QShortcut::activated, action,
                        &QAction::trigger);
            }
        } else {
            action->setShortcuts(row.keys);
        }
        if (row.menu == nullptr) {
            continue; // keys only
        }
        connect(action, &QAction::hovered, this,
                [this, prompt = CommandText(row.prompt)] { emit prompted(prompt); });
        // Keyed by the address of the text, not its characters, so rows of one menu must share one
        // pointer. Adding the submenu's entry below leaves this reference valid, as std::map does
        // not move its elements.
        QMenu*& menu = menus[{row.menu, nullptr}];
        if (menu == nullptr) {
            menu = window.menuBar()->addMenu(CommandText(row.menu));
            connect(menu, &QMenu::aboutToHide, this, &CommandActions::left);
        }
        QMenu* parent = menu;
        bool separated = false;
        if (row.submenu != nullptr) {
            QMenu*& submenu = menus[{row.menu, row.submenu}];
            if (submenu == nullptr) {
                // The separator of a submenu's first item goes before the submenu.
                if (row.flags & kSeparatorBefore) {
                    menu->addSeparator();
                }
                // Flip X creates Flip with the separator before it in Edit; this keeps a second
                // one out of Flip itself.
                separated = true;
                submenu = menu->addMenu(CommandText(row.submenu));
            }
            parent = submenu;
        }
        if ((row.flags & kSeparatorBefore) && !separated) {
            parent->addSeparator();
        }
        parent->addAction(action);
        if (row.command == Command::ClearRecentFiles) {
            m_recentFilesMenu = parent;
        }
        if (row.tooltip == nullptr) {
            continue;
        }
        if (row.flags & kToolbarSeparatorBefore) {
            toolBar.addSeparator();
        }
        action->setToolTip(CommandText(row.tooltip));
        toolBar.addAction(action);
        QWidget* button = toolBar.widgetForAction(action);
        button->setAccessibleName(action->toolTip());
        button->installEventFilter(this); // the idle prompt again when the pointer leaves
    }
}

bool CommandActions::trigger(const QKeySequence& pressed) const {
    for (const auto& [command, action] : m_actions) {
        // Triggering a disabled action does nothing, so it must not count as found.
        if (action->isEnabled() && action->shortcuts().contains(pressed)) {
            action->trigger();
            return true;
        }
    }
    return false;
}

void CommandActions::updateIcons() {
    for (const CommandRow& row : CommandTable()) {
        // The lookup throws for an unknown command, but the constructor stored an action for each
        // row.
        action(row.command)->setIcon(CommandIcon(row.icon, row.picture));
    }
}

bool CommandActions::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Leave) {
        emit left();
    }
    return QObject::eventFilter(watched, event);
}
