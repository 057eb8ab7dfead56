#include "View.h"

#include "Dc.h"
#include "Document.h"
#include "FrameWnd.h"

#include <QAbstractScrollArea>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

namespace {

// The widget of a view: its viewport is the client area; painting, size changes and scroll-bar
// moves go to the view.
class ViewArea : public QAbstractScrollArea {
public:
    explicit ViewArea(CView* view) : m_view(view) {
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        viewport()->setAutoFillBackground(true); // the erase: the system window colour
        viewport()->setBackgroundRole(QPalette::Base);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(viewport());
        painter.setClipRegion(event->region());
        m_view->SetCurrentPainter(&painter);
        m_view->OnPaint();
        m_view->SetCurrentPainter(nullptr);
    }
    void resizeEvent(QResizeEvent* event) override {
        QAbstractScrollArea::resizeEvent(event);
        if (auto* scroll = dynamic_cast<CScrollView*>(m_view)) {
            scroll->UpdateBars();
        }
    }
    void scrollContentsBy(int dx, int dy) override {
        auto* scroll = dynamic_cast<CScrollView*>(m_view);
        if (scroll == nullptr) {
            return;
        }
        if (dx != 0) {
            scroll->OnHScroll(SB_THUMBTRACK, static_cast<UINT>(horizontalScrollBar()->value()),
                              nullptr);
        }
        if (dy != 0) {
            scroll->OnVScroll(SB_THUMBTRACK, static_cast<UINT>(verticalScrollBar()->value()),
                              nullptr);
        }
    }

private:
    CView* m_view;
};

ViewArea* AreaOf(const CWnd* view) {
    return static_cast<ViewArea*>(view->GetSafeHwnd());
}
QWidget* ViewportOf(const CWnd* view) {
    return AreaOf(view)->viewport();
}

} // namespace

CView::~CView() {
    if (m_pDocument != nullptr) {
        m_pDocument->RemoveView(this);
    }
}

bool CView::Create(CFrameWnd* frame, CDocument* document) {
    m_pFrame = frame;
    m_pDocument = document;
    Attach(new ViewArea(this));
    if (m_pDocument != nullptr) {
        m_pDocument->AddView(this);
    }
    CREATESTRUCT cs;
    return OnCreate(&cs) != -1;
}

int CView::OnCreate(CREATESTRUCT* /*cs*/) {
    return 0;
}

QWidget* CView::GetClientWidget() const {
    return GetSafeHwnd() != nullptr ? ViewportOf(this) : nullptr;
}

void CView::OnInitialUpdate() {
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView* /*sender*/, long /*hint*/, CCmdTarget* /*hintObject*/) {
    Invalidate();
}

void CView::OnPaint() {
    CPaintDC dc(this);
    OnDraw(&dc);
}

const CSize CScrollView::sizeDefault{0, 0};

void CScrollView::SetScrollSizes(int /*mapMode*/, CSize total, const CSize& /*page*/,
                                 const CSize& /*line*/) {
    if (total == m_total) {
        return;
    }
    m_total = total;
    UpdateBars();
}

void CScrollView::UpdateBars() {
    ViewArea* area = AreaOf(this);
    if (area == nullptr || m_total.cx < 0) {
        return;
    }
    // A bar is needed where the total does not fit; one bar takes room from the other axis.
    const QSize full = area->maximumViewportSize();
    const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    bool needH = m_total.cx > full.width();
    bool needV = m_total.cy > full.height();
    if (needH && !needV) {
        needV = m_total.cy > full.height() - bar;
    }
    if (needV && !needH) {
        needH = m_total.cx > full.width() - bar;
    }
    const auto policy = [](bool on) { return on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff; };
    if (area->horizontalScrollBarPolicy() != policy(needH)) {
        area->setHorizontalScrollBarPolicy(policy(needH));
    }
    if (area->verticalScrollBarPolicy() != policy(needV)) {
        area->setVerticalScrollBarPolicy(policy(needV));
    }
    const QSize shown = area->viewport()->size();
    const auto fit = [](QScrollBar* scrollBar, int total, int page) {
        scrollBar->setPageStep(std::max(1, page));
        scrollBar->setSingleStep(std::max(1, page / 10));
        scrollBar->setRange(0, std::max(0, total - page));
    };
    fit(area->horizontalScrollBar(), m_total.cx, shown.width());
    fit(area->verticalScrollBar(), m_total.cy, shown.height());
}

CPoint CScrollView::GetScrollPosition() const {
    const ViewArea* area = AreaOf(this);
    return {area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()};
}

void CScrollView::OnHScroll(UINT /*code*/, UINT position, CWnd* /*scrollBar*/) {
    ScrollTo({static_cast<int>(position), m_shown.y});
}

void CScrollView::OnVScroll(UINT /*code*/, UINT position, CWnd* /*scrollBar*/) {
    ScrollTo({m_shown.x, static_cast<int>(position)});
}

// Outside a paint the pixels on screen move and only the exposed strip repaints; during a paint
// (the range changed under it) the whole view repaints instead.
void CScrollView::ScrollTo(CPoint position) {
    const int dx = m_shown.x - position.x;
    const int dy = m_shown.y - position.y;
    m_shown = position;
    if (CurrentPainter() != nullptr) {
        ViewportOf(this)->update();
    } else if (dx != 0 || dy != 0) {
        ViewportOf(this)->scroll(dx, dy);
    }
}
