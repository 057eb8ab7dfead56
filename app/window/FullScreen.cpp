// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "FullScreen.h"

#include "ImageView.h"

#include <QMainWindow>

// Hides the given bars and makes the window full screen, then undoes both: enter() notes the
// window's state and, bar by bar, whether each was shown; leave() puts them back by the same
// index.
FullScreen::FullScreen(QMainWindow& window, ImageView& view, QList<QWidget*> bars)
    : m_window(window), m_view(view), m_bars(std::move(bars)) {}

void FullScreen::enter() {
    if (m_on) {
        return;
    }
    // Set before the bars are hidden, since hiding one can signal code that reads isOn().
    m_on = true;
    m_windowedState = m_window.windowState();
    m_barsShown.clear();
    for (QWidget* bar : m_bars) {
        m_barsShown.push_back(bar->isVisibleTo(&m_window));
        bar->hide();
    }
    m_view.setFullScreen(true);
    m_window.setWindowState(m_windowedState | Qt::WindowFullScreen);
}

void FullScreen::leave() {
    if (!m_on) {
        return;
    }
    m_on = false;
    m_window.setWindowState(m_windowedState);
    m_view.setFullScreen(false);
    for (qsizetype i = 0; i < m_bars.size(); ++i) {
        m_bars[i]->setVisible(m_barsShown[static_cast<std::size_t>(i)]);
    }
}
