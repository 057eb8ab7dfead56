// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "BmpBuilder.h"
#include "CommandTable.h"
#include "DataHome.h"
#include "Prompts.h"
#include "TempFolder.h"

#include <QColor>
#include <QImage>
#include <deque>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ImageDocument;
class ImageView;
class MainWindow;
class QAction;
class QMimeData;
class QWidget;

// Answers the file dialogs and records every message box, in place of a person.
class AnsweringPrompts : public Prompts {
public:
    struct Message {
        std::wstring text;
        std::wstring informative;
        const QWidget* owner;
    };
    struct Request {
        bool open;
        std::wstring initialFolder;
        std::wstring initialName;
        std::wstring defaultExtension;
        QStringList filters;
        int filter; // the one chosen at first
    };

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
    // Recorded, then run for real.
    int runDialog(QDialog& dialog) override;
    // No window: each step is recorded, and answered as cancelProgressAt says.
    std::unique_ptr<Progress> showProgress(QWidget* owner, const QString& label,
                                           std::int64_t total) override;

    // Answers for the next file dialogs, in order; nullopt is Cancel.
    std::deque<std::optional<std::wstring>> fileAnswers;
    // The file types the next file dialogs are answered under, each the first filter whose
    // label starts with the text; an empty text, or none queued, keeps the one chosen at first.
    std::deque<QString> fileTypeAnswers;
    std::deque<std::optional<std::wstring>> folderAnswers;
    // Answers to "Save the changes to ...?"; none queued is Cancel.
    std::deque<QMessageBox::StandardButton> saveChangesAnswers;
    std::vector<std::wstring> saveChangesAsked;
    // Answers to Yes-or-No questions; none queued is No.
    std::deque<QMessageBox::StandardButton> questionAnswers;
    std::vector<std::wstring> questionsAsked;
    // Answers to "Move ... to the trash?" (true: Move to Trash); none queued is Cancel.
    std::deque<bool> trashAnswers;
    std::vector<std::wstring> trashAsked;
    // Answers to a question with a button for going ahead (true) and Cancel; none queued is
    // Cancel. Each is recorded as its text, then " [", the button, "]".
    std::deque<bool> goAheadAnswers;
    std::vector<std::wstring> goAheadAsked;
    // PDF files to print to, one for each print dialog; none queued, or nullopt, is Cancel.
    std::deque<std::optional<std::wstring>> printAnswers;
    // The page orientation each print dialog was offered.
    std::vector<bool> printedLandscape;
    // A long command is stopped once this many steps are done; 0: never.
    std::int64_t cancelProgressAt = 0;

    std::vector<Request> fileRequests;
    std::vector<QString> dialogsShown; // their captions
    std::vector<Message> messages;
    std::vector<std::wstring> progressTexts;
    // How many message boxes had been shown when the progress display was taken down.
    std::optional<std::size_t> messagesBeforeProgressClosed;
};

// Each test gets a fresh temporary folder as its working directory, a fresh settings folder, its
// data folder (the trash) in "data" there, its cache folder (the thumbnails) in "cache", an empty
// clipboard, and a program it starts itself, whose prompts it answers.
class AppFixture : public ::testing::Test {
protected:
    AppFixture();
    ~AppFixture() override;

    // Starts the program as its own start-up does, with the given command-line arguments; the
    // window asks through prompts, m_prompts when null.
    bool start(const std::vector<std::wstring>& arguments = {}, Prompts* prompts = nullptr);
    void stop();

    MainWindow& mainWindow() const;
    ImageDocument& document() const;
    ImageView& imageView() const;
    // What the user gets from a menu item, key or button of the command.
    void run(Command command) const;
    std::wstring windowTitle() const;
    // The text of the status bar's pane of that name: message, zoom (the zoom box's), cap, num or
    // scrl.
    std::wstring pane(const char* name) const;
    // The note across the top of the view; empty while it is hidden.
    std::wstring notice() const;
    // The viewport painted afresh, as an image.
    QImage grabView() const;
    // Resizes the window so that the view's client area is width x height with no scroll bars.
    void setViewSize(int width, int height) const;
    // The recent-file list as the settings file holds it, newest first.
    std::vector<std::wstring> recentFiles() const;
    // The items of File, Recent Files before its separator, as the menu shows them when it opens.
    std::vector<QAction*> recentItems() const;
    // A drop as a file manager makes it, in the middle of the window; whether it was taken.
    bool drop(QMimeData* data) const;
    std::filesystem::path settingsFile() const;
    std::filesystem::path writeBmp(const std::string& name, const Bytes& bytes) const;

    TempFolder m_folder;
    DataHome m_dataHome{m_folder / "data"};
    // The thumbnail cache, in "cache/thumbnails".
    DataHome m_cacheHome{m_folder / "cache", "XDG_CACHE_HOME"};
    AnsweringPrompts m_prompts;
    std::unique_ptr<MainWindow> m_window;

private:
    std::filesystem::path m_previousDirectory;
};

// Runs act on the modal window as soon as it is up; act must close it. A dialog still open ten
// seconds later is cancelled, so that a fault fails the test instead of hanging it.
void WhenModalShows(std::function<void(QWidget*)> act);

// A width x height 24-bpp file whose top row is red, bottom row blue and every other pixel
// green, with its left column white: each corner and side tells itself apart.
Bytes MarkedPicture(std::int32_t width, std::int32_t height);
constexpr QRgb kMarkTop = 0xFFFF0000;
constexpr QRgb kMarkBottom = 0xFF0000FF;
constexpr QRgb kMarkLeft = 0xFFFFFFFE;
constexpr QRgb kMarkFill = 0xFF00C000;
