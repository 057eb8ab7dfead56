// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QDialog>

class QTreeWidget;

// A command as the list shows it: its name ("File, Recent Files, Clear List") and its keys.
struct Shortcut {
    QString command;
    QString keys;
};

// Help, Keyboard Shortcuts: every command with its keys.
class ShortcutsDialog : public QDialog {
    Q_OBJECT

public:
    ShortcutsDialog(const QList<Shortcut>& shortcuts, QWidget* parent);
    QTreeWidget& list() const { return *m_list; }

private:
    QTreeWidget* m_list;
};
