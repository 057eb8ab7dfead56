// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "MainFrame.h"

#include "FileDialog.h"
#include "FolderPaths.h"
#include "NeighbourFiles.h"
#include "PathText.h"
#include "ResourceIds.h"
#include "Shell.h"
#include "TavrioDoc.h"
#include "WinApp.h"

// Routes the main window's file commands and dropped files to the document, and builds the toolbar
// and status bar around it. The message map sends Open, Save bitmap, Next and Previous to
// handlers, which fetch the document anew through GetImageDocument and do nothing to it when there
// is none. Before a neighbour or a dropped file replaces an edited image, SaveModifiedImage asks,
// and its false leaves the image as it is. The folder last opened from is kept in the program's
// profile and read back by OpenDialogFolder.
IMPLEMENT_DYNCREATE(CMainFrame)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
ON_COMMAND(ID_SAVE_BITMAP, OnSaveBitmap)
ON_COMMAND(ID_FILE_NEXT, OnNextFile)
ON_COMMAND(ID_FILE_PREVIOUS, OnPreviousFile)
END_MESSAGE_MAP()

namespace {

// SetIndicators makes the panes in this order. SetZoomText looks its pane up by id, so the zoom
// pane may move without a change there.
const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_ZOOM, ID_INDICATOR_CAPS, ID_INDICATOR_NUM,
                           ID_INDICATOR_SCRL};
const wchar_t kBitmapFilter[] = L"Bitmap Files (*.bmp)|*.bmp||";
const wchar_t kDialogSection[] = L"File Dialogs";
const wchar_t kOpenFolderEntry[] = L"OpenFolder";

} // namespace

int CMainFrame::OnCreate(CREATESTRUCT* cs) {
    // The frame has to exist before the bars can be made as its children; -1 from here on makes
    // the creation of the window fail.
    if (CFrameWnd::OnCreate(cs) == -1) {
        return -1;
    }
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT,
                               WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS |
                                   CBRS_FLYBY | CBRS_SIZE_DYNAMIC,
                               CRect{0, 0, 0, 0}, AFX_IDW_TOOLBAR) ||
        !m_wndToolBar.LoadToolBar(IDR_MAINFRAME)) {
        return -1;
    }
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !m_wndStatusBar.SetIndicators(indicators, static_cast<int>(std::size(indicators)))) {
        return -1;
    }
    // Docking is first allowed on the bar and on the frame; DockControlBar relies on both.
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    DragAcceptFiles();

    // Relative on purpose: the icon of the folder the program was started from, if it has one.
    const HICON icon = ExtractIconW(nullptr, L"res/Tavrio.ico", 0);
    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<std::uintptr_t>(icon));
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<std::uintptr_t>(icon));
    return 0;
}

void CMainFrame::SetZoomText(const std::wstring& text) {
    const int pane = m_wndStatusBar.CommandToIndex(ID_INDICATOR_ZOOM);
    // The text is set only when it differs, so repeated calls with the same zoom leave the pane
    // alone; a missing pane gives a negative index and is passed over.
    if (pane >= 0 && m_wndStatusBar.GetPaneText(pane) != text) {
        m_wndStatusBar.SetPaneText(pane, text);
    }
}

CTavrioDoc* CMainFrame::GetImageDocument() const {
    return static_cast<CTavrioDoc*>(GetActiveDocument());
}

// Open starts where the picture is, else where the user last opened one, else in Pictures.
std::wstring CMainFrame::OpenDialogFolder() const {
    const CTavrioDoc* document = GetImageDocument();
    if (document != nullptr && !document->GetImagePath().empty()) {
        return FolderOfFile(document->GetImagePath());
    }
    if (const CWinApp* app = AfxGetApp()) {
        const std::wstring last = app->GetProfileString(kDialogSection, kOpenFolderEntry);
        if (IsFolder(last)) {
            return last;
        }
    }
    return AfxGetPicturesFolder();
}

void CMainFrame::OnFileOpen() {
    CFileDialog dialog(true, L"bmp", L".bmp", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, kBitmapFilter,
                       this, 0, true);
    dialog.SetInitialFolder(OpenDialogFolder());
    if (dialog.DoModal() != IDOK) {
        return;
    }
    CTavrioDoc* document = GetImageDocument();
    if (document == nullptr) {
        return;
    }
    // The folder is kept only after OK, and as an absolute path, so it still holds when the
    // program next starts in another folder.
    if (CWinApp* app = AfxGetApp()) {
        app->WriteProfileString(kDialogSection, kOpenFolderEntry,
                                FolderOfFile(AbsolutePath(dialog.GetPathName())));
    }
    document->OpenImage(dialog.GetPathName(), dialog.GetFileName());
}

void CMainFrame::OnSaveBitmap() {
    SaveBitmapAs();
}

bool CMainFrame::SaveBitmapAs() {
    CFileDialog dialog(false, L"bmp", L".bmp", OFN_HIDEREADONLY, kBitmapFilter, this, 0, true);
    CTavrioDoc* document = GetImageDocument();
    if (document != nullptr && !document->GetImagePath().empty()) {
        dialog.SetInitialFolder(FolderOfFile(document->GetImagePath()));
    }
    if (dialog.DoModal() != IDOK || document == nullptr) {
        return false;
    }
    return document->SaveImage(dialog.GetPathName());
}

bool CMainFrame::SaveModifiedImage() {
    CTavrioDoc* document = GetImageDocument();
    if (document == nullptr || !document->HasImage() || !document->IsModified()) {
        return true;
    }
    // Yes counts as done only when SaveBitmapAs really saved; an answer other than Yes or No, such
    // as Cancel, stops the caller.
    switch (AfxAskSaveChanges(L"Save the changes to " + BareName(document->GetImagePath()) + L"?",
                              this)) {
    case IDYES:
        return SaveBitmapAs();
    case IDNO:
        return true;
    default:
        return false;
    }
}

void CMainFrame::OpenNeighbour(bool forward) {
    CTavrioDoc* document = GetImageDocument();
    if (document == nullptr || !document->HasImage()) {
        return;
    }
    const std::filesystem::path next =
        NeighbourFile(PathFromWide(document->GetBrowsePath()), forward);
    // The neighbour is looked up before the question, so nobody is asked to save when there is no
    // file to go to.
    if (next.empty() || !SaveModifiedImage()) {
        return;
    }
    const std::wstring path = WideFromPath(next);
    // The browse position moves before the file is opened, so it already stands on this file while
    // OpenImage runs.
    document->SetBrowsePath(path);
    document->OpenImage(path, WideFromPath(next.filename()));
}

void CMainFrame::OnNextFile() {
    OpenNeighbour(true);
}

void CMainFrame::OnPreviousFile() {
    OpenNeighbour(false);
}

void CMainFrame::OnDropFiles(const std::vector<std::wstring>& files) {
    CTavrioDoc* document = GetImageDocument();
    // The question comes only once there is a file to open and a document to take it.
    if (files.empty() || document == nullptr || !SaveModifiedImage()) {
        return;
    }
    document->OpenImage(files.front(), WideFromPath(PathFromWide(files.front()).filename()));
}

bool CMainFrame::OnUpdateCmdUI(UINT nID, CCmdUI& ui) {
    if (nID == ID_FILE_NEXT || nID == ID_FILE_PREVIOUS) {
        const CTavrioDoc* document = GetImageDocument();
        ui.Enable(document != nullptr && document->HasImage());
        return true;
    }
    return CFrameWnd::OnUpdateCmdUI(nID, ui);
}
