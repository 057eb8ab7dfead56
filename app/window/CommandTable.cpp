// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "CommandTable.h"

#include "ImageView.h"
#include "MainWindow.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QtGlobal>
#include <algorithm>

#define TEXT(text) QT_TRANSLATE_NOOP("Command", text)

namespace {

using Keys = QList<QKeySequence>;
constexpr auto kCtrl = Qt::ControlModifier;
constexpr auto kKeypad = Qt::KeypadModifier;

void Apply(MainWindow& window, Edit edit) {
    window.document().apply(edit);
}

void InView(MainWindow& window, void (ImageView::*move)()) {
    (window.view().*move)();
}

// "&Open" and, as Chinese and Japanese mark it, "打开(&O)": the name alone.
QString WithoutMnemonic(const char* text) {
    static const QRegularExpression kAfter(QStringLiteral("\\(&[^)]\\)"));
    return CommandText(text).remove(kAfter).remove(QLatin1Char('&'));
}

// "File, Recent Files, Clear List" for a menu item; the command's name for a key.
QString CommandName(const CommandRow& row) {
    if (row.menu == nullptr) {
        return CommandText(row.prompt);
    }
    QStringList parts{WithoutMnemonic(row.menu)};
    if (row.submenu != nullptr) {
        parts.append(WithoutMnemonic(row.submenu));
    }
    parts.append(WithoutMnemonic(row.text));
    return parts.join(QStringLiteral(", "));
}

QString KeysText(const CommandRow& row) {
    QStringList keys;
    for (const QKeySequence& key : row.keys) {
        keys.append(key.toString(QKeySequence::NativeText));
    }
    return keys.join(QStringLiteral(", "));
}

} // namespace

const QList<CommandRow>& CommandTable() {
    const char* file = TEXT("&File");
    const char* edit = TEXT("&Edit");
    const char* view = TEXT("&View");
    const char* flip = TEXT("Flip");
    const char* rotate = TEXT("Rotate");
    const char* invert = TEXT("Invert");
    const char* help = TEXT("&Help");
    static const QList<CommandRow> table = {
        {Command::Open, file, nullptr, TEXT("&Open..."), Keys{kCtrl | Qt::Key_O},
         TEXT("Open an existing image"), TEXT("Open"), 0, &MainWindow::openFile, "document-open",
         "open"},
        {Command::ClearRecentFiles, file, TEXT("&Recent Files"), TEXT("&Clear List"), Keys{},
         TEXT("Forget the pictures opened last"), nullptr, 0, &MainWindow::clearRecentFiles},
        {Command::SaveBitmap, file, nullptr, TEXT("&Save bitmap"), Keys{kCtrl | Qt::Key_S},
         TEXT("Stores the bitmap"), TEXT("Save bitmap"), kNeedsImage, &MainWindow::saveBitmapAs,
         "document-save-as", "save"},
        {Command::Print, file, nullptr, TEXT("&Print..."), Keys{kCtrl | Qt::Key_P},
         TEXT("Print the picture"), nullptr, kNeedsImage, &MainWindow::printImage,
         "document-print"},
        {Command::NextFile, file, nullptr, TEXT("&Next File"), Keys{Qt::Key_Space},
         TEXT("Open the next BMP file of the picture's folder"), nullptr, 0,
         [](MainWindow& w) { w.openNeighbour(true); }},
        {Command::PreviousFile, file, nullptr, TEXT("&Previous File"), Keys{Qt::Key_Backspace},
         TEXT("Open the previous BMP file of the picture's folder"), nullptr, 0,
         [](MainWindow& w) { w.openNeighbour(false); }},
        {Command::MoveToTrash, file, nullptr, TEXT("Move to &Trash"), Keys{Qt::Key_Delete},
         TEXT("Move the picture's file to the desktop's trash"), nullptr, kSeparatorBefore,
         &MainWindow::moveToTrash, "user-trash"},
        {Command::Exit, file, nullptr, TEXT("Exit"), Keys{kCtrl | Qt::Key_Q},
         TEXT("Quit the application"), nullptr, kSeparatorBefore | kKeysNotShown,
         [](MainWindow& w) { w.close(); }},
        // Exactly Ctrl+Z and Ctrl+Shift+Z: Qt's standard Redo keys include Ctrl+Y, Flip Y here.
        {Command::Undo, edit, nullptr, TEXT("&Undo"), Keys{kCtrl | Qt::Key_Z},
         TEXT("Undo the last edit"), nullptr, kNeedsImage,
         [](MainWindow& w) { w.document().history().undo(); }, "edit-undo"},
        {Command::Redo, edit, nullptr, TEXT("&Redo"), Keys{kCtrl | Qt::ShiftModifier | Qt::Key_Z},
         TEXT("Redo the edit undone last"), nullptr, kNeedsImage,
         [](MainWindow& w) { w.document().history().redo(); }, "edit-redo"},
        {Command::Copy, edit, nullptr, TEXT("&Copy"), Keys{kCtrl | Qt::Key_C},
         TEXT("Put the picture, with its edits, on the clipboard"), nullptr,
         kSeparatorBefore | kNeedsImage, &MainWindow::copyImage, "edit-copy"},
        {Command::Paste, edit, nullptr, TEXT("&Paste"), Keys{kCtrl | Qt::Key_V},
         TEXT("Show the clipboard's picture as a new one"), nullptr, 0, &MainWindow::pasteImage,
         "edit-paste"},
        {Command::FlipX, edit, flip, TEXT("&X"), Keys{kCtrl | Qt::Key_X},
         TEXT("Flips image horizontally"), TEXT("Flip X"),
         kSeparatorBefore | kToolbarSeparatorBefore | kNeedsImage,
         [](MainWindow& w) { Apply(w, Edit::FlipX); }, "object-flip-horizontal", "flip-x"},
        {Command::FlipY, edit, flip, TEXT("&Y"), Keys{kCtrl | Qt::Key_Y},
         TEXT("Flips image vertically"), TEXT("Flip Y"), kNeedsImage,
         [](MainWindow& w) { Apply(w, Edit::FlipY); }, "object-flip-vertical", "flip-y"},
        {Command::RotateClockwise, edit, rotate, TEXT("&Clockwise"),
         Keys{kCtrl | Qt::ShiftModifier | Qt::Key_Right},
         TEXT("Rotates image a quarter turn clockwise"), TEXT("Rotate Clockwise"), kNeedsImage,
         [](MainWindow& w) { Apply(w, Edit::RotateClockwise); }, "object-rotate-right",
         "rotate-cw"},
        {Command::RotateCounterClockwise, edit, rotate, TEXT("C&ounter-clockwise"),
         Keys{kCtrl | Qt::ShiftModifier | Qt::Key_Left},
         TEXT("Rotates image a quarter turn counter-clockwise"), TEXT("Rotate Counter-clockwise"),
         kNeedsImage, [](MainWindow& w) { Apply(w, Edit::RotateCounterClockwise); },
         "object-rotate-left", "rotate-ccw"},
        {Command::InvertRed, edit, invert, TEXT("&Red"), Keys{kCtrl | Qt::Key_R},
         TEXT("Invert red channel in the image"), TEXT("Invert Red"), kNeedsImage,
         [](MainWindow& w) { Apply(w, Edit::InvertRed); }, nullptr, "invert-red"},
        {Command::InvertGreen, edit, invert, TEXT("&Green"), Keys{kCtrl | Qt::Key_G},
         TEXT("Invert green channel in the image"), TEXT("Invert Green"), kNeedsImage,
         [](MainWindow& w) { Apply(w, Edit::InvertGreen); }, nullptr, "invert-green"},
        {Command::InvertBlue, edit, invert, TEXT("&Blue"), Keys{kCtrl | Qt::Key_B},
         TEXT("Invert blue channel in the image"), TEXT("Invert Blue"), kNeedsImage,
         [](MainWindow& w) { Apply(w, Edit::InvertBlue); }, nullptr, "invert-blue"},
        {Command::Split, edit, nullptr, TEXT("Split..."), Keys{}, "", nullptr, kNeedsImage,
         &MainWindow::splitImage},
        {Command::Toolbar, view, nullptr, TEXT("Toolbar"), Keys{}, TEXT("Show or hide the toolbar"),
         nullptr, kCheckable, [](MainWindow& w) { w.toggleBar(Command::Toolbar); }},
        {Command::StatusBar, view, nullptr, TEXT("Status Bar"), Keys{},
         TEXT("Show or hide the status bar"), nullptr, kCheckable,
         [](MainWindow& w) { w.toggleBar(Command::StatusBar); }},
        // The key of = and + gives either character, with Shift or without as keyboards differ;
        // the keypad's keys come with Qt::KeypadModifier.
        {Command::ZoomIn, view, nullptr, TEXT("Zoom &In"),
         Keys{kCtrl | Qt::Key_Plus, kCtrl | Qt::Key_Equal, kCtrl | kKeypad | Qt::Key_Plus,
              kKeypad | Qt::Key_Plus},
         TEXT("Show the image larger"), TEXT("Zoom In"), kSeparatorBefore | kNeedsImage,
         [](MainWindow& w) { InView(w, &ImageView::zoomIn); }, "zoom-in", "zoom-in"},
        {Command::ZoomOut, view, nullptr, TEXT("Zoom &Out"),
         Keys{kCtrl | Qt::Key_Minus, kCtrl | kKeypad | Qt::Key_Minus, kKeypad | Qt::Key_Minus},
         TEXT("Show the image smaller"), TEXT("Zoom Out"), kNeedsImage,
         [](MainWindow& w) { InView(w, &ImageView::zoomOut); }, "zoom-out", "zoom-out"},
        {Command::ActualSize, view, nullptr, TEXT("&Actual Size"), Keys{kCtrl | Qt::Key_0},
         TEXT("Show the image at its natural size, one screen pixel per image pixel"), nullptr,
         kNeedsImage, [](MainWindow& w) { InView(w, &ImageView::showActualSize); },
         "zoom-original"},
        {Command::FitToWindow, view, nullptr, TEXT("&Fit to Window"), Keys{kCtrl | Qt::Key_F},
         TEXT("Show the whole image in the window, never above its natural size"), nullptr,
         kCheckable, [](MainWindow& w) { InView(w, &ImageView::toggleFitToWindow); },
         "zoom-fit-best"},
        {Command::FullScreen, view, nullptr, TEXT("F&ull Screen"), Keys{Qt::Key_F11},
         TEXT("Show the picture alone on the whole screen"), nullptr, kSeparatorBefore | kCheckable,
         &MainWindow::toggleFullScreen, "view-fullscreen"},
        {Command::KeyboardShortcuts, help, nullptr, TEXT("&Keyboard Shortcuts"), Keys{},
         TEXT("List every command with its keys"), nullptr, 0, &MainWindow::showShortcuts},
        {Command::About, help, nullptr, TEXT("About Tavrio..."), Keys{},
         TEXT("Display program information, version number and copyright"), nullptr, 0,
         &MainWindow::about, "help-about"},
        {Command::ScrollTop, nullptr, nullptr, nullptr, Keys{Qt::Key_Home},
         TEXT("Scroll to the top"), nullptr, 0,
         [](MainWindow& w) { InView(w, &ImageView::scrollToTop); }},
        {Command::ScrollBottom, nullptr, nullptr, nullptr, Keys{Qt::Key_End},
         TEXT("Scroll to the bottom"), nullptr, 0,
         [](MainWindow& w) { InView(w, &ImageView::scrollToBottom); }},
        {Command::ScrollTopLeft, nullptr, nullptr, nullptr, Keys{kCtrl | Qt::Key_Home},
         TEXT("Scroll to the top left corner"), nullptr, 0,
         [](MainWindow& w) { InView(w, &ImageView::scrollToTopLeft); }},
        {Command::ScrollBottomRight, nullptr, nullptr, nullptr, Keys{kCtrl | Qt::Key_End},
         TEXT("Scroll to the bottom right corner"), nullptr, 0,
         [](MainWindow& w) { InView(w, &ImageView::scrollToBottomRight); }},
        {Command::LeaveFullScreen, nullptr, nullptr, nullptr, Keys{Qt::Key_Escape},
         TEXT("Leave full screen"), nullptr, 0, &MainWindow::leaveFullScreen},
    };
    return table;
}

QString CommandText(const char* text) {
    return text != nullptr ? QCoreApplication::translate("Command", text) : QString();
}

const CommandRow& TableRow(Command command) {
    const QList<CommandRow>& table = CommandTable();
    return *std::find_if(table.begin(), table.end(),
                         [command](const CommandRow& row) { return row.command == command; });
}

QList<Shortcut> CommandShortcuts() {
    QList<Shortcut> shortcuts;
    for (const CommandRow& row : CommandTable()) {
        shortcuts.append({CommandName(row), KeysText(row)});
    }
    return shortcuts;
}
