// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QMenu>

class CommandActions;
class QAbstractScrollArea;

// The view's menu on a right-click or the menu key: the commands one reaches for on a picture,
// the same actions as the window's menus, with their texts, keys and enabled state. Rotate and
// Flip are submenus, disabled while none of their items can be chosen.
class ViewContextMenu : public QMenu {
    Q_OBJECT

public:
    ViewContextMenu(const CommandActions& commands, QAbstractScrollArea& view);

private:
    void enableSubmenus();

    QList<QMenu*> m_submenus;
};
