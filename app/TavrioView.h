// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "ImagePyramid.h"
#include "View.h"

#include <string>

class CTavrioDoc;

// The view: the working image centred, with scroll bars where it does not fit, or a hint when
// there is no image. At 100 % every image pixel covers one device pixel; zooming in draws
// sharp blocks, zooming out averages from halved copies of the image. It owns the document's
// message boxes.
class CTavrioView : public CScrollView {
    DECLARE_DYNCREATE(CTavrioView)

public:
    CTavrioDoc* GetDocument() const;
    void ShowMessage(const std::wstring& text);

    static const wchar_t kHint[];

    void OnDraw(CDC* dc) override;
    void OnPaint() override;
    int OnCreate(CREATESTRUCT* cs) override;
    void OnUpdate(CView* sender, long hint, CCmdTarget* hintObject) override;
    bool OnMouseWheel(UINT flags, short delta, CPoint point) override;
    bool OnUpdateCmdUI(UINT nID, CCmdUI& ui) override;

    // The zoom the image is shown at: the chosen one, or while Fit to Window is on the fitted.
    double GetZoom() const;
    bool IsFitToWindow() const { return m_bFitToWindow; }
    // The halved copies made so far, for the memory they take.
    const ImagePyramid& GetPyramid() const { return m_pyramid; }

protected:
    void OnZoomIn();
    void OnZoomOut();
    void OnActualSize();
    void OnFitToWindow();
    // Home, End, Ctrl+Home, Ctrl+End: to the top or bottom edge, or to a corner.
    void OnScrollTop();
    void OnScrollBottom();
    void OnScrollTopLeft();
    void OnScrollBottomRight();

    DECLARE_MESSAGE_MAP()

private:
    CSize ImageSize() const;
    // Shows the image at zoom, keeping the image point under anchor (device pixels of the view)
    // where it is; leaves Fit to Window.
    void ZoomTo(double zoom, CPoint anchor);
    void ZoomAboutCentre(double zoom);
    void DrawImage(CDC& dc);
    void ShowZoomText();

    double m_zoom = 1;
    bool m_bFitToWindow = false;
    int m_nWheelDelta = 0; // wheel turns of less than a notch, kept until they make one
    ImagePyramid m_pyramid;
};
