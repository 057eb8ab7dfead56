// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "CommandTable.h"

#include "ImageView.h"
#include "MainWindow.h"
#include "Slideshow.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QtGlobal>
#include <algorithm>

// Holds the one list of commands from which menus, toolbar, keys and the shortcut list are made,
// with the helpers that read it. TEXT marks a string for the translation tools but leaves it
// English, so the rows hold source texts and CommandText translates them when they are asked for.
// Each row carries a function taking the window, so the table is bound to no window and is built
// once, on the first call of CommandTable. CommandShortcuts goes through the same rows and turns
// each into a readable name and its keys.
#define TEXT(text) QT_TRANSLATE_NOOP("Command", text)

namespace {

constexpr auto kCtrl = Qt::ControlModifier;
constexpr auto kKeypad = Qt::KeypadModifier;

// A command that applies edit to the picture, as a step of its history.
std::function<void(MainWindow&)> EditCommand(Edit edit) {
    // The edit is captured by value because the returned function outlives this call. The document
    // is asked for when the command runs, so the edit goes to whatever the window holds then.
    return [edit](MainWindow& window) { window.document().apply(edit); };
}

// A command of the view's: a zoom, or a scroll to an edge.
std::function<void(MainWindow&)> ViewCommand(void (ImageView::*command)()) {
    // The member pointer names a function of the view without naming a view; the window passed at
    // the time of the call supplies it. It fits functions that take nothing and return nothing,
    // such as zoomIn or scrollToTop.
    return [command](MainWindow& window) { (window.view().*command)(); };
}

// A slideshow interval of the menu's.
std::function<void(MainWindow&)> SlideshowInterval(int seconds) {
    // The number is kept in the function and becomes a std::chrono duration when the command runs,
    // so the unit is explicit at the call. The menu's rows use 2, 5, 10 and 30.
    return [seconds](MainWindow& window) {
        window.slideshow().setInterval(std::chrono::seconds(seconds));
    };
}

// "&Open" and, as Chinese and Japanese mark it, "打开(&O)": the name alone.
QString WithoutMnemonic(const char* text) {
    // Matches a bracket, '&', one character other than a closing bracket, and the closing bracket.
    // Static, so the pattern is built once for all the names of the list.
    static const QRegularExpression kAfter(QStringLiteral("\\(&[^)]\\)"));
    // Translated first, since a mnemonic's place and form depend on the language. The bracketed
    // form must go as a whole before single '&' signs are removed: the other way round, "打开(&O)"
    // would become "打开(O)" and no longer match. "1&0 Seconds" has no bracket and becomes "10
    // Seconds". An ellipsis stays, so "&Open..." gives "Open...".
    return CommandText(text).remove(kAfter).remove(QLatin1Char('&'));
}

// "File, Recent Files, Clear List" for a menu item; the command's name for a key.
QString CommandName(const CommandRow& row) {
    // Rows without a menu have no item text either, so the prompt is the one text they can be
    // named by: Ctrl+Home is listed as "Scroll to the top left corner".
    if (row.menu == nullptr) {
        return CommandText(row.prompt);
    }
    // The path is built from the outermost menu inwards, each part translated and stripped on its
    // own. In English, Flip X gives "Edit, Flip, X", while Copy, which has no submenu, gives
    // "Edit, Copy".
    QStringList parts{WithoutMnemonic(row.menu)};
    if (row.submenu != nullptr) {
        parts.append(WithoutMnemonic(row.submenu));
    }
    parts.append(WithoutMnemonic(row.text));
    return parts.join(QStringLiteral(", "));
}

// All the keys of a row, not just the first one that its menu item shows. A row without keys, such
// as Split, gives an empty string.
QString KeysText(const CommandRow& row) {
    QStringList keys;
    for (const QKeySequence& key : row.keys) {
        // NativeText writes a key as the platform's users know it, with translated names where Qt
        // has them. It is meant for display; a text to be stored and read back would need
        // PortableText.
        keys.append(key.toString(QKeySequence::NativeText));
    }
    return keys.join(QStringLiteral(", "));
}

} // namespace

// The list is a function-local static: the first call builds it, and later calls return the same
// rows. That lets callers keep references to rows, as CommandActions does in its connections. The
// list is const, so a range-for over it neither copies nor detaches it.
const QList<CommandRow>& CommandTable() {
    // Named once here so that the rows of a menu hold the same pointer. CommandActions finds a
    // menu by that address, and equal literals written out in several rows are not guaranteed to
    // share one. The literals themselves live as long as the program, so the rows may keep the
    // pointers after these locals are gone. A submenu used by a single row, such as Recent Files,
    // can be written in place.
    const char* file = TEXT("&File");
    const char* edit = TEXT("&Edit");
    const char* view = TEXT("&View");
    const char* flip = TEXT("Flip");
    const char* rotate = TEXT("Rotate");
    const char* invert = TEXT("Invert");
    const char* help = TEXT("&Help");
    const char* slideshowInterval = TEXT("Slideshow Inter&val");
    // Order matters: menus, items and toolbar buttons appear in the order of the rows, and a
    // submenu takes the place of its first row. No key stands in two rows, since Qt treats a
    // shared shortcut as ambiguous and triggers neither action. A row needs a menu for its tooltip
    // to yield a button. Designated initialisers must follow the order of CommandRow's members. A
    // member function of MainWindow can be given directly as run, because std::function calls it
    // on the window it is passed.
    static const QList<CommandRow> table = {
        {.command = Command::Open,
         .menu = file,
         .text = TEXT("&Open..."),
         .keys = {kCtrl | Qt::Key_O},
         .prompt = TEXT("Open an existing image"),
         .tooltip = TEXT("Open"),
         .run = &MainWindow::openFile,
         .icon = "document-open",
         .picture = "open"},
        {.command = Command::ClearRecentFiles,
         .menu = file,
         .submenu = TEXT("&Recent Files"),
         .text = TEXT("&Clear List"),
         .prompt = TEXT("Forget the pictures opened last"),
         .run = &MainWindow::clearRecentFiles},
        {.command = Command::SaveBitmap,
         .menu = file,
         .text = TEXT("&Save bitmap"),
         .keys = {kCtrl | Qt::Key_S},
         .prompt = TEXT("Stores the bitmap"),
         .tooltip = TEXT("Save bitmap"),
         .flags = kNeedsImage,
         .run = &MainWindow::saveBitmapAs,
         .icon = "document-save-as",
         .picture = "save"},
        {.command = Command::Print,
         .menu = file,
         .text = TEXT("&Print..."),
         .keys = {kCtrl | Qt::Key_P},
         .prompt = TEXT("Print the picture"),
         .flags = kNeedsImage,
         .run = &MainWindow::printImage,
         .icon = "document-print"},
        {.command = Command::NextFile,
         .menu = file,
         .text = TEXT("&Next File"),
         .keys = {Qt::Key_Space, Qt::Key_Right, Qt::Key_PageDown},
         .prompt = TEXT("Open the next BMP file of the picture's folder"),
         .run = [](MainWindow& window) { window.openNeighbour(true); }},
        {.command = Command::PreviousFile,
         .menu = file,
         .text = TEXT("&Previous File"),
         .keys = {Qt::Key_Backspace, Qt::Key_Left, Qt::Key_PageUp},
         .prompt = TEXT("Open the previous BMP file of the picture's folder"),
         .run = [](MainWindow& window) { window.openNeighbour(false); }},
        {.command = Command::MoveToTrash,
         .menu = file,
         .text = TEXT("Move to &Trash"),
         .keys = {Qt::Key_Delete},
         .prompt = TEXT("Move the picture's file to the desktop's trash"),
         .flags = kSeparatorBefore,
         .run = &MainWindow::moveToTrash,
         .icon = "user-trash"},
        {.command = Command::ShowInFolder,
         .menu = file,
         .text = TEXT("Show in &Folder"),
         .prompt = TEXT("Open the picture's folder in the file manager, the file selected"),
         .run = &MainWindow::showInFolder,
         .icon = "folder-open"},
        {.command = Command::Exit,
         .menu = file,
         .text = TEXT("Exit"),
         .keys = {kCtrl | Qt::Key_Q},
         .prompt = TEXT("Quit the application"),
         .flags = kSeparatorBefore | kKeysNotShown,
         .run = [](MainWindow& window) { window.close(); }},
        // Exactly Ctrl+Z and Ctrl+Shift+Z: Qt's standard Redo keys include Ctrl+Y, Flip Y here.
        {.command = Command::Undo,
         .menu = edit,
         .text = TEXT("&Undo"),
         .keys = {kCtrl | Qt::Key_Z},
         .prompt = TEXT("Undo the last edit"),
         .flags = kNeedsImage,
         .run = [](MainWindow& window) { window.document().history().undo(); },
         .icon = "edit-undo"},
        {.command = Command::Redo,
         .menu = edit,
         .text = TEXT("&Redo"),
         .keys = {kCtrl | Qt::ShiftModifier | Qt::Key_Z},
         .prompt = TEXT("Redo the edit undone last"),
         .flags = kNeedsImage,
         .run = [](MainWindow& window) { window.document().history().redo(); },
         .icon = "edit-redo"},
        {.command = Command::Copy,
         .menu = edit,
         .text = TEXT("&Copy"),
         .keys = {kCtrl | Qt::Key_C},
         .prompt = TEXT("Put the picture, with its edits, on the clipboard"),
         .flags = kSeparatorBefore | kNeedsImage,
         .run = &MainWindow::copyImage,
         .icon = "edit-copy"},
        {.command = Command::Paste,
         .menu = edit,
         .text = TEXT("&Paste"),
         .keys = {kCtrl | Qt::Key_V},
         .prompt = TEXT("Show the clipboard's picture as a new one"),
         .run = &MainWindow::pasteImage,
         .icon = "edit-paste"},
        {.command = Command::FlipX,
         .menu = edit,
         .submenu = flip,
         .text = TEXT("&X"),
         .keys = {kCtrl | Qt::Key_X},
         .prompt = TEXT("Flips image horizontally"),
         .tooltip = TEXT("Flip X"),
         .flags = kSeparatorBefore | kToolbarSeparatorBefore | kNeedsImage,
         .run = EditCommand(Edit::FlipX),
         .icon = "object-flip-horizontal",
         .picture = "flip-x"},
        {.command = Command::FlipY,
         .menu = edit,
         .submenu = flip,
         .text = TEXT("&Y"),
         .keys = {kCtrl | Qt::Key_Y},
         .prompt = TEXT("Flips image vertically"),
         .tooltip = TEXT("Flip Y"),
         .flags = kNeedsImage,
         .run = EditCommand(Edit::FlipY),
         .icon = "object-flip-vertical",
         .picture = "flip-y"},
        {.command = Command::RotateClockwise,
         .menu = edit,
         .submenu = rotate,
         .text = TEXT("&Clockwise"),
         .keys = {kCtrl | Qt::ShiftModifier | Qt::Key_Right},
         .prompt = TEXT("Rotates image a quarter turn clockwise"),
         .tooltip = TEXT("Rotate Clockwise"),
         .flags = kNeedsImage,
         .run = EditCommand(Edit::RotateClockwise),
         .icon = "object-rotate-right",
         .picture = "rotate-cw"},
        {.command = Command::RotateCounterClockwise,
         .menu = edit,
         .submenu = rotate,
         .text = TEXT("C&ounter-clockwise"),
         .keys = {kCtrl | Qt::ShiftModifier | Qt::Key_Left},
         .prompt = TEXT("Rotates image a quarter turn counter-clockwise"),
         .tooltip = TEXT("Rotate Counter-clockwise"),
         .flags = kNeedsImage,
         .run = EditCommand(Edit::RotateCounterClockwise),
         .icon = "object-rotate-left",
         .picture = "rotate-ccw"},
        {.command = Command::InvertRed,
         .menu = edit,
         .submenu = invert,
         .text = TEXT("&Red"),
         .keys = {kCtrl | Qt::Key_R},
         .prompt = TEXT("Invert red channel in the image"),
         .tooltip = TEXT("Invert Red"),
         .flags = kNeedsImage,
         .run = EditCommand(Edit::InvertRed),
         .picture = "invert-red"},
        {.command = Command::InvertGreen,
         .menu = edit,
         .submenu = invert,
         .text = TEXT("&Green"),
         .keys = {kCtrl | Qt::Key_G},
         .prompt = TEXT("Invert green channel in the image"),
         .tooltip = TEXT("Invert Green"),
         .flags = kNeedsImage,
         .run = EditCommand(Edit::InvertGreen),
         .picture = "invert-green"},
        {.command = Command::InvertBlue,
         .menu = edit,
         .submenu = invert,
         .text = TEXT("&Blue"),
         .keys = {kCtrl | Qt::Key_B},
         .prompt = TEXT("Invert blue channel in the image"),
         .tooltip = TEXT("Invert Blue"),
         .flags = kNeedsImage,
         .run = EditCommand(Edit::InvertBlue),
         .picture = "invert-blue"},
        {.command = Command::Split,
         .menu = edit,
         .text = TEXT("Split..."),
         .prompt = TEXT("Split the picture into tiles written to a folder"),
         .flags = kNeedsImage,
         .run = &MainWindow::splitImage},
        {.command = Command::Toolbar,
         .menu = view,
         .text = TEXT("Toolbar"),
         .prompt = TEXT("Show or hide the toolbar"),
         .flags = kCheckable,
         .run = [](MainWindow& window) { window.toggleBar(Command::Toolbar); }},
        {.command = Command::StatusBar,
         .menu = view,
         .text = TEXT("Status Bar"),
         .prompt = TEXT("Show or hide the status bar"),
         .flags = kCheckable,
         .run = [](MainWindow& window) { window.toggleBar(Command::StatusBar); }},
        {.command = Command::Properties,
         .menu = view,
         .text = TEXT("P&roperties"),
         .keys = {Qt::AltModifier | Qt::Key_Return, Qt::AltModifier | kKeypad | Qt::Key_Enter},
         .prompt = TEXT("Show or hide what the picture's file holds: its header, its palette"),
         .flags = kCheckable,
         .run = &MainWindow::toggleInspector,
         .icon = "document-properties"},
        {.command = Command::Thumbnails,
         .menu = view,
         .text = TEXT("&Thumbnails"),
         .keys = {kCtrl | Qt::Key_F9},
         .prompt = TEXT("Show or hide the strip of the folder's pictures"),
         .flags = kCheckable,
         .run = &MainWindow::toggleThumbnails},
        // The key of = and + gives either character, with Shift or without as keyboards differ;
        // the keypad's keys come with Qt::KeypadModifier.
        {.command = Command::ZoomIn,
         .menu = view,
         .text = TEXT("Zoom &In"),
         .keys = {kCtrl | Qt::Key_Plus, kCtrl | Qt::Key_Equal, kCtrl | kKeypad | Qt::Key_Plus,
                  kKeypad | Qt::Key_Plus},
         .prompt = TEXT("Show the image larger"),
         .tooltip = TEXT("Zoom In"),
         .flags = kSeparatorBefore | kNeedsImage,
         .run = ViewCommand(&ImageView::zoomIn),
         .icon = "zoom-in",
         .picture = "zoom-in"},
        {.command = Command::ZoomOut,
         .menu = view,
         .text = TEXT("Zoom &Out"),
         .keys = {kCtrl | Qt::Key_Minus, kCtrl | kKeypad | Qt::Key_Minus, kKeypad | Qt::Key_Minus},
         .prompt = TEXT("Show the image smaller"),
         .tooltip = TEXT("Zoom Out"),
         .flags = kNeedsImage,
         .run = ViewCommand(&ImageView::zoomOut),
         .icon = "zoom-out",
         .picture = "zoom-out"},
        {.command = Command::ActualSize,
         .menu = view,
         .text = TEXT("&Actual Size"),
         // 1 and F as other viewers take them.
         .keys = {kCtrl | Qt::Key_0, Qt::Key_1},
         .prompt = TEXT("Show the image at its natural size, one screen pixel per image pixel"),
         .flags = kNeedsImage,
         .run = ViewCommand(&ImageView::showActualSize),
         .icon = "zoom-original"},
        {.command = Command::FitToWindow,
         .menu = view,
         .text = TEXT("&Fit to Window"),
         .keys = {kCtrl | Qt::Key_F, Qt::Key_F},
         .prompt = TEXT("Show the whole image in the window, never above its natural size"),
         .flags = kCheckable,
         .run = ViewCommand(&ImageView::toggleFitToWindow),
         .icon = "zoom-fit-best"},
        {.command = Command::FullScreen,
         .menu = view,
         .text = TEXT("F&ull Screen"),
         .keys = {Qt::Key_F11},
         .prompt = TEXT("Show the picture alone on the whole screen"),
         .flags = kSeparatorBefore | kCheckable,
         .run = &MainWindow::toggleFullScreen,
         .icon = "view-fullscreen"},
        {.command = Command::Slideshow,
         .menu = view,
         .text = TEXT("&Slideshow"),
         .keys = {Qt::Key_F5},
         .prompt = TEXT("Show the folder's pictures one after another on the whole screen"),
         .flags = kCheckable | kNeedsImage,
         .run = [](MainWindow& window) { window.slideshow().toggle(); },
         .icon = "media-playback-start"},
        {.command = Command::SlideshowEvery2Seconds,
         .menu = view,
         .submenu = slideshowInterval,
         .text = TEXT("&2 Seconds"),
         .prompt = TEXT("Show each picture of the slideshow for 2 seconds"),
         .flags = kCheckable,
         .run = SlideshowInterval(2)},
        {.command = Command::SlideshowEvery5Seconds,
         .menu = view,
         .submenu = slideshowInterval,
         .text = TEXT("&5 Seconds"),
         .prompt = TEXT("Show each picture of the slideshow for 5 seconds"),
         .flags = kCheckable,
         .run = SlideshowInterval(5)},
        {.command = Command::SlideshowEvery10Seconds,
         .menu = view,
         .submenu = slideshowInterval,
         .text = TEXT("1&0 Seconds"),
         .prompt = TEXT("Show each picture of the slideshow for 10 seconds"),
         .flags = kCheckable,
         .run = SlideshowInterval(10)},
        {.command = Command::SlideshowEvery30Seconds,
         .menu = view,
         .submenu = slideshowInterval,
         .text = TEXT("&30 Seconds"),
         .prompt = TEXT("Show each picture of the slideshow for 30 seconds"),
         .flags = kCheckable,
         .run = SlideshowInterval(30)},
        {.command = Command::KeyboardShortcuts,
         .menu = help,
         .text = TEXT("&Keyboard Shortcuts"),
         .prompt = TEXT("List every command with its keys"),
         .run = &MainWindow::showShortcuts},
        {.command = Command::About,
         .menu = help,
         .text = TEXT("About Tavrio..."),
         .prompt = TEXT("Display program information, version number and copyright"),
         .run = &MainWindow::about,
         .icon = "help-about"},
        {.command = Command::ScrollTop,
         .keys = {Qt::Key_Home},
         .prompt = TEXT("Scroll to the top"),
         .run = ViewCommand(&ImageView::scrollToTop)},
        {.command = Command::ScrollBottom,
         .keys = {Qt::Key_End},
         .prompt = TEXT("Scroll to the bottom"),
         .run = ViewCommand(&ImageView::scrollToBottom)},
        {.command = Command::ScrollTopLeft,
         .keys = {kCtrl | Qt::Key_Home},
         .prompt = TEXT("Scroll to the top left corner"),
         .run = ViewCommand(&ImageView::scrollToTopLeft)},
        {.command = Command::ScrollBottomRight,
         .keys = {kCtrl | Qt::Key_End},
         .prompt = TEXT("Scroll to the bottom right corner"),
         .run = ViewCommand(&ImageView::scrollToBottomRight)},
        // Left and Right go to the neighbouring pictures; with Ctrl they scroll.
        {.command = Command::ScrollLeft,
         .keys = {kCtrl | Qt::Key_Left},
         .prompt = TEXT("Scroll left"),
         .run = ViewCommand(&ImageView::scrollLeft)},
        {.command = Command::ScrollRight,
         .keys = {kCtrl | Qt::Key_Right},
         .prompt = TEXT("Scroll right"),
         .run = ViewCommand(&ImageView::scrollRight)},
        {.command = Command::ScrollPageLeft,
         .keys = {kCtrl | Qt::Key_PageUp},
         .prompt = TEXT("Scroll a page left"),
         .run = ViewCommand(&ImageView::scrollPageLeft)},
        {.command = Command::ScrollPageRight,
         .keys = {kCtrl | Qt::Key_PageDown},
         .prompt = TEXT("Scroll a page right"),
         .run = ViewCommand(&ImageView::scrollPageRight)},
        {.command = Command::LeaveFullScreen,
         .keys = {Qt::Key_Escape},
         .prompt = TEXT("Leave full screen"),
         .run = &MainWindow::leaveFullScreen},
    };
    // A reference to the static, valid until the program ends; a copy here would leave callers
    // with rows that die with it.
    return table;
}

QString CommandText(const char* text) {
    // The context must be the one TEXT marks the strings with, or no translation is found and the
    // English text comes back. The null case is needed because rows leave out texts they have no
    // use for, as the scroll commands do with their item text. The result follows the translators
    // installed at the time of the call; a caller that stores it keeps that language.
    return text != nullptr ? QCoreApplication::translate("Command", text) : QString();
}

// Command must have a row, as each enumerator does now. The search result is dereferenced without
// a test for the end, so a new enumerator needs its row before it is looked up here.
const CommandRow& CommandRowOf(Command command) {
    const QList<CommandRow>& table = CommandTable();
    // Compares the command of each row in turn, so it does not depend on the table and the
    // enumeration having the same order.
    return *std::find_if(table.begin(), table.end(),
                         [command](const CommandRow& row) { return row.command == command; });
}

// Names and keys are made afresh on each call, in the language installed at that moment.
QList<Shortcut> CommandShortcuts() {
    QList<Shortcut> shortcuts;
    for (const CommandRow& row : CommandTable()) {
        // No row is left out. Commands without keys appear with an empty key text, and Exit
        // appears with its key although its menu item does not show it, because the keys are read
        // from the row and not from the action. Scroll left, for example, becomes the pair "Scroll
        // left" and, with English key names, "Ctrl+Left".
        shortcuts.append({CommandName(row), KeysText(row)});
    }
    return shortcuts;
}
