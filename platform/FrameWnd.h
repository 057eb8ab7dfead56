// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "RuntimeClass.h"
#include "Wnd.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CDocument;
class CView;
class CControlBar;
class QAction;
class QMainWindow;

// What the frame needs to make its view.
struct CCreateContext {
    const CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
};

constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
constexpr UINT AFX_IDW_TOOLBAR = 0xE800;
constexpr UINT AFX_IDW_STATUS_BAR = 0xE801;

// The top-level window: menu, accelerators, title and class icon of one resource id, the view in
// its client area, and the control bars around it. Commands it receives go to the active view,
// then the document, then the frame itself, then the application.
class CFrameWnd : public CWnd {
public:
    CFrameWnd();
    ~CFrameWnd() override;

    bool LoadFrame(UINT resourceId, CCreateContext* context);
    virtual bool PreCreateWindow(CREATESTRUCT& cs);
    // Creates the view; -1 when it cannot be created.
    virtual int OnCreate(CREATESTRUCT* cs);
    // Gives the view its first update; the document is the view's own, so the argument is
    // accepted and ignored.
    void InitialUpdateFrame(CDocument* document);

    bool OnCmdMsg(UINT nID) override;
    // The bar toggles' check marks: whether the bar is shown.
    bool OnUpdateCmdUI(UINT nID, CCmdUI& ui) override;
    // Sets every menu item's state from the targets a command would go to.
    void UpdateCmdUI();
    CDocument* GetActiveDocument() const;
    CView* GetActiveView() const { return m_pActiveView.get(); }

    // The caption: the document's title, " - ", then the window title of the resource.
    void OnUpdateFrameTitle();

    // Lets bars dock on the frame; the alignments are accepted and ignored, since each bar says
    // where it may go (CControlBar::EnableDocking).
    void EnableDocking(DWORD alignments);
    void DockControlBar(CControlBar* bar);
    void ShowControlBar(CControlBar* bar, bool show);
    CControlBar* GetControlBar(UINT id) const;
    void AddControlBar(CControlBar* bar);

    // The status bar's first pane: a prompt, or the idle "Ready".
    void SetMessageText(const std::wstring& text);
    void SetIdleMessage();
    // A command's prompt: its string up to the line break.
    static std::wstring GetPrompt(UINT nID);
    // A command's tooltip: its string after the line break, or nothing.
    static std::wstring GetTooltip(UINT nID);
    // Shows the prompt of nID in the status bar while a menu item or button is under the
    // pointer.
    void ConnectPrompt(QAction* action, UINT nID);

    // Files dragged from a file manager may be dropped on the window; they go to OnDropFiles.
    void DragAcceptFiles(bool accept = true);
    // Local files were dropped on the window, in the order of the drop; by default nothing.
    virtual void OnDropFiles(const std::vector<std::wstring>& files);

    // The window's size, place, maximised state and the bars' docking, kept in the settings when
    // the window closes and restored when it is made again.
    void SaveWindowState();
    void RestoreWindowState();

    void Close();
    QMainWindow* GetMainWindow() const;

protected:
    void OnBarCheckToolbar();
    void OnBarCheckStatusBar();

    DECLARE_MESSAGE_MAP()

private:
    void BuildMenu(UINT resourceId);
    void BuildAccelerators(UINT resourceId);
    void OnBarCheck(UINT barId);

    UINT m_nResourceId = 0;
    std::wstring m_strWindowTitle;
    CCreateContext m_context;
    std::unique_ptr<CView> m_pActiveView;
    std::map<UINT, CControlBar*> m_controlBars;
    std::map<UINT, QAction*> m_itemActions;
};
