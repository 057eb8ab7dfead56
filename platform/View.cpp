// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "View.h"

#include "Dc.h"
#include "Document.h"
#include "FrameWnd.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

// The widget of a view: its viewport is the client area; painting, size changes and scroll-bar
// moves go to the view.
class ViewArea : public QAbstractScrollArea {
public:
    // Both bars start off by policy, so Qt does not show one by itself. UpdateBars turns them on
    // for a CScrollView, and for a plain CView they stay off.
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
        // Clipping to the event's region keeps the drawing to the part that needs repainting, even
        // when OnDraw draws the whole view.
        painter.setClipRegion(event->region());
        // The painter lives only for this call, so the pointer is cleared again before it is
        // destroyed. While it is set, ScrollTo takes it as the sign that a paint is in progress.
        m_view->SetCurrentPainter(&painter);
        m_view->OnPaint();
        m_view->SetCurrentPainter(nullptr);
    }
    void resizeEvent(QResizeEvent* event) override {
        QAbstractScrollArea::resizeEvent(event);
        // Only a CScrollView has bars to refit, and a plain view just takes the new size.
        if (auto* scroll = dynamic_cast<CScrollView*>(m_view)) {
            scroll->UpdateBars();
        }
    }
    void wheelEvent(QWheelEvent* event) override {
        UINT flags = 0;
        if (event->modifiers() & Qt::ControlModifier) {
            flags |= MK_CONTROL;
        }
        if (event->modifiers() & Qt::ShiftModifier) {
            flags |= MK_SHIFT;
        }
        const QPoint angle = event->angleDelta();
        // Some devices and modifier keys report the turn on the x axis, so x is used when y is 0.
        const int delta = angle.y() != 0 ? angle.y() : angle.x();
        const qreal ratio = viewport()->devicePixelRatio();
        const QPointF at = event->position() * ratio;
        // The view gets the first chance at the wheel. The clamp keeps a large delta from changing
        // sign when narrowed to short.
        if (m_view->OnMouseWheel(flags, static_cast<short>(std::clamp(delta, -32768, 32767)),
                                 {static_cast<int>(at.x()), static_cast<int>(at.y())})) {
            event->accept();
            return;
        }
        // Lines of a tenth of the view, as many a notch as the desktop asks for.
        QScrollBar* bar =
            (flags & MK_SHIFT) || angle.y() == 0 ? horizontalScrollBar() : verticalScrollBar();
        const int lines = QApplication::wheelScrollLines();
        // A positive delta means towards the start, hence the minus. With delta 120, 3 lines and a
        // single step of 60 the bar goes back 120 * 3 * 60 / 120 = 180 device pixels, and setValue
        // stops it at the ends of the range.
        bar->setValue(bar->value() - delta * lines * bar->singleStep() / 120);
        event->accept();
    }
    // Qt calls this when a bar's value changes, whether by the user, by ScrollToPosition or by a
    // new range. The deltas only tell which axis moved, and the handlers get the bar's absolute
    // value.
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

// The cast is unchecked: the view's widget must be the ViewArea that Create attached. Before
// Create the result is null, which ViewportOf does not test for.
ViewArea* AreaOf(const CWnd* view) {
    return static_cast<ViewArea*>(view->GetSafeHwnd());
}
QWidget* ViewportOf(const CWnd* view) {
    return AreaOf(view)->viewport();
}

} // namespace

// Leaves the document's list of views, so that the document does not keep a pointer to a destroyed
// view.
CView::~CView() {
    if (m_pDocument != nullptr) {
        m_pDocument->RemoveView(this);
    }
}

// The widget is attached and the document joined before OnCreate runs, so an override can use
// both. When OnCreate returns -1 the result is false, but the view stays with the document until
// its destructor removes it.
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

// The first update goes through the virtual OnUpdate with no sender and no hint, so an override
// must accept nulls.
void CView::OnInitialUpdate() {
    OnUpdate(nullptr, 0, nullptr);
}

bool CView::OnMouseWheel(UINT /*flags*/, short /*delta*/, CPoint /*point*/) {
    return false;
}

void CView::OnUpdate(CView* /*sender*/, long /*hint*/, CCmdTarget* /*hintObject*/) {
    Invalidate();
}

void CView::OnPaint() {
    CPaintDC dc(this);
    OnDraw(&dc);
}

const CSize CScrollView::sizeDefault{0, 0};

// The initial total of -1 by -1 differs from any real size, so the first call gets past the
// comparison even for an empty total. A total set before the window exists is kept, and a later
// resize applies it.
void CScrollView::SetScrollSizes(int /*mapMode*/, CSize total, const CSize& /*page*/,
                                 const CSize& /*line*/) {
    if (total == m_total) {
        return;
    }
    m_total = total;
    UpdateBars();
}

namespace {

// Rounds to the nearest pixel instead of cutting off: 333 logical pixels at a ratio of 1.5 are
// 499.5, which gives 500.
int ToDevice(int logical, qreal ratio) {
    return static_cast<int>(std::lround(logical * ratio));
}

} // namespace

CSize CScrollView::GetViewSizeInDevicePixels() const {
    const QWidget* viewport = ViewportOf(this);
    const qreal ratio = viewport->devicePixelRatio();
    return {ToDevice(viewport->width(), ratio), ToDevice(viewport->height(), ratio)};
}

CSize CScrollView::GetFullViewSizeInDevicePixels() const {
    const ViewArea* area = AreaOf(this);
    const qreal ratio = area->viewport()->devicePixelRatio();
    const QSize full = area->maximumViewportSize();
    return {ToDevice(full.width(), ratio), ToDevice(full.height(), ratio)};
}

void CScrollView::UpdateBars() {
    ViewArea* area = AreaOf(this);
    // Without a window or a total there is nothing to fit. The negative width marks a total that
    // was not set yet.
    if (area == nullptr || m_total.cx < 0) {
        return;
    }
    // A bar is needed where the total does not fit; one bar takes room from the other axis.
    const qreal ratio = area->viewport()->devicePixelRatio();
    const CSize full = GetFullViewSizeInDevicePixels();
    const int bar =
        ToDevice(area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area), ratio);
    bool needH = m_total.cx > full.cx;
    bool needV = m_total.cy > full.cy;
    // Take full as 800 x 600, a bar of 16 and a total of 790 x 620. The height needs a vertical
    // bar, which leaves 784 across, so 790 now needs a horizontal one too. One pass is enough,
    // because once both are on nothing more can change.
    if (needH && !needV) {
        needV = m_total.cy > full.cy - bar;
    }
    if (needV && !needH) {
        needH = m_total.cx > full.cx - bar;
    }
    const auto policy = [](bool on) { return on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff; };
    // Setting a policy lays out the area again, which can resize the viewport and come back here
    // through resizeEvent. Setting it only on a change avoids needless rounds.
    if (area->horizontalScrollBarPolicy() != policy(needH)) {
        area->setHorizontalScrollBarPolicy(policy(needH));
    }
    if (area->verticalScrollBarPolicy() != policy(needV)) {
        area->setVerticalScrollBarPolicy(policy(needV));
    }
    // Read after the policies are set, since a bar that came or went has changed the viewport's
    // size.
    const CSize shown = GetViewSizeInDevicePixels();
    // For a total of 2000 and a page of 585 the single step is 58 and the range 0 to 1415, so the
    // last position shows the end of the content. setRange also pulls an outlying value back in,
    // which scrolls through scrollContentsBy. A total that fits gives the range 0 to 0.
    const auto fit = [](QScrollBar* scrollBar, int total, int page) {
        scrollBar->setPageStep(std::max(1, page));
        scrollBar->setSingleStep(std::max(1, page / 10));
        scrollBar->setRange(0, std::max(0, total - page));
    };
    fit(area->horizontalScrollBar(), m_total.cx, shown.cx);
    fit(area->verticalScrollBar(), m_total.cy, shown.cy);
}

// Only the bars are set here. They clamp the values and report changes through scrollContentsBy,
// one axis at a time, and that moves the pixels. The window must exist.
void CScrollView::ScrollToPosition(CPoint position) {
    ViewArea* area = AreaOf(this);
    area->horizontalScrollBar()->setValue(position.x);
    area->verticalScrollBar()->setValue(position.y);
}

CPoint CScrollView::GetScrollPosition() const {
    const ViewArea* area = AreaOf(this);
    return {area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()};
}

// The other axis is taken from m_shown, so a move on one axis leaves the other as it is on screen.
void CScrollView::OnHScroll(UINT /*code*/, UINT position, CWnd* /*scrollBar*/) {
    ScrollTo({static_cast<int>(position), m_shown.y});
}

void CScrollView::OnVScroll(UINT /*code*/, UINT position, CWnd* /*scrollBar*/) {
    ScrollTo({m_shown.x, static_cast<int>(position)});
}

// Outside a paint the pixels on screen move and only the exposed strip repaints; during a paint
// (the range changed under it) the whole view repaints instead.
void CScrollView::ScrollTo(CPoint position) {
    // The difference is the way the pixels travel: from position 0 to 30 it is -30, so the content
    // moves up or left.
    const int dx = m_shown.x - position.x;
    const int dy = m_shown.y - position.y;
    m_shown = position;
    // Pixels move only by whole logical pixels: on a screen that scales, a move that is not one
    // repaints instead.
    QWidget* viewport = ViewportOf(this);
    const qreal ratio = viewport->devicePixelRatio();
    // At a ratio of 1.5 a move of 30 device pixels is 20 logical ones and can be shifted. A move
    // of 31 is 20.67 and would land between pixels, so it repaints.
    const bool whole =
        ratio == 1.0 || (std::fmod(dx / ratio, 1.0) == 0.0 && std::fmod(dy / ratio, 1.0) == 0.0);
    if (CurrentPainter() != nullptr || !whole) {
        viewport->update();
    } else if (dx != 0 || dy != 0) {
        viewport->scroll(static_cast<int>(dx / ratio), static_cast<int>(dy / ratio));
    }
}
