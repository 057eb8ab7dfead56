// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "AboutDialog.h"

#include "CharacterWidth.h"
#include "Version.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

// Lays out a small fixed-size box: the names across the top, the version and the OK button below,
// with OK accepting the dialog.
AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("About author"));
    auto* names = new QLabel(tr("Tavrio. The Tavrio authors <tavrio@example.org>"), this);
    // As plain text the angle brackets round the address are shown; read as rich text they could
    // pass for a tag.
    names->setTextFormat(Qt::PlainText);
    auto* version = new QLabel(tr("Version %1").arg(QString::fromLatin1(kTavrioVersion)), this);
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QGridLayout(this);
    layout->addWidget(names, 0, 0, 1, 2);
    layout->addWidget(version, 1, 0, Qt::AlignBottom);
    layout->addWidget(ok, 1, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnMinimumWidth(0, 40 * CharacterWidth(fontMetrics()));
    layout->setRowMinimumHeight(0, 2 * fontMetrics().height()); // room for a second line
    // The dialog keeps to the layout's size hint, so the user can't resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
