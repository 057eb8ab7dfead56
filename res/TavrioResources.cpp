// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "TavrioResources.h"

#include "ControlBars.h"
#include "EmbeddedFiles.h"
#include "ResourceIds.h"
#include "Version.h"
#include "WinApp.h"

namespace {

using Kind = MenuItemTemplate::Kind;

// Builds a leaf with no children. The text holds the & mnemonic and, after a tab, the shortcut to
// display; the key itself works only through its entry in MainAccelerators, so change the two
// together.
MenuItemTemplate Item(const wchar_t* text, UINT id) {
    return {Kind::Item, text, id, {}};
}
MenuItemTemplate Separator() {
    return {Kind::Separator, L"", 0, {}};
}
MenuItemTemplate Popup(const wchar_t* text, std::vector<MenuItemTemplate> items) {
    return {Kind::Popup, text, 0, std::move(items)};
}

// The outermost popup stands for the menu bar: it has no text, and its children are the File,
// Edit, View and Help menus.
MenuItemTemplate MainMenu() {
    return Popup(L"",
                 {
                     Popup(L"&File", {Item(L"&Open...\tCtrl+O", ID_FILE_OPEN),
                                      Item(L"&Save bitmap\tCtrl+S", ID_SAVE_BITMAP),
                                      Item(L"&Next File\tSpace", ID_FILE_NEXT),
                                      Item(L"&Previous File\tBackspace", ID_FILE_PREVIOUS),
                                      Separator(), Item(L"Exit", ID_APP_EXIT)}),
                     Popup(L"&Edit", {Popup(L"Flip", {Item(L"&X\tCtrl+X", ID_FLIP_X),
                                                      Item(L"&Y\tCtrl+Y", ID_FLIP_Y)}),
                                      Popup(L"Invert", {Item(L"&Red\tCtrl+R", ID_INVERT_RED),
                                                        Item(L"&Green\tCtrl+G", ID_INVERT_GREEN),
                                                        Item(L"&Blue\tCtrl+B", ID_INVERT_BLUE)}),
                                      Item(L"Split...", ID_SPLIT)}),
                     Popup(L"&View", {Item(L"Toolbar", ID_VIEW_TOOLBAR),
                                      Item(L"Status Bar", ID_VIEW_STATUS_BAR), Separator(),
                                      Item(L"Zoom &In\tCtrl++", ID_ZOOM_IN),
                                      Item(L"Zoom &Out\tCtrl+-", ID_ZOOM_OUT),
                                      Item(L"&Actual Size\tCtrl+0", ID_ZOOM_ACTUAL_SIZE),
                                      Item(L"&Fit to Window\tCtrl+F", ID_ZOOM_FIT)}),
                     Popup(L"&Help", {Item(L"About Tavrio...", ID_APP_ABOUT)}),
                 });
}

// With FVIRTKEY the key is a virtual-key code, and for letters and digits that equals the
// upper-case ASCII character. 'O' therefore names the O key, while 'o' (0x6F) would be VK_DIVIDE
// on the number pad.
constexpr UINT kKey = FVIRTKEY | FNOINVERT;
constexpr UINT kCtrlKey = kKey | FCONTROL;

// Plain and Ctrl presses are separate entries, so Home can scroll to the top and Ctrl+Home to the
// top left. The number pad's plus and minus zoom with or without Ctrl, but those of the main keys
// need it.
std::vector<AcceleratorEntry> MainAccelerators() {
    return {{kCtrlKey, 'O', ID_FILE_OPEN},
            {kCtrlKey, 'S', ID_SAVE_BITMAP},
            {kCtrlKey, 'X', ID_FLIP_X},
            {kCtrlKey, 'Y', ID_FLIP_Y},
            {kCtrlKey, 'R', ID_INVERT_RED},
            {kCtrlKey, 'G', ID_INVERT_GREEN},
            {kCtrlKey, 'B', ID_INVERT_BLUE},
            {kCtrlKey, VK_OEM_PLUS, ID_ZOOM_IN},
            {kCtrlKey, VK_ADD, ID_ZOOM_IN},
            {kKey, VK_ADD, ID_ZOOM_IN},
            {kCtrlKey, VK_OEM_MINUS, ID_ZOOM_OUT},
            {kCtrlKey, VK_SUBTRACT, ID_ZOOM_OUT},
            {kKey, VK_SUBTRACT, ID_ZOOM_OUT},
            {kCtrlKey, '0', ID_ZOOM_ACTUAL_SIZE},
            {kCtrlKey, 'F', ID_ZOOM_FIT},
            {kCtrlKey, 'Q', ID_APP_EXIT},
            {kKey, VK_SPACE, ID_FILE_NEXT},
            {kKey, VK_BACK, ID_FILE_PREVIOUS},
            {kKey, VK_HOME, ID_SCROLL_TOP},
            {kKey, VK_END, ID_SCROLL_BOTTOM},
            {kCtrlKey, VK_HOME, ID_SCROLL_TOP_LEFT},
            {kCtrlKey, VK_END, ID_SCROLL_BOTTOM_RIGHT}};
}

// Each button repeats a command of the main menu by its id, so both share one text in Strings().
// ID_SEPARATOR is no command but a gap between groups.
ToolbarTemplate MainToolbar() {
    return {16,
            15,
            {ID_FILE_OPEN, ID_SAVE_BITMAP, ID_SEPARATOR, ID_FLIP_X, ID_FLIP_Y, ID_INVERT_RED,
             ID_INVERT_GREEN, ID_INVERT_BLUE, ID_ZOOM_IN, ID_ZOOM_OUT}};
}

// Positions and sizes are in dialog units, which scale with the font. The upper text ends at 7 +
// 221 = 228 and the button at 178 + 50 = 228, so the right margin of the 235 is 7, like the left
// one.
DialogTemplate AboutBox() {
    using Control = DialogControlTemplate;
    DialogTemplate dt;
    dt.x = 0;
    dt.y = 0;
    dt.cx = 235;
    dt.cy = 55;
    dt.caption = L"About author";
    dt.pointSize = 8;
    dt.faceName = L"MS Shell Dlg";
    dt.style = 0x80C800C8;
    // The id -1 is the usual one for texts that need no lookup. The version line starts from a
    // std::wstring because + cannot join two plain wide strings.
    dt.controls = {
        {Control::Kind::DefPushButton, IDOK, L"OK", 178, 32, 50, 16,
         WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP},
        {Control::Kind::LeftText, -1, L"Tavrio. The Tavrio authors <tavrio@example.org>", 7, 7, 221,
         18, WS_CHILD | WS_VISIBLE | WS_GROUP},
        {Control::Kind::LeftText, -1, std::wstring(L"Version ") + kTavrioVersionWide, 7, 36, 160, 8,
         WS_CHILD | WS_VISIBLE | WS_GROUP},
    };
    return dt;
}

DialogTemplate SplitBox() {
    using Control = DialogControlTemplate;
    DialogTemplate dt;
    dt.x = 0;
    dt.y = 0;
    dt.cx = 369;
    dt.cy = 60;
    dt.caption = L"Split picture into several ones";
    dt.pointSize = 8;
    dt.faceName = L"MS Shell Dlg";
    dt.style = 0x80C800C8;
    // The side, its range and the folder button have ids of their own so that code can find them.
    // ES_NUMBER keeps typing to digits but checks no range; a side out of range is refused by
    // IsAcceptedSide when the split starts.
    dt.controls = {
        {Control::Kind::DefPushButton, IDOK, L"OK", 47, 36, 50, 14,
         WS_CHILD | WS_VISIBLE | WS_TABSTOP},
        {Control::Kind::PushButton, IDCANCEL, L"Cancel", 312, 36, 50, 14,
         WS_CHILD | WS_VISIBLE | WS_TABSTOP},
        {Control::Kind::LeftText, -1, L"Side N:", 18, 12, 24, 8, WS_CHILD | WS_VISIBLE | WS_GROUP},
        {Control::Kind::EditText, IDC_SIDE, L"", 47, 10, 50, 14,
         WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_NUMBER | ES_AUTOHSCROLL | ES_CENTER},
        // The range of N for this picture, filled in when the dialog opens.
        {Control::Kind::CenterText, IDC_SIDE_RANGE, L"", 47, 25, 50, 8, WS_CHILD | WS_VISIBLE},
        {Control::Kind::LeftText, -1, L"Where:", 104, 13, 25, 8, WS_CHILD | WS_VISIBLE | WS_GROUP},
        {Control::Kind::PushButton, IDC_FOLDER, L"<browse...>", 132, 10, 230, 14,
         WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_LEFT},
    };
    return dt;
}

// A newline splits a command's text into the status bar prompt and the short tooltip; without one
// there is just the prompt. The IDR_MAINFRAME text is a list read by position, so its empty parts
// must keep their newlines.
std::map<UINT, std::wstring> Strings() {
    return {
        {IDP_OLE_INIT_FAILED,
         L"OLE initialization failed.  Make sure that the OLE libraries are the correct version."},
        {IDR_MAINFRAME, L"Tavrio\n\nTavrio\n\n\nTavrio.Document\nTavrio.Document"},
        {ID_INVERT_RED, L"Invert red channel in the image"},
        {ID_INVERT_GREEN, L"Invert green channel in the image"},
        {ID_INVERT_BLUE, L"Invert blue channel in the image"},
        {ID_FLIP_X, L"Flips image horizontally"},
        {ID_FLIP_Y, L"Flips image vertically"},
        {ID_SAVE_BITMAP, L"Stores the bitmap"},
        {ID_FILE_NEXT, L"Open the next BMP file of the picture's folder\nNext File"},
        {ID_FILE_PREVIOUS, L"Open the previous BMP file of the picture's folder\nPrevious File"},
        {ID_ZOOM_IN, L"Show the image larger\nZoom In"},
        {ID_ZOOM_OUT, L"Show the image smaller\nZoom Out"},
        {ID_ZOOM_ACTUAL_SIZE, L"Show the image at its natural size, one screen pixel per image "
                              L"pixel\nActual Size"},
        {ID_ZOOM_FIT, L"Show the whole image in the window, never above its natural "
                      L"size\nFit to Window"},
        // The zoom pane is as wide as its widest text.
        {ID_INDICATOR_ZOOM, L"3200%"},
        {AFX_IDS_APP_TITLE, L"Tavrio"},
        {AFX_IDS_IDLEMESSAGE, L"Ready"},
        {ID_FILE_OPEN, L"Open an existing image\nOpen"},
        {ID_APP_ABOUT, L"Display program information, version number and copyright\nAbout"},
        {ID_APP_EXIT, L"Quit the application"},
        {ID_INDICATOR_CAPS, L"CAP"},
        {ID_INDICATOR_NUM, L"NUM"},
        {ID_INDICATOR_SCRL, L"SCRL"},
        {ID_VIEW_TOOLBAR, L"Show or hide the toolbar\nToggle ToolBar"},
        {ID_VIEW_STATUS_BAR, L"Show or hide the status bar\nToggle StatusBar"},
    };
}

// IDR_MAINFRAME can serve the menu, accelerators, toolbar, bitmap, icon and title string at once,
// since each kind has its own map. A new dialog needs an id unique among the dialogs only.
ResourceSet Build() {
    ResourceSet r;
    r.menus[IDR_MAINFRAME] = MainMenu();
    r.accelerators[IDR_MAINFRAME] = MainAccelerators();
    r.toolbars[IDR_MAINFRAME] = MainToolbar();
    r.dialogs[IDD_ABOUTBOX] = AboutBox();
    r.dialogs[IDD_SPLIT] = SplitBox();
    r.strings = Strings();
    r.bitmaps[IDR_MAINFRAME] = ToolbarBitmapFile();
    r.icons[IDR_MAINFRAME] = IconFile();
    return r;
}

} // namespace

const ResourceSet& TavrioResources() {
    // Built on the first call and kept until the program ends, so the reference stays valid
    // between calls. Threads that call at the same time wait for the one building it.
    static const ResourceSet resources = Build();
    return resources;
}
