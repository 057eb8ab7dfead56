// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "StatusBar.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace {

// As wide as the widest of its texts whatever it shows, so that it does not jiggle, and with no
// minimum width of its own, so that it never holds the window wide: short of room, it is hidden.
class PaneLabel : public QLabel {
public:
    PaneLabel(const QStringList& texts, QWidget* parent) : QLabel(parent) {
        setAlignment(Qt::AlignCenter);
        setFrameShape(QFrame::StyledPanel);
        for (const QString& text : texts) {
            m_width = std::max(m_width, fontMetrics().horizontalAdvance(text) + 8);
        }
    }
    QSize sizeHint() const override {
        const QSize text = QLabel::sizeHint();
        return {std::max(m_width, text.width()), text.height()};
    }
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

private:
    int m_width = 0;
};

// The width text takes on one line, as a label lays it out.
int LineWidth(const QString& text, const QFontMetrics& metrics) {
    return metrics.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::AlignLeft, text).width();
}

// The widest stretch of text between two places where a line may break (spaces, and in Chinese
// between any two characters), as the label breaks it.
int WidestUnbroken(const QString& text, const QFontMetrics& metrics) {
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    int widest = 0;
    qsizetype from = 0;
    for (qsizetype at = breaks.toNextBoundary(); at > 0; at = breaks.toNextBoundary()) {
        widest = std::max(widest, LineWidth(text.mid(from, at - from).trimmed(), metrics));
        from = at;
    }
    return widest;
}

// The spacing of the row of layout that holds item, or -1 when none does.
int SpacingAround(QLayout* layout, const QWidget* item) {
    if (layout->indexOf(item) >= 0) {
        return std::max(layout->spacing(), 0);
    }
    for (int i = 0; i < layout->count(); ++i) {
        if (QLayout* inner = layout->itemAt(i)->layout()) {
            if (const int spacing = SpacingAround(inner, item); spacing >= 0) {
                return spacing;
            }
        }
    }
    return -1;
}

} // namespace

StatusBar::StatusBar(const QStringList& messages, QWidget* parent)
    : QStatusBar(parent), m_message(new QLabel(this)) {
    setObjectName(QStringLiteral("statusbar"));
    m_message->setObjectName(QStringLiteral("message"));
    m_message->setWordWrap(true);
    // The room the panes leave, whatever the text; the bar's minimum keeps enough of it.
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    m_message->setSizePolicy(policy);
    for (const QString& message : messages) {
        m_widestUnbroken =
            std::max(m_widestUnbroken, WidestUnbroken(message, m_message->fontMetrics()));
    }
    addWidget(m_message, 1);
}

void StatusBar::setMessage(const QString& text) {
    showText(text, false);
}

void StatusBar::setPathMessage(const QString& path) {
    showText(path, true);
}

// The text goes in first, so that the layouts the panes cause ask its height, not the last one's.
void StatusBar::showText(const QString& text, bool path) {
    m_text = text;
    m_path = path;
    m_message->setWordWrap(!path);
    m_message->setText(text);
    fit();
}

QLabel* StatusBar::addPane(const QString& name, const QStringList& texts, int rank) {
    auto* pane = new PaneLabel(texts, this);
    pane->setObjectName(name);
    addPane(pane, rank);
    return pane;
}

void StatusBar::addPane(QWidget* pane, int rank) {
    addPermanentWidget(pane);
    const auto after = std::find_if(m_panes.begin(), m_panes.end(),
                                    [rank](const Pane& other) { return other.rank > rank; });
    m_panes.insert(after, {pane, rank, true});
    fit();
}

void StatusBar::setWanted(QWidget* pane, bool wanted) {
    for (Pane& each : m_panes) {
        if (each.widget == pane) {
            each.wanted = wanted;
        }
    }
    fit();
}

// What the bar takes itself (its margins, the size grip) and the message's widest unbroken
// part, but not the spacing beside the panes: the minimum stays the same whichever of them are
// shown, so that showing one never widens the window.
QSize StatusBar::minimumSizeHint() const {
    QSize size = QStatusBar::minimumSizeHint();
    const auto shown = std::count_if(m_panes.begin(), m_panes.end(), [this](const Pane& pane) {
        return pane.widget->isVisibleTo(this);
    });
    size.rwidth() += m_widestUnbroken - static_cast<int>(shown) * spacing();
    return size;
}

void StatusBar::resizeEvent(QResizeEvent* event) {
    QStatusBar::resizeEvent(event);
    fit();
}

// After the bar's own, which shows the size grip.
void StatusBar::showEvent(QShowEvent* event) {
    QStatusBar::showEvent(event);
    fit();
}

// The panes are shown again from the last to give way on, each while it and the message on one
// line are whole; once one is not, it and those that give way before it stay hidden. A pane that
// holds the keyboard's focus (the zoom box being typed into) is not hidden on the way, which would
// take the focus from it.
void StatusBar::fit() {
    if (m_fitting) {
        return;
    }
    m_fitting = true;
    const QWidget* focused = QApplication::focusWidget();
    for (const Pane& pane : m_panes) {
        if (focused == nullptr || (pane.widget != focused && !pane.widget->isAncestorOf(focused))) {
            pane.widget->hide();
        }
    }
    bool room = isVisible();
    for (auto pane = m_panes.rbegin(); pane != m_panes.rend(); ++pane) {
        if (!room || !pane->wanted) {
            pane->widget->hide();
            continue;
        }
        pane->widget->show();
        layout()->activate();
        room = isWhole();
        if (!room) {
            pane->widget->hide();
        }
    }
    layout()->activate();
    if (m_path && isVisible()) {
        m_message->setText(m_message->fontMetrics().elidedText(m_text, Qt::ElideMiddle,
                                                               m_message->contentsRect().width()));
    }
    m_fitting = false;
}

bool StatusBar::isWhole() const {
    if (m_message->contentsRect().width() < LineWidth(m_text, m_message->fontMetrics())) {
        return false;
    }
    return std::all_of(m_panes.begin(), m_panes.end(), [this](const Pane& pane) {
        return !pane.widget->isVisibleTo(this) ||
               pane.widget->width() >= pane.widget->sizeHint().width();
    });
}

// Between the message and the panes, as the bar lays them out.
int StatusBar::spacing() const {
    return std::max(SpacingAround(layout(), m_message), 0);
}
