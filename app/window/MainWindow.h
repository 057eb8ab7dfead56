// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "CommandTable.h"
#include "ImageDocument.h"
#include "KeyLockState.h"

#include <QMainWindow>
#include <filesystem>
#include <map>
#include <vector>

class FileWatch;
class ImageView;
class NoticeBar;
class Prompts;
class QLabel;
class QToolBar;
class StatusBar;

// The main window: menus, toolbar and keys made from the table of commands, the view of the
// document, and the status bar with its message, zoom and key-lock panes.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // Everything the window asks of the user goes through prompts.
    explicit MainWindow(Prompts& prompts);

    Prompts& prompts() const { return m_prompts; }

    ImageDocument& document() { return m_document; }
    ImageView& view() const { return *m_view; }
    QAction* action(Command command) const { return m_actions.at(command); }
    // Where the lock panes read the keyboard's lights from; read again at once.
    void setKeyLockReader(KeyLockReader reader);
    void showKeyLocks();

    void openFile();
    // Opens a file the user named (Open, a drop, the recent list, the command line); once it has
    // opened it enters the recent list, and a refusal is told and keeps what is shown.
    void openRecorded(const std::filesystem::path& path);
    void clearRecentFiles();
    // Save bitmap's dialog and save; true when the image was saved.
    bool saveBitmapAs();
    // The print dialog, then the picture centred on the page at its own size, or shrunk to fit.
    void printImage();
    void openNeighbour(bool forward);
    // The files Next and Previous File walk, in this order, while the picture is one of them;
    // else they walk the picture's folder.
    void setBrowseList(std::vector<std::filesystem::path> files) {
        m_browseList = std::move(files);
    }
    // Asks, then moves the open file to the trash and shows what Next would show.
    void moveToTrash();
    void copyImage();
    void pasteImage();
    void splitImage();
    void toggleBar(Command bar);
    // The picture alone on the screen, and back to the window as it was.
    void toggleFullScreen();
    void leaveFullScreen();
    void about();
    void showShortcuts();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeCommands();
    void makeStatusBar();
    // The recent list's items afresh, before Clear List.
    void showRecentFiles();
    void openRecent(const QString& file);
    void updateActions();
    void showTitle();
    void showZoom();
    void showPlace();
    std::filesystem::path takeFromBrowsing(const std::filesystem::path& gone,
                                           const std::filesystem::path& from);
    void setMessage(const QString& text);
    void showMessage(const QString& text, const QString& informative = {});
    // Before an edited image is replaced: asks to save it; false when the user cancels or the
    // save does not happen.
    bool saveModifiedImage();
    std::filesystem::path openDialogFolder() const;
    // Another program changed the picture's file: read again when nothing was edited, else
    // told.
    void takeChangeOnDisk();
    void restoreWindowState();

    Prompts& m_prompts;
    ImageDocument m_document;
    ImageView* m_view;
    QToolBar* m_toolBar;
    StatusBar* m_statusBar = nullptr;
    QLabel* m_transparencyPane = nullptr; // shown for a picture with alpha
    QLabel* m_placePane = nullptr;        // "7 of 30"
    QLabel* m_sizePane = nullptr;
    QLabel* m_zoomPane = nullptr;
    NoticeBar* m_notice = nullptr; // what browsing could not open, what happened to the file
    FileWatch* m_fileWatch;
    std::map<Command, QAction*> m_actions;
    QList<QAction*> m_recentItems;
    bool m_fullScreen = false;
    Qt::WindowStates m_windowedState;
    std::vector<std::pair<QWidget*, bool>> m_windowedBars; // each bar and whether it was shown
    std::map<QLabel*, std::pair<QString, bool KeyLockState::*>> m_lockPanes;
    KeyLockReader m_readKeyLocks = ReadKeyLockState;
    std::vector<std::filesystem::path> m_browseList;
};
