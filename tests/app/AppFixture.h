// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "BmpBuilder.h"
#include "TempFolder.h"
#include "UiSeam.h"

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

class CTavrioApp;
class CMainFrame;
class CTavrioDoc;
class CTavrioView;
class QAction;
class QWidget;

// Answers the file dialogs and records every message box, in place of a person.
class RecordingSeam : public CUiSeam {
public:
    struct Message {
        std::wstring text;
        std::wstring caption;
        const CWnd* owner;
    };

    std::optional<std::wstring> AnswerFileDialog(const FileDialogRequest& request) override;
    std::optional<std::wstring> AnswerFolderChooser(const std::wstring& title) override;
    void MessageBoxShown(const std::wstring& text, const std::wstring& caption,
                         const CWnd* owner) override;
    std::optional<int> AnswerDialog(UINT templateId, CDialog& dialog) override;
    int AnswerSaveChanges(const std::wstring& text) override;
    bool CancelProgress(std::int64_t done, std::int64_t total, const std::wstring& text) override;
    void ProgressClosed() override;

    // Answers for the next file dialogs, in order; nullopt is Cancel.
    std::deque<std::optional<std::wstring>> fileAnswers;
    std::deque<std::optional<std::wstring>> folderAnswers;
    // Answers to "Save the changes to ...?"; none queued is Cancel.
    std::deque<int> saveChangesAnswers;
    std::vector<std::wstring> saveChangesAsked;
    // Answers for template dialogs; none queued runs the real dialog.
    std::deque<int> dialogAnswers;
    // A long command is stopped once this many steps are done; 0: never.
    std::int64_t cancelProgressAt = 0;

    std::vector<FileDialogRequest> fileRequests;
    std::vector<UINT> dialogsShown;
    std::vector<Message> messages;
    std::vector<std::wstring> progressTexts;
    // How many message boxes had been shown when the progress display was taken down.
    std::optional<std::size_t> messagesBeforeProgressClosed;
};

// Each test gets a fresh temporary folder as its working directory, a fresh settings folder, the
// seam installed, and an application it starts itself.
class AppFixture : public ::testing::Test {
protected:
    AppFixture();
    ~AppFixture() override;

    // Builds the program's objects as start-up does, with the given command-line arguments.
    bool Start(std::vector<std::wstring> arguments = {});
    void Stop();

    CMainFrame& Frame() const;
    CTavrioDoc& Document() const;
    CTavrioView& View() const;
    // The program's own handling of a command, as a menu item, key or button gives it.
    void Command(unsigned id) const;
    // The viewport painted afresh, as an image.
    QImage GrabView() const;
    // Resizes the window so that the view's client area is width x height with no scroll bars.
    void SetViewSize(int width, int height) const;
    QAction* MenuAction(unsigned id) const;
    // The recent-file list as the settings file holds it, newest first.
    std::vector<std::wstring> RecentFiles() const;
    std::filesystem::path WriteBmp(const std::string& name, const Bytes& bytes) const;

    TempFolder m_folder;
    RecordingSeam m_seam;
    std::unique_ptr<CTavrioApp> m_app;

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
