// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ViewPanning.h"

#include "ImageView.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <cmath>

namespace {

// Watches the viewport's mouse events through an event filter and turns them into scroll bar
// values and a cursor shape. A left press on a draggable picture records the pointer and scroll
// positions, later moves set both bars from those two, and the release applies the last position
// and ends the drag. Moves without a drag update the last seen point, from which showCursor picks
// the shape. The rest timer runs alongside: its timeout sets the hidden flag, which mouse events
// clear before they are handled.
constexpr int kPointerRestMs = 2000;

} // namespace

ViewPanning::ViewPanning(ImageView& view)
    : QObject(&view), m_view(view), m_restTimer(new QTimer(this)) {
    m_restTimer->setSingleShot(true);
    m_restTimer->setInterval(kPointerRestMs);
    connect(m_restTimer, &QTimer::timeout, this, [this] {
        m_hidden = true;
        showCursor();
    });
    QWidget* viewport = view.viewport();
    viewport->setMouseTracking(true); // the hand opens over the picture, without a button held
    viewport->installEventFilter(this);
    // A zoom, a resize or another picture changes what can be dragged under a pointer at rest.
    for (QScrollBar* bar : {view.horizontalScrollBar(), view.verticalScrollBar()}) {
        connect(bar, &QScrollBar::rangeChanged, this, &ViewPanning::showCursor);
    }
}

bool ViewPanning::canDragAt(QPointF at) const {
    // One overflowing axis is enough; on the other, setValue keeps to the bar's range and nothing
    // moves.
    const bool larger =
        m_view.horizontalScrollBar()->maximum() > 0 || m_view.verticalScrollBar()->maximum() > 0;
    return larger && m_view.pictureArea().contains(at);
}

void ViewPanning::hidePointerAtRest(bool on) {
    m_hidden = false;
    if (on) {
        m_restTimer->start();
    } else {
        m_restTimer->stop();
    }
    showCursor();
}

// A pointer hidden at rest shows again, for two seconds more.
void ViewPanning::pointerMoved() {
    // The timer is single-shot, so it is inactive once the pointer is hidden, and the flag covers
    // that state. With neither set, hiding is off and nothing is started.
    if (m_restTimer->isActive() || m_hidden) {
        m_hidden = false;
        m_restTimer->start();
    }
}

void ViewPanning::showCursor() {
    QWidget* viewport = m_view.viewport();
    // The first match wins: hidden beats both hands, and a drag keeps its closed hand even off the
    // picture.
    if (m_hidden) {
        viewport->setCursor(Qt::BlankCursor);
    } else if (m_dragging) {
        viewport->setCursor(Qt::ClosedHandCursor);
    } else if (m_pointer && canDragAt(*m_pointer)) {
        viewport->setCursor(Qt::OpenHandCursor);
    } else {
        viewport->unsetCursor();
    }
}

// From where the drag started, so that rounding to device pixels never adds up.
void ViewPanning::drag(const QMouseEvent& event) {
    // At a ratio of 2, a pointer 10.3 logical pixels to the right gives 20.6, rounded to 21, so a
    // bar that started at 100 goes to 79.
    const QPointF moved = (event.position() - m_from) * m_view.viewport()->devicePixelRatio();
    m_view.horizontalScrollBar()->setValue(m_startScroll.x() -
                                           static_cast<int>(std::lround(moved.x())));
    m_view.verticalScrollBar()->setValue(m_startScroll.y() -
                                         static_cast<int>(std::lround(moved.y())));
}

bool ViewPanning::eventFilter(QObject* watched, QEvent* event) {
    QWidget* viewport = m_view.viewport();
    if (watched != viewport) {
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // Done ahead of the second switch, so that showCursor there finds the hidden flag cleared.
        pointerMoved();
        break;
    default:
        break;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto& press = static_cast<const QMouseEvent&>(*event);
        m_pointer = press.position();
        if (press.button() != Qt::LeftButton || !canDragAt(press.position())) {
            return false;
        }
        m_dragging = true;
        m_from = press.position();
        m_startScroll = {m_view.horizontalScrollBar()->value(),
                         m_view.verticalScrollBar()->value()};
        viewport->setCursor(Qt::ClosedHandCursor);
        return true;
    }
    case QEvent::MouseMove: {
        const auto& move = static_cast<const QMouseEvent&>(*event);
        if (m_dragging) {
            drag(move);
            return true;
        }
        m_pointer = move.position();
        showCursor();
        return false;
    }
    case QEvent::MouseButtonRelease:
        if (m_dragging && static_cast<const QMouseEvent&>(*event).button() == Qt::LeftButton) {
            drag(static_cast<const QMouseEvent&>(*event));
            m_dragging = false;
            showCursor();
            return true;
        }
        return false;
    // Qt sends this in place of the second press, so no drag begins and the release that follows
    // returns false.
    case QEvent::MouseButtonDblClick:
        if (static_cast<const QMouseEvent&>(*event).button() == Qt::LeftButton) {
            emit doubleClicked();
            return true;
        }
        return false;
    case QEvent::Leave:
        m_pointer.reset();
        showCursor();
        return false;
    default:
        return false;
    }
}
