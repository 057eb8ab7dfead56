// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "RuntimeClass.h"
#include "Wnd.h"

class CDocument;
class CFrameWnd;
class CDC;

constexpr int MM_TEXT = 1;
constexpr UINT SB_LINEUP = 0;
constexpr UINT SB_THUMBTRACK = 5;
constexpr UINT MK_SHIFT = 0x0004;
constexpr UINT MK_CONTROL = 0x0008;

// A view: one window in the frame's client area showing one document.
class CView : public CWnd {
public:
    ~CView() override;

    // Makes the window inside the frame and joins the document's views.
    virtual bool Create(CFrameWnd* frame, CDocument* document);
    virtual int OnCreate(CREATESTRUCT* cs);
    virtual void OnInitialUpdate();
    // The mouse wheel turned over the view, by delta (120 a notch) with the keys in flags
    // (MK_CONTROL, MK_SHIFT) held, at point in device pixels of the client area. True when
    // handled; else the wheel scrolls: vertically, or horizontally with Shift.
    virtual bool OnMouseWheel(UINT flags, short delta, CPoint point);
    // The document changed: repaint the whole view.
    virtual void OnUpdate(CView* sender, long hint, CCmdTarget* hintObject);
    virtual void OnDraw(CDC* dc) = 0;
    // Paints the view; by default through OnDraw.
    virtual void OnPaint();

    CDocument* GetDocumentBase() const { return m_pDocument; }
    QWidget* GetClientWidget() const override;
    CFrameWnd* GetParentFrame() const { return m_pFrame; }

protected:
    CDocument* m_pDocument = nullptr;
    CFrameWnd* m_pFrame = nullptr;
};

// A view whose content may be larger than the window: scroll bars appear on each axis on which
// the total size does not fit, and the content moves by the scroll position. Sizes and
// positions are in device pixels, so that content drawn one device pixel per pixel scrolls
// exactly on screens that scale.
class CScrollView : public CView {
public:
    static const CSize sizeDefault;

    // Shows a scroll bar only on an axis on which total does not fit, and clamps the scroll
    // position into the new range. Cheap when nothing changes, so a paint may call it. The map
    // mode and the steps are accepted and ignored: the units are device pixels, the page is the
    // view and a line a tenth of it.
    void SetScrollSizes(int mapMode, CSize total, const CSize& page = sizeDefault,
                        const CSize& line = sizeDefault);
    CPoint GetScrollPosition() const;
    // Moves the content to position, clamped into the scroll range.
    void ScrollToPosition(CPoint position);
    // The client area in device pixels, inside any scroll bars.
    CSize GetViewSizeInDevicePixels() const;
    // The client area's size if it had no scroll bars, in device pixels.
    CSize GetFullViewSizeInDevicePixels() const;

    // A scroll bar moved: the window's content follows and the exposed part repaints. Only the
    // position is read; the code and the bar are accepted and ignored (Qt's bars say where they
    // are, whatever moved them).
    virtual void OnHScroll(UINT code, UINT position, CWnd* scrollBar);
    virtual void OnVScroll(UINT code, UINT position, CWnd* scrollBar);

    // For the layer's widget: the viewport's size changed.
    void UpdateBars();

private:
    void ScrollTo(CPoint position);

    CSize m_total{-1, -1}; // no sizes set yet
    CPoint m_shown;        // the scroll position the viewport's pixels show
};
