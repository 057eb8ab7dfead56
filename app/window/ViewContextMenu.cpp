// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ViewContextMenu.h"

#include "CommandActions.h"

#include <QAbstractScrollArea>
#include <algorithm>
#include <optional>
#include <vector>

// Fills the menu once from a fixed list, with actions borrowed from CommandActions, placed in the
// menu itself or in a submenu according to each command's row. The list's order matters: only
// neighbours with the same submenu end up together. From then on two signals drive it: the view's
// context menu request pops it up, and aboutToShow has enableSubmenus refresh the submenus' own
// entries. The menu is a child of the view, which it refers to for as long as it lives.
ViewContextMenu::ViewContextMenu(const CommandActions& commands, QAbstractScrollArea& view)
    : QMenu(&view) {
    setObjectName(QStringLiteral("viewMenu"));
    // In the submenus of the window's menus where the table puts them; nullopt: a separator.
    const std::vector<std::optional<Command>> items = {
        Command::Copy,
        Command::Paste,
        std::nullopt,
        Command::RotateClockwise,
        Command::RotateCounterClockwise,
        Command::FlipX,
        Command::FlipY,
        std::nullopt,
        Command::SaveBitmap,
        Command::MoveToTrash,
        std::nullopt,
        Command::Properties,
        Command::ShowInFolder,
        Command::FullScreen,
    };
    QMenu* submenu = nullptr;
    const char* submenuText = nullptr;
    for (const std::optional<Command>& command : items) {
        if (!command) {
            addSeparator();
            submenu = nullptr;
            continue;
        }
        const CommandRow& row = CommandRowOf(*command);
        QMenu* parent = this;
        if (row.submenu != nullptr) {
            // Compares the pointers, not the characters: neighbouring commands share a submenu
            // when their rows hold the very same string.
            if (submenu == nullptr || submenuText != row.submenu) {
                submenu = addMenu(CommandText(row.submenu));
                submenuText = row.submenu;
                m_submenus.append(submenu);
            }
            parent = submenu;
        } else {
            // An item placed directly in the menu ends the submenu before it, as a separator does.
            submenu = nullptr;
        }
        parent->addAction(commands.action(*command));
    }
    connect(this, &QMenu::aboutToShow, this, &ViewContextMenu::enableSubmenus);
    view.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&view, &QWidget::customContextMenuRequested, this,
            [this, &view](QPoint at) { popup(view.mapToGlobal(at)); });
}

void ViewContextMenu::enableSubmenus() {
    for (QMenu* submenu : m_submenus) {
        const QList<QAction*> items = submenu->actions();
        // A submenu's entry has an action of its own, which does not follow its items; one enabled
        // item is enough to open it.
        submenu->menuAction()->setEnabled(std::any_of(
            items.begin(), items.end(), [](QAction* item) { return item->isEnabled(); }));
    }
}
