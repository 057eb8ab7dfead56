// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "SplitDialog.h"

#include "CharacterWidth.h"
#include "FolderPath.h"
#include "PathString.h"
#include "Prompts.h"
#include "SplitIntoTiles.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

// Asks for a tile side N and a folder, and holds both in its members. Each edit of the field is
// read by ReadSideText and checked against the largest side: an accepted number goes into m_side
// and enables OK, a refused one leaves m_side at the last good value. Folders come from m_prompts,
// which is kept by reference and must outlive the dialog. Members are initialised in the order of
// their declaration, so m_side and m_folder must be declared before the widgets whose first texts
// use them.
SplitDialog::SplitDialog(std::int32_t largestSide, const std::filesystem::path& folder,
                         Prompts& prompts, QWidget* parent)
    : QDialog(parent), m_largestSide(largestSide), m_prompts(prompts),
      m_folder(FolderWithSlash(folder)), m_sideEdit(new QLineEdit(QString::number(m_side), this)),
      m_folderButton(new QPushButton(ReadableText(QStringFromPath(m_folder)), this)),
      m_okButton(new QPushButton(tr("OK"), this)) {
    setWindowTitle(tr("Split picture into several ones"));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    auto* range = new QLabel(tr("%1 to %2").arg(kSmallestSide).arg(largestSide), this);
    range->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_sideEdit->setAlignment(Qt::AlignCenter);
    // The validator keeps typing to digits but sets no range: a number on its way to a good one
    // may be out of range, and sideEdited deals with that.
    m_sideEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    // Room for a side of four digits and a long folder, in the font's own characters.
    const int character = CharacterWidth(fontMetrics());
    m_sideEdit->setMinimumWidth(10 * character);
    m_folderButton->setMinimumWidth(56 * character);
    m_folderButton->setStyleSheet(QStringLiteral("text-align: left; padding-left: 4px;"));
    // The style sheet would make it lower than its neighbours.
    m_folderButton->setMinimumHeight(m_okButton->sizeHint().height());
    m_okButton->setDefault(true);
    // Otherwise Cancel or the folder button would become the default on getting the focus, and
    // Enter would press it instead of OK.
    for (QPushButton* button : {m_okButton, cancel, m_folderButton}) {
        button->setAutoDefault(false);
    }

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("Side N:"), this), 0, 0);
    layout->addWidget(m_sideEdit, 0, 1);
    layout->addWidget(new QLabel(tr("Where:"), this), 0, 2);
    layout->addWidget(m_folderButton, 0, 3);
    layout->addWidget(range, 1, 1);
    layout->addWidget(m_okButton, 2, 1);
    layout->addWidget(cancel, 2, 3, Qt::AlignRight);
    layout->setColumnStretch(3, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Each call continues from the widget the one before ended with: OK, Cancel, the side, the
    // folder.
    setTabOrder(m_okButton, cancel);
    setTabOrder(cancel, m_sideEdit);
    setTabOrder(m_sideEdit, m_folderButton);
    // What the user types is N: the field has the focus, its text selected to be typed over.
    m_sideEdit->setFocus();
    m_sideEdit->selectAll();

    connect(m_sideEdit, &QLineEdit::textChanged, this, &SplitDialog::sideEdited);
    connect(m_folderButton, &QPushButton::clicked, this, &SplitDialog::chooseFolder);
    connect(m_okButton, &QPushButton::clicked, this, &SplitDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &SplitDialog::reject);
}

bool SplitDialog::isSideAccepted() const {
    return IsAcceptedSide(ReadSideText(m_sideEdit->text()), m_largestSide);
}

// The text is never changed here: what the user typed stays, and OK waits for a number it takes.
void SplitDialog::sideEdited() {
    const bool accepted = isSideAccepted();
    if (accepted) {
        m_side = ReadSideText(m_sideEdit->text());
    }
    // Starting from the application's palette drops the red of an earlier refusal once the text is
    // accepted.
    QPalette palette = QApplication::palette(m_sideEdit);
    if (!accepted) {
        palette.setColor(QPalette::Base, QColor(255, 220, 220));
        palette.setColor(QPalette::Text, QColor(170, 0, 0));
    }
    m_sideEdit->setPalette(palette);
    m_okButton->setEnabled(accepted);
}

// A folder whose path is blank is none.
void SplitDialog::chooseFolder() {
    const std::optional<std::filesystem::path> chosen = m_prompts.chooseFolder(this);
    // After Cancel or a blank path the folder, the button's text and m_folderChosen all stay as
    // they were.
    if (chosen && !TrimmedText(chosen->native()).empty()) {
        m_folder = FolderWithSlash(*chosen);
        m_folderChosen = true;
        m_folderButton->setText(ReadableText(QStringFromPath(m_folder)));
    }
}

void SplitDialog::accept() {
    // The side's first text was set before sideEdited was connected, so this is the first check it
    // gets if the user never edits it.
    if (isSideAccepted()) {
        QDialog::accept();
    }
}

// Skips leading white space, takes one optional sign, then reads digits up to the first other
// character: "12a" gives 12, " -5" gives -5, and an empty text or a lone sign gives 0.
std::int32_t ReadSideText(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace()) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::int32_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i].unicode() - '0');
        // Stopping at the first value above kLargestSide keeps a long run of digits from
        // overflowing, as long as ten times kLargestSide plus 9 fits in 32 bits. The result is
        // just over the limit, however many digits follow.
        if (value > kLargestSide) {
            value = kLargestSide + 1;
            break;
        }
    }
    return negative ? -value : value;
}
