// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <optional>

class ImageView;
class QTimer;
class QMouseEvent;

// The pointer over the view: the picture dragged with the left button on an axis on which it is
// larger than the view, the view following the pointer's motion in device pixels; an open hand
// over a picture that can be dragged, a closed one while it is; in full screen, hidden while it
// rests. A double-click with the left button is told.
class ViewPanning : public QObject {
    Q_OBJECT

public:
    explicit ViewPanning(ImageView& view);

    // The pointer's shape for where it is, after the picture moved or changed size under it.
    void showCursor();
    // Hidden after two seconds at rest, shown again as it moves; on for full screen.
    void hidePointerAtRest(bool on);
    bool isDragging() const { return m_dragging; }

signals:
    void doubleClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the picture at that point of the viewport (in its logical pixels) can be dragged.
    bool canDragAt(QPointF at) const;
    void drag(const QMouseEvent& event);
    void pointerMoved();

    ImageView& m_view;
    bool m_dragging = false;
    bool m_hidden = false;            // at rest
    QTimer* m_restTimer;              // running while the pointer is hidden at rest
    QPointF m_from;                   // where the drag started, in the viewport's logical pixels
    QPoint m_startScroll;             // in device pixels
    std::optional<QPointF> m_pointer; // where it was last seen over the viewport
};
