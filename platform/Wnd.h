// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "CmdTarget.h"

#include <string>

class QWidget;
class QPainter;

struct IconHandle;
using HICON = IconHandle*;

constexpr int SW_HIDE = 0;
constexpr int SW_SHOW = 5;
constexpr UINT WM_SETICON = 0x0080;
constexpr int ICON_SMALL = 0;
constexpr int ICON_BIG = 1;

struct CREATESTRUCT {
    int x = 0, y = 0, cx = 0, cy = 0;
    DWORD style = 0;
};

// A window: the layer's face of one Qt widget.
class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    ~CWnd() override = default;

    // The widget behind the window, for the layer and for tests; null before it is created.
    QWidget* GetSafeHwnd() const { return m_pWidget; }
    // The widget of the client area: the window itself, or a scrolling view's viewport.
    virtual QWidget* GetClientWidget() const { return m_pWidget; }

    // The area inside any bars and frames: left and top are 0.
    void GetClientRect(CRect* rect) const;
    void Invalidate();
    // Paints whatever is invalid at once.
    void UpdateWindow();
    void ShowWindow(int command);
    void EnableWindow(bool enable = true);
    // A window's caption; a control's text.
    virtual void SetWindowText(const std::wstring& text);
    virtual std::wstring GetWindowText() const;

    // A modal box with an OK button owned by this window; the caption defaults to the
    // application title. The type is accepted and ignored: the program only asks for MB_OK.
    int MessageBox(const std::wstring& text, const std::wstring* caption = nullptr,
                   UINT type = MB_OK);
    // Only WM_SETICON is understood: wParam ICON_BIG or ICON_SMALL, lParam the HICON.
    LRESULT SendMessage(UINT message, std::uintptr_t wParam, std::uintptr_t lParam);

    // The painter of the paint in progress on this window, if one is.
    QPainter* CurrentPainter() const { return m_pPainter; }
    void SetCurrentPainter(QPainter* painter) { m_pPainter = painter; }

protected:
    void Attach(QWidget* widget) { m_pWidget = widget; }

private:
    QWidget* m_pWidget = nullptr;
    QPainter* m_pPainter = nullptr;
};

// Icon number index of an .ico file (0 is the first), or null when the file is missing or
// holds no icon. The handle lives until the program ends; the instance is accepted and ignored.
HICON ExtractIconW(void* instance, const std::wstring& path, UINT index);
// All the images of an .ico file held in memory, as one icon; null when none can be read.
HICON AfxIconFromIcoData(const std::uint8_t* data, std::size_t size);

// Asks, owned by owner, whether to save changes before they would be lost: the text (such as
// "Save the changes to photo.bmp?") with Save, Discard and Cancel. IDYES for Save, IDNO for
// Discard, IDCANCEL for Cancel or a closed box.
int AfxAskSaveChanges(const std::wstring& text, CWnd* owner);

// A modal box owned by the main window with the string's text and the application title; the
// type is ignored as MessageBox's is, and there is no help to give a context of.
int AfxMessageBox(UINT stringId, UINT type = MB_OK, UINT helpContext = 0);
