// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "Wnd.h"

#include <string>
#include <vector>

class CFrameWnd;
class QToolBar;
class QStatusBar;
class QLabel;
class QTimer;

// Bar styles as the program passes them. The layer reads CBRS_GRIPPER (the toolbar can be
// moved) and CBRS_SIZE_DYNAMIC (it can float); the others are accepted and ignored, since Qt's
// toolbars are flat, a bar docks where DockControlBar or the status bar's own place puts it, and
// every button's tooltip and prompt come from the string table.
constexpr DWORD TBSTYLE_FLAT = 0x0800;
constexpr DWORD CBRS_TOP = 0x2000 | 0x0200;
constexpr DWORD CBRS_BOTTOM = 0x8000 | 0x0100;
constexpr DWORD CBRS_GRIPPER = 0x00400000;
constexpr DWORD CBRS_TOOLTIPS = 0x0010;
constexpr DWORD CBRS_FLYBY = 0x0800;
constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0004;

constexpr UINT ID_INDICATOR_CAPS = 59137;
constexpr UINT ID_INDICATOR_NUM = 59138;
constexpr UINT ID_INDICATOR_SCRL = 59139;

class CControlBar : public CWnd {
public:
    UINT GetDlgCtrlID() const { return m_nID; }
    // The sides (CBRS_ALIGN_*) a toolbar may be docked on; a status bar has its own place.
    void EnableDocking(DWORD alignments);

protected:
    UINT m_nID = 0;
    CFrameWnd* m_pFrame = nullptr;
};

// A toolbar: buttons from a toolbar layout and its bitmap, a gripper to drag it to any side of
// the frame or off it, tooltips for the buttons whose string has a tooltip part, and each
// button's prompt in the status bar while the pointer rests on it.
class CToolBar : public CControlBar {
public:
    // The control style (Qt's toolbars are flat) and the borders are accepted and ignored; of
    // style, see the bar styles above.
    bool CreateEx(CFrameWnd* parent, DWORD controlStyle, DWORD style, CRect borders, UINT id);
    bool LoadToolBar(UINT resourceId);
    QToolBar* GetToolBar() const;
};

// A status bar: the stretchy message pane, then one pane for each key lock, which shows its
// label while the lock is on.
class CStatusBar : public CControlBar {
public:
    // The style is accepted and ignored: a status bar is always at the bottom, always shown.
    bool Create(CFrameWnd* parent, DWORD style, UINT id);
    bool SetIndicators(const UINT* ids, int count);
    void SetPaneText(int index, const std::wstring& text);
    // The index of the pane of id, or -1.
    int CommandToIndex(UINT id) const;
    std::wstring GetPaneText(int index) const;
    // Reads the key locks again; a timer does it while the program runs.
    void UpdateKeyLocks();

private:
    std::vector<UINT> m_ids;
    std::vector<QLabel*> m_panes;
};
