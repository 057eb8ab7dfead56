// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "MainFrame.h"

#include "FileDialog.h"
#include "ResourceIds.h"
#include "TavrioDoc.h"
#include "WinApp.h"

IMPLEMENT_DYNCREATE(CMainFrame)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
ON_COMMAND(ID_SAVE_BITMAP, OnSaveBitmap)
END_MESSAGE_MAP()

namespace {

const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_ZOOM, ID_INDICATOR_CAPS, ID_INDICATOR_NUM,
                           ID_INDICATOR_SCRL};
const wchar_t kBitmapFilter[] = L"Bitmap Files (*.bmp)|*.bmp||";

} // namespace

int CMainFrame::OnCreate(CREATESTRUCT* cs) {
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
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);

    // Relative on purpose: the icon of the folder the program was started from, if it has one.
    const HICON icon = ExtractIconW(nullptr, L"res/Tavrio.ico", 0);
    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<std::uintptr_t>(icon));
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<std::uintptr_t>(icon));
    return 0;
}

void CMainFrame::SetZoomText(const std::wstring& text) {
    const int pane = m_wndStatusBar.CommandToIndex(ID_INDICATOR_ZOOM);
    if (pane >= 0 && m_wndStatusBar.GetPaneText(pane) != text) {
        m_wndStatusBar.SetPaneText(pane, text);
    }
}

void CMainFrame::OnFileOpen() {
    CFileDialog dialog(true, L"bmp", L".bmp", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, kBitmapFilter,
                       this, 0, true);
    if (dialog.DoModal() != IDOK) {
        return;
    }
    auto* document = static_cast<CTavrioDoc*>(GetActiveDocument());
    if (document == nullptr) {
        return;
    }
    document->OpenImage(dialog.GetPathName(), dialog.GetFileName());
}

void CMainFrame::OnSaveBitmap() {
    CFileDialog dialog(false, L"bmp", L".bmp", OFN_HIDEREADONLY, kBitmapFilter, this, 0, true);
    if (dialog.DoModal() != IDOK) {
        return;
    }
    auto* document = static_cast<CTavrioDoc*>(GetActiveDocument());
    if (document == nullptr) {
        return;
    }
    document->SaveImage(dialog.GetPathName());
}
