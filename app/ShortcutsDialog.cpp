// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ShortcutsDialog.h"

#include "CommandTable.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Fills a two-column list with the names and keys of the rows of CommandTable(), in table order,
// when the dialog is constructed. Menu commands are named by their path through the menus, with
// the "&" that marks an access key taken out. Nothing is refreshed later, so a dialog shows the
// texts as they were when it was made.
QString WithoutMnemonic(const char* text) {
    return CommandText(text).remove(QLatin1Char('&'));
}

// "File, Recent Files, Clear List" for a menu item; the command's name for a key.
QString CommandName(const CommandRow& row) {
    if (row.menu == nullptr) {
        return CommandText(row.prompt);
    }
    QStringList parts{WithoutMnemonic(row.menu)};
    if (row.submenu != nullptr) {
        parts.append(WithoutMnemonic(row.submenu));
    }
    parts.append(WithoutMnemonic(row.text));
    return parts.join(QStringLiteral(", "));
}

// Looks at the keys only, not the flags, so Exit is listed with Ctrl+Q although its row has
// kKeysNotShown. A command without keys gives an empty text.
QString KeysText(const CommandRow& row) {
    QStringList keys;
    for (const QKeySequence& key : row.keys) {
        keys.append(key.toString(QKeySequence::NativeText));
    }
    return keys.join(QStringLiteral(", "));
}

} // namespace

ShortcutsDialog::ShortcutsDialog(QWidget* parent) : QDialog(parent), m_list(new QTreeWidget(this)) {
    setWindowTitle(tr("Keyboard Shortcuts"));
    m_list->setColumnCount(2);
    m_list->setHeaderLabels({tr("Command"), tr("Keys")});
    m_list->setRootIsDecorated(false);
    m_list->setAlternatingRowColors(true);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    for (const CommandRow& row : CommandTable()) {
        // The tree takes ownership of the item and deletes it.
        m_list->addTopLevelItem(new QTreeWidgetItem({CommandName(row), KeysText(row)}));
    }
    m_list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role in Qt, so its click arrives as rejected, not accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    resize(520, 560);
}
