#include "TavrioView.h"

#include "Dc.h"
#include "TavrioDoc.h"
#include "ViewGeometry.h"

#include <cwchar>

IMPLEMENT_DYNCREATE(CTavrioView)

BEGIN_MESSAGE_MAP(CTavrioView, CView)
END_MESSAGE_MAP()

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
    return CScrollView::OnCreate(cs) == -1 ? -1 : 0;
}

void CTavrioView::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    const CTavrioDoc* document = GetDocument();
    if (document != nullptr && document->HasImage() && document->GetWidth() > 0 &&
        document->GetHeight() > 0) {
        const CSize image{document->GetWidth(), document->GetHeight()};
        SetScrollSizes(MM_TEXT, image);
        const CPoint at =
            ImageDestination({client.right, client.bottom}, image, GetScrollPosition());
        SetDIBitsToDevice(
            &dc, at.x, at.y, static_cast<DWORD>(image.cx), static_cast<DWORD>(image.cy), 0, 0, 0,
            static_cast<UINT>(image.cy), document->GetBits(),
            reinterpret_cast<const BITMAPINFO*>(document->GetBitmapInfo()), DIB_RGB_COLORS);
        return;
    }
    dc.SetTextAlign(TA_BASELINE | TA_CENTER);
    dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(client.right / 2, client.bottom / 2, kHint, static_cast<int>(std::wcslen(kHint)));
}

void CTavrioView::OnHScroll(UINT code, UINT position, CWnd* scrollBar) {
    CScrollView::OnHScroll(code, position, scrollBar);
}

void CTavrioView::OnVScroll(UINT code, UINT position, CWnd* scrollBar) {
    CScrollView::OnVScroll(code, position, scrollBar);
}
