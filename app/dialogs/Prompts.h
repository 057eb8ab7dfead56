// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

class QDialog;
class QPrinter;
class QWidget;

// What a file dialog is asked to show.
struct FileRequest {
    bool open = true;    // an open dialog; else a save dialog
    QString folder;      // where it starts; empty: wherever Qt chooses
    QString name;        // the name it offers
    QString suffix;      // added to a name typed without one
    QStringList filters; // "label (patterns)"
    int filter = 0;      // the one chosen at first, an index into filters
};

// A file chosen in a file dialog, and under which of the request's filters (a save dialog's
// file type).
struct ChosenFile {
    std::filesystem::path path;
    int filter = 0;
};

// The display of a long command's progress.
class Progress {
public:
    virtual ~Progress() = default;
    // Reports done steps, described by text; false once the user has asked to stop.
    virtual bool step(std::int64_t done, const QString& text) = 0;
    // Takes the display down for good, so that nothing that follows is hidden behind it.
    virtual void close() = 0;
};

// What the window asks of the user in modal windows, each owned by owner: the real dialogs
// (DialogPrompts), or a test's prepared answers.
class Prompts {
public:
    virtual ~Prompts() = default;

    // The chosen path, or nullopt for Cancel.
    virtual std::optional<std::filesystem::path> chooseFile(QWidget* owner,
                                                            const FileRequest& request) = 0;
    // The same with the filter chosen; by default, chooseFile's path under request.filter.
    virtual std::optional<ChosenFile> chooseFileOfType(QWidget* owner, const FileRequest& request) {
        std::optional<std::filesystem::path> path = chooseFile(owner, request);
        return path ? std::optional<ChosenFile>({*path, request.filter}) : std::nullopt;
    }
    virtual std::optional<std::filesystem::path> chooseFolder(QWidget* owner) = 0;
    // A box with OK. informative: the details under the text, such as why a file was refused;
    // empty: none.
    virtual void showMessage(QWidget* owner, const QString& text, const QString& informative) = 0;
    // "Save the changes to photo.bmp?": Save, Discard or Cancel (also for a closed box).
    virtual QMessageBox::StandardButton askToSaveChanges(QWidget* owner, const QString& text) = 0;
    // Yes or No (also for a closed box); No is the default button.
    virtual QMessageBox::StandardButton askQuestion(QWidget* owner, const QString& text) = 0;
    // "Move photo.bmp to the trash?": Move to Trash (the default button) or Cancel (also Escape
    // and a closed box); true to move.
    virtual bool askToMoveToTrash(QWidget* owner, const QString& text) = 0;
    // "The picture has 7,342 colours; an 8-bit BMP holds 256. Reduce them?": a button that says
    // action (the default) and Cancel (also Escape and a closed box); true for action.
    virtual bool askToGoAhead(QWidget* owner, const QString& text, const QString& action) = 0;
    // The desktop's print dialog for printer; true to print on printer as set up.
    virtual bool askToPrint(QWidget* owner, QPrinter& printer) = 0;
    // One of the program's own dialogs, modal: QDialog::Accepted or Rejected.
    virtual int runDialog(QDialog& dialog) = 0;
    // The progress of a long command of total steps, under label.
    virtual std::unique_ptr<Progress> showProgress(QWidget* owner, const QString& label,
                                                   std::int64_t total) = 0;
};
