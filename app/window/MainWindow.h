// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "CommandActions.h"
#include "FileBrowsing.h"
#include "ImageDocument.h"
#include "KeyLockState.h"
#include "SaveCommand.h"
#include "SplitCommand.h"

#include <QMainWindow>
#include <filesystem>
#include <memory>
#include <vector>

class FileManager;
class FileWatch;
class FullScreen;
class ImageView;
class InspectorDock;
class KeyLockPanes;
class NoticeBar;
class PixelPane;
class Prompts;
class QLabel;
class QToolBar;
class RecentFilesMenu;
class Slideshow;
class StatusBar;
class ThumbnailStrip;
class ZoomBox;

// The main window: menus, toolbar and keys made from the table of commands, the view of the
// document, and the status bar with its message, zoom and key-lock panes.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // Everything the window asks of the user goes through prompts.
    explicit MainWindow(Prompts& prompts);
    ~MainWindow() override;

    Prompts& prompts() const { return m_prompts; }
    ImageDocument& document() { return m_document; }
    ImageView& view() const { return *m_view; }
    QAction* action(Command command) const { return m_commands->action(command); }
    // Where the lock panes read the keyboard's lights from; read again at once.
    void setKeyLockReader(KeyLockReader reader);

    // How a file comes to be opened: what is remembered of it and how a refusal is told.
    enum class Opening {
        Chosen,  // in the Open dialog, whose folder the next one starts in
        Named,   // dropped on the window, or named on the command line
        Recent,  // from Recent Files; a file gone since is taken off the list
        Browsed, // by Next, Previous, or after a trash: a refusal is told in the bar over the
                 // view, and browsing goes on from the file
    };
    // After an edited picture is offered for saving, opens path. A file opened in any way but
    // Browsed enters the recent list, and a refusal is told in a box; a refused file leaves what
    // is shown as it was.
    void open(const std::filesystem::path& path, Opening how);

    // The commands' slots.
    void openFile();
    // Next (forward) or Previous File.
    void openNeighbour(bool forward);
    // The files Next and Previous File walk, in this order, while the picture is one of them;
    // else they walk the picture's folder.
    void setBrowseList(std::vector<std::filesystem::path> files) {
        m_browsing.setList(std::move(files));
    }
    void clearRecentFiles();
    // Save bitmap's dialog and save; true when the image was saved.
    bool saveBitmapAs();
    // The print dialog, then the picture centred on the page at its own size, or shrunk to fit.
    void printImage();
    // Asks, then moves the open file to the trash and shows what Next would show.
    void moveToTrash();
    // The file manager on the picture's folder, the file selected.
    void showInFolder();
    void copyImage();
    void pasteImage();
    void splitImage();
    void toggleBar(Command bar);
    // View, Properties: the inspector's dock shown or hidden.
    void toggleInspector();
    InspectorDock& inspector() const { return *m_inspector; }
    // The picture alone on the screen, and back to the window as it was.
    void toggleFullScreen();
    void leaveFullScreen();
    // The strip of the folder's thumbnails along the bottom, shown or hidden for good.
    void toggleThumbnails();
    ThumbnailStrip& thumbnails() const { return *m_thumbnails; }
    Slideshow& slideshow() const { return *m_slideshow; }
    void about();
    void showShortcuts();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void makeStatusBar();
    void connectDocument();
    void updateActions();
    void showTitle();
    void showZoom();
    // The picture's place among the files Next and Previous walk, and its file's size.
    void showPlaceAndSize();
    void setMessage(const QString& text);
    void showMessage(const QString& text, const QString& informative = {});
    // Before an edited image is replaced: asks to save it; false when the user cancels or the
    // save does not happen.
    bool saveModifiedImage();
    // Another program changed the picture's file: read again when nothing was edited, else
    // told.
    void takeChangeOnDisk();
    // The strip, when shown, with the files walked from the picture's.
    void showThumbnails();

    Prompts& m_prompts;
    ImageDocument m_document;
    FileBrowsing m_browsing;
    SaveCommand m_save;
    SplitCommand m_split;
    ImageView* m_view;
    QToolBar* m_toolBar;
    CommandActions* m_commands = nullptr;
    StatusBar* m_statusBar = nullptr;
    QLabel* m_transparencyPane = nullptr; // shown for a picture with alpha
    QLabel* m_placePane = nullptr;        // "7 of 30"
    QLabel* m_sizePane = nullptr;
    ZoomBox* m_zoomBox = nullptr;
    KeyLockPanes* m_keyLocks = nullptr;
    PixelPane* m_pixelPane = nullptr; // the pixel under the pointer
    InspectorDock* m_inspector = nullptr;
    NoticeBar* m_notice = nullptr; // what browsing could not open, what happened to the file
    FileWatch* m_fileWatch;
    FileManager* m_fileManager;
    RecentFilesMenu* m_recentFiles = nullptr;
    std::unique_ptr<FullScreen> m_fullScreen;
    ThumbnailStrip* m_thumbnails = nullptr;
    bool m_thumbnailsWanted = false; // shown but in full screen
    Slideshow* m_slideshow = nullptr;
};
