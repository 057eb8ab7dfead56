// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "ShortcutsDialog.h"

#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>

class MainWindow;

// Every command of the window, in the order of the menus.
enum class Command {
    Open,
    ClearRecentFiles,
    SaveBitmap,
    Print,
    NextFile,
    PreviousFile,
    MoveToTrash,
    ShowInFolder,
    Exit,
    Undo,
    Redo,
    Copy,
    Paste,
    FlipX,
    FlipY,
    RotateClockwise,
    RotateCounterClockwise,
    InvertRed,
    InvertGreen,
    InvertBlue,
    Split,
    Toolbar,
    StatusBar,
    Properties,
    Thumbnails,
    ZoomIn,
    ZoomOut,
    ActualSize,
    FitToWindow,
    FullScreen,
    Slideshow,
    SlideshowEvery2Seconds,
    SlideshowEvery5Seconds,
    SlideshowEvery10Seconds,
    SlideshowEvery30Seconds,
    KeyboardShortcuts,
    About,
    ScrollTop,
    ScrollBottom,
    ScrollTopLeft,
    ScrollBottomRight,
    ScrollLeft,
    ScrollRight,
    ScrollPageLeft,
    ScrollPageRight,
    LeaveFullScreen
};

// How a command shows itself.
enum CommandFlag : unsigned {
    kSeparatorBefore = 1,        // in its menu
    kToolbarSeparatorBefore = 2, // on the toolbar
    kCheckable = 4,
    kKeysNotShown = 8, // the menu item shows no key
    kNeedsImage = 16,  // disabled while no picture is open
};

// One row of the table that the menus, the toolbar and the keys are all made from. The texts
// are English, to be translated in the context "Command".
struct CommandRow {
    Command command;
    const char* menu = nullptr;    // the menu of its item; null: keys only
    const char* submenu = nullptr; // and the submenu in it; null: none
    const char* text = nullptr;    // the item's text, '&' before its mnemonic
    QList<QKeySequence> keys = {}; // the first is the one the item shows
    const char* prompt = nullptr;  // the status bar's fly-by text; a key-only command's name
    const char* tooltip = nullptr; // the toolbar button's; null: not on the toolbar
    unsigned flags = 0;
    std::function<void(MainWindow&)> run;
    const char* icon = nullptr;    // the icon theme's standard name; null: none
    const char* picture = nullptr; // the built-in picture, res/pictures/<picture>.svg; null: none
};

const QList<CommandRow>& CommandTable();
// One of the table's texts, translated; empty for null.
QString CommandText(const char* text);
// The table's row of command.
const CommandRow& CommandRowOf(Command command);
// Every command's name and keys, in the table's order, as Help, Keyboard Shortcuts lists them.
QList<Shortcut> CommandShortcuts();
