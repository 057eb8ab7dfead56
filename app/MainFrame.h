#pragma once

#include "ControlBars.h"
#include "FrameWnd.h"

// The main window: toolbar, status bar, the window icon, and the two file commands.
class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)

public:
    bool PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(CREATESTRUCT* cs) override;

    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;

protected:
    void OnFileOpen();
    void OnSaveBitmap();

    DECLARE_MESSAGE_MAP()
};
