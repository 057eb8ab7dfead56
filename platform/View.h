#pragma once

#include "RuntimeClass.h"
#include "Wnd.h"

class CDocument;
class CFrameWnd;
class CDC;

constexpr int MM_TEXT = 1;
constexpr UINT SB_LINEUP = 0;
constexpr UINT SB_THUMBTRACK = 5;

// A view: one window in the frame's client area showing one document.
class CView : public CWnd {
public:
    ~CView() override;

    // Makes the window inside the frame and joins the document's views.
    virtual bool Create(CFrameWnd* frame, CDocument* document);
    virtual int OnCreate(CREATESTRUCT* cs);
    virtual void OnInitialUpdate();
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
// the total size does not fit, and the content moves by the scroll position.
class CScrollView : public CView {
public:
    static const CSize sizeDefault;

    // Shows a scroll bar only on an axis on which total does not fit, and clamps the scroll
    // position into the new range. Cheap when nothing changes, so a paint may call it.
    void SetScrollSizes(int mapMode, CSize total, const CSize& page = sizeDefault,
                        const CSize& line = sizeDefault);
    CPoint GetScrollPosition() const;
    CSize GetTotalSize() const { return m_total; }

    // A scroll bar moved: the window's content follows and the exposed part repaints.
    virtual void OnHScroll(UINT code, UINT position, CWnd* scrollBar);
    virtual void OnVScroll(UINT code, UINT position, CWnd* scrollBar);

    // For the layer's widget: the viewport's size changed.
    void UpdateBars();

private:
    void ScrollTo(CPoint position);

    CSize m_total{-1, -1}; // no sizes set yet
    CPoint m_shown;        // the scroll position the viewport's pixels show
};
