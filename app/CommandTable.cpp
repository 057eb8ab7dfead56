// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "CommandTable.h"

#include "ImageView.h"
#include "MainWindow.h"

#include <QtGlobal>

// Holds every command as one row of data: where it stands in the menus, its texts, its keys, its
// flags and what it runs on a MainWindow. Rows reach the window directly or go through small
// helpers to its document or view, which are looked up when the command runs, not when the table
// is built. The table is built once and shared by reference. TEXT yields its literal unchanged, so
// rows hold source text and translation is left to whoever shows it.
#define TEXT(text) QT_TRANSLATE_NOOP("Command", text)

namespace {

using Keys = QList<QKeySequence>;
constexpr auto kCtrl = Qt::ControlModifier;
// Qt treats the keypad's plus as a different combination from the main one, so a row must list
// both. Zoom In therefore has four: Ctrl with plus, Ctrl with equals, and the keypad's plus with
// and without Ctrl.
constexpr auto kKeypad = Qt::KeypadModifier;

// Runs an edit that takes no argument, passed as a member pointer, on the window's current
// document. ImageDocument's edits mark the change and signal it themselves, so a row needs nothing
// after the call.
void Edit(MainWindow& window, void (ImageDocument::*edit)()) {
    (window.document().*edit)();
}

// Apart from Edit because invert takes a channel, which a pointer to a member without parameters
// cannot carry; each of the three rows fixes its channel in its lambda.
void Invert(MainWindow& window, Channel channel) {
    window.document().invert(channel);
}

// The view's counterpart of Edit, for zooming and scrolling. The member must return void and take
// nothing, or its pointer does not fit the parameter.
void InView(MainWindow& window, void (ImageView::*move)()) {
    (window.view().*move)();
}

} // namespace

// Callers get a reference to the one table, valid until the program ends, and must not expect a
// copy of their own. Row order matters: the shortcuts dialog lists the rows just as they stand
// here.
const QList<CommandRow>& CommandTable() {
    // Rows of one menu share its label through these variables, so a label is changed in one
    // place. The pointers stay good after the function returns because string literals live as
    // long as the program.
    const char* file = TEXT("&File");
    const char* edit = TEXT("&Edit");
    const char* view = TEXT("&View");
    // Submenu labels. A row with one sits a level deeper: edit, flip and "&X" are shown in the
    // shortcuts dialog as "Edit, Flip, X". A null submenu puts the command directly in its menu,
    // and a null menu, as in the scroll rows at the end, leaves it with keys alone.
    const char* flip = TEXT("Flip");
    const char* invert = TEXT("Invert");
    // Being static, the list is filled at the first call only, and the language makes that first
    // filling happen once even with several threads. Fields go by position, so a new row must give
    // them in the same order, with nullptr, Keys{} or 0 where it has nothing.
    static const QList<CommandRow> table = {
        {Command::Open, file, nullptr, TEXT("&Open..."), Keys{kCtrl | Qt::Key_O},
         TEXT("Open an existing image"), TEXT("Open"), 0, &MainWindow::openFile},
        {Command::SaveBitmap, file, nullptr, TEXT("&Save bitmap"), Keys{kCtrl | Qt::Key_S},
         TEXT("Stores the bitmap"), TEXT("Save bitmap"), 0, &MainWindow::saveBitmapAs},
        {Command::NextFile, file, nullptr, TEXT("&Next File"), Keys{Qt::Key_Space},
         TEXT("Open the next BMP file of the picture's folder"), nullptr, 0,
         [](MainWindow& w) { w.openNeighbour(true); }},
        {Command::PreviousFile, file, nullptr, TEXT("&Previous File"), Keys{Qt::Key_Backspace},
         TEXT("Open the previous BMP file of the picture's folder"), nullptr, 0,
         [](MainWindow& w) { w.openNeighbour(false); }},
        {Command::Exit, file, nullptr, TEXT("Exit"), Keys{kCtrl | Qt::Key_Q},
         TEXT("Quit the application"), nullptr, kSeparatorBefore | kKeysNotShown,
         [](MainWindow& w) { w.close(); }},
        {Command::FlipX, edit, flip, TEXT("&X"), Keys{kCtrl | Qt::Key_X},
         TEXT("Flips image horizontally"), TEXT("Flip X"), kToolbarSeparatorBefore,
         [](MainWindow& w) { Edit(w, &ImageDocument::flipX); }},
        {Command::FlipY, edit, flip, TEXT("&Y"), Keys{kCtrl | Qt::Key_Y},
         TEXT("Flips image vertically"), TEXT("Flip Y"), 0,
         [](MainWindow& w) { Edit(w, &ImageDocument::flipY); }},
        {Command::InvertRed, edit, invert, TEXT("&Red"), Keys{kCtrl | Qt::Key_R},
         TEXT("Invert red channel in the image"), TEXT("Invert Red"), 0,
         [](MainWindow& w) { Invert(w, Channel::Red); }},
        {Command::InvertGreen, edit, invert, TEXT("&Green"), Keys{kCtrl | Qt::Key_G},
         TEXT("Invert green channel in the image"), TEXT("Invert Green"), 0,
         [](MainWindow& w) { Invert(w, Channel::Green); }},
        {Command::InvertBlue, edit, invert, TEXT("&Blue"), Keys{kCtrl | Qt::Key_B},
         TEXT("Invert blue channel in the image"), TEXT("Invert Blue"), 0,
         [](MainWindow& w) { Invert(w, Channel::Blue); }},
        {Command::Split, edit, nullptr, TEXT("Split..."), Keys{}, "", nullptr, 0,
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
         TEXT("Show the image larger"), TEXT("Zoom In"), kSeparatorBefore,
         [](MainWindow& w) { InView(w, &ImageView::zoomIn); }},
        {Command::ZoomOut, view, nullptr, TEXT("Zoom &Out"),
         Keys{kCtrl | Qt::Key_Minus, kCtrl | kKeypad | Qt::Key_Minus, kKeypad | Qt::Key_Minus},
         TEXT("Show the image smaller"), TEXT("Zoom Out"), 0,
         [](MainWindow& w) { InView(w, &ImageView::zoomOut); }},
        {Command::ActualSize, view, nullptr, TEXT("&Actual Size"), Keys{kCtrl | Qt::Key_0},
         TEXT("Show the image at its natural size, one screen pixel per image pixel"), nullptr, 0,
         [](MainWindow& w) { InView(w, &ImageView::showActualSize); }},
        {Command::FitToWindow, view, nullptr, TEXT("&Fit to Window"), Keys{kCtrl | Qt::Key_F},
         TEXT("Show the whole image in the window, never above its natural size"), nullptr,
         kCheckable, [](MainWindow& w) { InView(w, &ImageView::toggleFitToWindow); }},
        {Command::About, TEXT("&Help"), nullptr, TEXT("About Tavrio..."), Keys{},
         TEXT("Display program information, version number and copyright"), nullptr, 0,
         &MainWindow::about},
        {Command::ScrollTop, nullptr, nullptr, nullptr, Keys{Qt::Key_Home}, nullptr, nullptr, 0,
         [](MainWindow& w) { InView(w, &ImageView::scrollToTop); }},
        {Command::ScrollBottom, nullptr, nullptr, nullptr, Keys{Qt::Key_End}, nullptr, nullptr, 0,
         [](MainWindow& w) { InView(w, &ImageView::scrollToBottom); }},
        {Command::ScrollTopLeft, nullptr, nullptr, nullptr, Keys{kCtrl | Qt::Key_Home}, nullptr,
         nullptr, 0, [](MainWindow& w) { InView(w, &ImageView::scrollToTopLeft); }},
        {Command::ScrollBottomRight, nullptr, nullptr, nullptr, Keys{kCtrl | Qt::Key_End}, nullptr,
         nullptr, 0, [](MainWindow& w) { InView(w, &ImageView::scrollToBottomRight); }},
    };
    return table;
}
