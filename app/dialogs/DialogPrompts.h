// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "Prompts.h"

// The prompts as Qt's dialogs and message boxes, captioned with the program's title. A box's
// texts keep it on the screen however long the names in them. Every file dialog is put up by
// chooseFileOfType, chooseFile's too: a class that answers them in place of a person overrides
// that one.
class DialogPrompts : public Prompts {
public:
    std::optional<std::filesystem::path> chooseFile(QWidget* owner,
                                                    const FileRequest& request) override;
    std::optional<ChosenFile> chooseFileOfType(QWidget* owner, const FileRequest& request) override;
    std::optional<std::filesystem::path> chooseFolder(QWidget* owner) override;
    void showMessage(QWidget* owner, const QString& text, const QString& informative) override;
    QMessageBox::StandardButton askToSaveChanges(QWidget* owner, const QString& text) override;
    QMessageBox::StandardButton askQuestion(QWidget* owner, const QString& text) override;
    bool askToMoveToTrash(QWidget* owner, const QString& text) override;
    bool askToGoAhead(QWidget* owner, const QString& text, const QString& action) override;
    bool askToPrint(QWidget* owner, QPrinter& printer) override;
    int runDialog(QDialog& dialog) override;
    std::unique_ptr<Progress> showProgress(QWidget* owner, const QString& label,
                                           std::int64_t total) override;
};
