// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QDialog>

class QTreeWidget;

// Help, Keyboard Shortcuts: every command of the table with its keys.
class ShortcutsDialog : public QDialog {
    Q_OBJECT

public:
    explicit ShortcutsDialog(QWidget* parent);
    QTreeWidget& list() const { return *m_list; }

private:
    QTreeWidget* m_list;
};
