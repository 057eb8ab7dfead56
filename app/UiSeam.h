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
class QProgressDialog;
class QWidget;

// What a file dialog is asked to show.
struct FileRequest {
    bool open = true;    // an open dialog; else a save dialog
    QString folder;      // where it starts; empty: wherever Qt chooses
    QString name;        // the name it offers
    QString suffix;      // added to a name typed without one
    QStringList filters; // "label (patterns)"
};

// Where tests answer the modal parts of the window in place of a person. While a seam is
// installed, each prompt below is put to it instead of a real dialog or box.
class UiSeam {
public:
    virtual ~UiSeam() = default;
    static void install(UiSeam* seam);

    // The chosen path, or nullopt for Cancel.
    virtual std::optional<QString> answerFile(const FileRequest& request) = 0;
    virtual std::optional<QString> answerFolder() = 0;
    // Records a message box (its text, the informative text under it and its caption); it
    // counts as closed with OK.
    virtual void messageShown(const QString& text, const QString& informative,
                              const QString& caption, const QWidget* owner) = 0;
    virtual QMessageBox::StandardButton answerSaveChanges(const QString& /*text*/) {
        return QMessageBox::Cancel;
    }
    // A question with Yes and No; No unless answered.
    virtual QMessageBox::StandardButton answerQuestion(const QString& /*text*/) {
        return QMessageBox::No;
    }
    // "Move photo.bmp to the trash?": true for Move to Trash, false for Cancel.
    virtual bool answerMoveToTrash(const QString& /*text*/) { return false; }
    // The print dialog: true to print on printer, as set up.
    virtual bool answerPrint(QPrinter& /*printer*/) { return false; }
    // The result of one of the program's own dialogs, or nullopt to run it for real.
    virtual std::optional<int> answerDialog(QDialog& /*dialog*/) { return std::nullopt; }
    // Whether the user stops a long command after done of total steps, shown as text.
    virtual bool stopProgress(std::int64_t /*done*/, std::int64_t /*total*/,
                              const QString& /*text*/) {
        return false;
    }
    virtual void progressClosed() {}
};

// The program's name: the window's title and every box's caption.
QString ProgramTitle();

// The prompts, each owned by owner: the seam's answer while one is installed, else Qt's own
// dialog.
std::optional<std::filesystem::path> AskForFile(QWidget* owner, const FileRequest& request);
// A folder with a non-blank path, or nullopt.
std::optional<std::filesystem::path> AskForFolder(QWidget* owner);
// informative: the details under the text, such as why a file was refused; empty: none.
void ShowMessage(QWidget* owner, const QString& text, const QString& informative = {});
// "Save the changes to photo.bmp?": Save, Discard or Cancel (also for a closed box).
QMessageBox::StandardButton AskToSaveChanges(QWidget* owner, const QString& text);
// Yes or No (also for a closed box); No is the default button.
QMessageBox::StandardButton AskQuestion(QWidget* owner, const QString& text);
// Move to Trash (the default button) or Cancel (also Escape and a closed box): true to move.
bool AskToMoveToTrash(QWidget* owner, const QString& text);
// The desktop's print dialog for printer; true to print.
bool AskToPrint(QWidget* owner, QPrinter& printer);
// QDialog::Accepted or Rejected.
int RunDialog(QDialog& dialog);

// The modal progress display of a long command: it appears once the work has taken about half a
// second, shows how far it is, and has a Cancel button.
class ProgressWindow {
public:
    ProgressWindow(QWidget* owner, const QString& label, std::int64_t total);
    ~ProgressWindow();
    // Reports done steps, described by text; false once the user has asked to stop.
    bool step(std::int64_t done, const QString& text);
    // Takes the display down for good, so that nothing that follows is hidden behind it.
    void close();

private:
    std::unique_ptr<QProgressDialog> m_dialog;
    std::int64_t m_total;
    int m_scale = 1; // Qt counts in int: steps are divided down to fit
    bool m_closed = false;
};
