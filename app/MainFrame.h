// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "ControlBars.h"
#include "FrameWnd.h"

#include <string>
#include <vector>

class CTavrioDoc;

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

    // Local files dropped on the window: the first opens as File, Open would open it.
    void OnDropFiles(const std::vector<std::wstring>& files) override;
    // Next and Previous File can be chosen only with an image open.
    bool OnUpdateCmdUI(UINT nID, CCmdUI& ui) override;

protected:
    void OnFileOpen();
    void OnSaveBitmap();
    void OnNextFile();
    void OnPreviousFile();

    DECLARE_MESSAGE_MAP()

private:
    CTavrioDoc* GetImageDocument() const;
    std::wstring OpenDialogFolder() const;
    // Save bitmap's dialog and save; true when the image was saved.
    bool SaveBitmapAs();
    // Before an edited image is replaced: asks to save it; false when the user cancels or the
    // save does not happen.
    bool SaveModifiedImage();
    void OpenNeighbour(bool forward);
};
