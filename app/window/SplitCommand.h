// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>
#include <QString>

class ImageDocument;
class Prompts;
class QWidget;

// Edit, Split...: the split dialog asks for the side and the folder, starting in the folder last
// chosen there while it exists, else in the picture's own; the tiles are written while the
// progress shows, and the user may stop them.
class SplitCommand {
    Q_DECLARE_TR_FUNCTIONS(SplitCommand)

public:
    // The dialogs are owner's, put up through prompts.
    SplitCommand(const ImageDocument& document, Prompts& prompts, QWidget* owner);

    // Asks and splits; what is to be told after, once the progress display has gone: a picture
    // too small to split, or the tiles that could not be written. Empty for nothing, also when
    // the user cancelled or stopped.
    QString run() const;

private:
    const ImageDocument& m_document;
    Prompts& m_prompts;
    QWidget* m_owner;
};
