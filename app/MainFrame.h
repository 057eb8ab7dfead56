// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "ControlBars.h"
#include "FrameWnd.h"

// The main window: toolbar, status bar with its zoom pane, the window icon, and the two file
// commands.
class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)

public:
    int OnCreate(CREATESTRUCT* cs) override;
    // The status bar's zoom pane.
    void SetZoomText(const std::wstring& text);

    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;

protected:
    void OnFileOpen();
    void OnSaveBitmap();

    DECLARE_MESSAGE_MAP()
};
