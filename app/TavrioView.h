#pragma once

#include "View.h"

#include <string>

class CTavrioDoc;

// The view: the working image unscaled and centred, with scroll bars where it does not fit, or
// a hint when there is no image. It owns the document's message boxes.
class CTavrioView : public CScrollView {
    DECLARE_DYNCREATE(CTavrioView)

public:
    CTavrioDoc* GetDocument() const;
    void ShowMessage(const std::wstring& text);

    static const wchar_t kHint[];

    void OnDraw(CDC* dc) override;
    void OnPaint() override;
    int OnCreate(CREATESTRUCT* cs) override;
    void OnHScroll(UINT code, UINT position, CWnd* scrollBar) override;
    void OnVScroll(UINT code, UINT position, CWnd* scrollBar) override;

protected:
    DECLARE_MESSAGE_MAP()
};
