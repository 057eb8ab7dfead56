// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ShortcutsDialog.h"

#include "CharacterWidth.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// A column's widest text, with a cell's margins (two characters to spare).
int WidestText(const QTreeWidget& list, int column) {
    // The title is measured in the header's own font, which can differ from the rows'. Starting
    // from it keeps the title whole when the list is empty or its texts are short.
    int widest = list.header()->fontMetrics().horizontalAdvance(list.headerItem()->text(column));
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        widest = std::max(widest,
                          list.fontMetrics().horizontalAdvance(list.topLevelItem(i)->text(column)));
    }
    return widest + 2 * CharacterWidth(list.fontMetrics());
}

} // namespace

ShortcutsDialog::ShortcutsDialog(const QList<Shortcut>& shortcuts, QWidget* parent)
    : QDialog(parent), m_list(new QTreeWidget(this)) {
    setWindowTitle(tr("Keyboard Shortcuts"));
    m_list->setColumnCount(2);
    m_list->setHeaderLabels({tr("Command"), tr("Keys")});
    m_list->setRootIsDecorated(false);
    m_list->setAlternatingRowColors(true);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    for (const Shortcut& shortcut : shortcuts) {
        m_list->addTopLevelItem(new QTreeWidgetItem({shortcut.command, shortcut.keys}));
    }
    m_list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so the button box reports it through rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    // Both columns whole, however long the names and keys are in the user's language.
    const QMargins margins = layout->contentsMargins();
    // WidestText reads the rows, so they must be in the list by now. The scroll bar's width is
    // counted even if it is not needed, so that it takes no room from the columns when it shows.
    const int columns = WidestText(*m_list, 0) + WidestText(*m_list, 1) + 2 * m_list->frameWidth() +
                        m_list->verticalScrollBar()->sizeHint().width();
    // Only the starting size: columns adding up to 580 with margins of 9 on each side give 598,
    // while anything under 520 is widened to that.
    resize(std::max(520, columns + margins.left() + margins.right()), 560);
}
