// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "TavrioView.h"

#include "Dc.h"
#include "MainFrame.h"
#include "ResourceIds.h"
#include "TavrioDoc.h"
#include "ViewGeometry.h"
#include "WinApp.h"

#include <cwchar>
#include <limits>

// Shows the document's picture at a zoom and scroll position, and turns menu commands and Ctrl
// with the wheel into changes of these. GetZoom gives the zoom in force: worked out from the
// window in fit mode, m_zoom otherwise. OnUpdate has to follow every change of the pixels, because
// m_pyramid serves scaled copies made from them. Painting runs from OnPaint to DrawImage, which
// also sets the scroll range, so a change of mode needs no more than Invalidate to take effect.
IMPLEMENT_DYNCREATE(CTavrioView)

BEGIN_MESSAGE_MAP(CTavrioView, CView)
ON_COMMAND(ID_ZOOM_IN, OnZoomIn)
ON_COMMAND(ID_ZOOM_OUT, OnZoomOut)
ON_COMMAND(ID_ZOOM_ACTUAL_SIZE, OnActualSize)
ON_COMMAND(ID_ZOOM_FIT, OnFitToWindow)
ON_COMMAND(ID_SCROLL_TOP, OnScrollTop)
ON_COMMAND(ID_SCROLL_BOTTOM, OnScrollBottom)
ON_COMMAND(ID_SCROLL_TOP_LEFT, OnScrollTopLeft)
ON_COMMAND(ID_SCROLL_BOTTOM_RIGHT, OnScrollBottomRight)
END_MESSAGE_MAP()

namespace {

const wchar_t kViewSection[] = L"View";
const wchar_t kFitEntry[] = L"FitToWindow";
constexpr int kWheelNotch = 120;

} // namespace

const wchar_t CTavrioView::kHint[] = L"To open a bitmap use either [Ctrl+O] or [File->Open]";

CTavrioDoc* CTavrioView::GetDocument() const {
    return static_cast<CTavrioDoc*>(m_pDocument);
}

void CTavrioView::ShowMessage(const std::wstring& text) {
    MessageBox(text, nullptr, MB_OK);
}

// The screen is painted by OnPaint alone.
void CTavrioView::OnDraw(CDC* /*dc*/) {}

int CTavrioView::OnCreate(CREATESTRUCT* cs) {
    if (CScrollView::OnCreate(cs) == -1) {
        return -1;
    }
    if (const CWinApp* app = AfxGetApp()) {
        // OnFitToWindow writes this entry at each toggle, so the mode outlasts the session; with
        // no entry it starts switched off.
        m_bFitToWindow = app->GetProfileInt(kViewSection, kFitEntry, 0) != 0;
    }
    return 0;
}

void CTavrioView::OnUpdate(CView* sender, long hint, CCmdTarget* hintObject) {
    // Any change of the pixels makes the halved copies stale; a new image starts at 100 %.
    const CTavrioDoc* document = GetDocument();
    m_pyramid = ImagePyramid(document != nullptr ? &document->m_image : nullptr);
    if (hint == CTavrioDoc::kHintNewImage) {
        // Has no visible effect in fit mode, where GetZoom ignores m_zoom and leaving the mode
        // overwrites it.
        m_zoom = 1;
        ScrollToPosition({0, 0}); // a new picture starts at its top-left corner
    }
    ShowZoomText();
    CScrollView::OnUpdate(sender, hint, hintObject);
}

// A zero size stands for no document or no picture; callers test it before they divide or draw.
CSize CTavrioView::ImageSize() const {
    const CTavrioDoc* document = GetDocument();
    if (document == nullptr || !document->HasImage()) {
        return {};
    }
    return {document->GetWidth(), document->GetHeight()};
}

double CTavrioView::GetZoom() const {
    const CSize image = ImageSize();
    if (m_bFitToWindow && image.cx > 0 && image.cy > 0) {
        return FitZoom(image, GetFullViewSizeInDevicePixels());
    }
    return m_zoom;
}

void CTavrioView::OnPaint() {
    // Constructed even when there is little to draw: it validates the window's update region,
    // without which paint messages would keep coming.
    CPaintDC dc(this);
    const CSize image = ImageSize();
    if (image.cx > 0 && image.cy > 0) {
        DrawImage(dc);
        return;
    }
    ShowZoomText();
    CRect client;
    GetClientRect(&client);
    dc.SetTextAlign(TA_BASELINE | TA_CENTER);
    dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(client.right / 2, client.bottom / 2, kHint, static_cast<int>(std::wcslen(kHint)));
}

void CTavrioView::DrawImage(CDC& dc) {
    const CTavrioDoc* document = GetDocument();
    const CSize image = ImageSize();
    const double zoom = GetZoom();
    // Has to come before the view size and scroll position are read, since a new range can show or
    // hide the scroll bars and move the position.
    SetScrollSizes(MM_TEXT, ZoomedSize(image, zoom));
    ShowZoomText();
    const CSize view = GetViewSizeInDevicePixels();
    const CPoint scroll = GetScrollPosition();
    // An exact comparison is enough: OnActualSize and a new picture set exactly 1, and a zoom
    // merely close to it is drawn by the scaled path below.
    if (zoom == 1) {
        // The natural size: the rows straight from the image's block, one device pixel each.
        const CPoint at = PlaceImage(image, 1, view, scroll).origin;
        SetDIBitsToDevice(
            &dc, at.x, at.y, static_cast<DWORD>(image.cx), static_cast<DWORD>(image.cy), 0, 0, 0,
            static_cast<UINT>(image.cy), document->GetBits(),
            reinterpret_cast<const BITMAPINFO*>(document->GetBitmapInfo()), DIB_RGB_COLORS);
        return;
    }
    // Larger: each pixel a sharp block. Smaller: from the halved copy at or just above the zoom,
    // smoothly scaled the rest of the way, so that every pixel counts.
    const CBmpImage* source = &m_pyramid.Level(zoom < 1 ? ImagePyramid::LevelForZoom(zoom) : 0);
    if (!source->HasImage()) {
        source = &document->m_image; // no memory for the copy: draw from the image itself
    }
    // The target follows the picture's full size, while the source rectangle is in pixels of the
    // chosen copy, hence its own size is passed. At zoom 0.4 a picture 1000 pixels wide covers
    // 400, drawn from the copy 500 wide.
    const ImagePlacement placed =
        PlaceImage(image, zoom, view, scroll, {source->GetWidth(), source->GetHeight()});
    if (placed.source.Width() < 1 || placed.source.Height() < 1) {
        return;
    }
    dc.SetStretchBltMode(zoom < 1 ? HALFTONE : COLORONCOLOR);
    StretchDIBits(&dc, placed.left, placed.top, placed.right - placed.left,
                  placed.bottom - placed.top, placed.source.left, placed.source.top,
                  placed.source.Width(), placed.source.Height(), source->GetBits(),
                  reinterpret_cast<const BITMAPINFO*>(source->GetBitmapInfo()), DIB_RGB_COLORS,
                  SRCCOPY);
}

void CTavrioView::ShowZoomText() {
    // The cast gives null when the parent is missing or another kind of frame, and the text is
    // then skipped. With no picture the text is emptied.
    if (auto* frame = dynamic_cast<CMainFrame*>(GetParentFrame())) {
        const CSize image = ImageSize();
        frame->SetZoomText(image.cx > 0 ? ZoomText(GetZoom()) : std::wstring());
    }
}

void CTavrioView::ZoomTo(double zoom, CPoint anchor) {
    const CSize image = ImageSize();
    // Read before fit mode is left and m_zoom changes, because the scroll calculation needs the
    // zoom that is on the screen now.
    const double from = GetZoom();
    if (m_bFitToWindow) {
        // This call is a toggle, so it may be made only while the mode is on. It also stores the
        // fitted zoom in m_zoom, which is why the new zoom is assigned afterwards.
        OnFitToWindow(); // picking a zoom leaves the mode
    }
    m_zoom = zoom;
    if (image.cx < 1 || image.cy < 1) {
        return;
    }
    // Worked out while the scroll position still belongs to the old zoom. The new range is set
    // next, and only then the position, which would otherwise be clamped to the old range.
    const CPoint scroll = ScrollKeepingPoint(image, from, zoom, GetViewSizeInDevicePixels(),
                                             GetScrollPosition(), anchor);
    SetScrollSizes(MM_TEXT, ZoomedSize(image, zoom));
    ScrollToPosition(scroll);
    ShowZoomText();
    Invalidate();
}

void CTavrioView::ZoomAboutCentre(double zoom) {
    const CSize view = GetViewSizeInDevicePixels();
    ZoomTo(zoom, {view.cx / 2, view.cy / 2});
}

void CTavrioView::OnZoomIn() {
    ZoomAboutCentre(NextZoomIn(GetZoom()));
}

void CTavrioView::OnZoomOut() {
    ZoomAboutCentre(NextZoomOut(GetZoom()));
}

void CTavrioView::OnActualSize() {
    ZoomAboutCentre(1);
}

void CTavrioView::OnFitToWindow() {
    // Taken before the flag flips: a picture fitted at 0.37 then stays at 0.37 when the mode ends,
    // instead of jumping back to the earlier m_zoom.
    const double shown = GetZoom();
    m_bFitToWindow = !m_bFitToWindow;
    if (!m_bFitToWindow) {
        m_zoom = shown; // what was fitted stays, until the user picks another zoom
    }
    if (CWinApp* app = AfxGetApp()) {
        app->WriteProfileInt(kViewSection, kFitEntry, m_bFitToWindow ? 1 : 0);
    }
    ShowZoomText();
    Invalidate();
}

// The scroll range clamps the far edges.
constexpr int kFarEdge = std::numeric_limits<int>::max();

// Top and bottom keep the horizontal position; the two corner commands set both.
void CTavrioView::OnScrollTop() {
    ScrollToPosition({GetScrollPosition().x, 0});
}

void CTavrioView::OnScrollBottom() {
    ScrollToPosition({GetScrollPosition().x, kFarEdge});
}

void CTavrioView::OnScrollTopLeft() {
    ScrollToPosition({0, 0});
}

void CTavrioView::OnScrollBottomRight() {
    ScrollToPosition({kFarEdge, kFarEdge});
}

bool CTavrioView::OnMouseWheel(UINT flags, short delta, CPoint point) {
    // Without Ctrl the event is reported as not handled and adds nothing to the running sum.
    if ((flags & MK_CONTROL) == 0) {
        return false;
    }
    // Fine wheels send parts of a notch, so the parts are summed: three deltas of 50 make 150,
    // which gives one step and leaves 30 for the next event. A single delta of -240 gives two
    // steps out.
    m_nWheelDelta += delta;
    while (m_nWheelDelta >= kWheelNotch || m_nWheelDelta <= -kWheelNotch) {
        const bool in = m_nWheelDelta > 0;
        m_nWheelDelta += in ? -kWheelNotch : kWheelNotch;
        // GetZoom is asked again in each round, so every step starts from the zoom the previous
        // one set.
        ZoomTo(in ? NextZoomIn(GetZoom()) : NextZoomOut(GetZoom()), point);
    }
    return true;
}

bool CTavrioView::OnUpdateCmdUI(UINT nID, CCmdUI& ui) {
    if (nID != ID_ZOOM_FIT) {
        return false;
    }
    // The check mark follows the mode itself, so it also goes away when ZoomTo leaves fit mode.
    ui.SetCheck(m_bFitToWindow);
    return true;
}
