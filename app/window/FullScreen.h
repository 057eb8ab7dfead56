// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <Qt>
#include <vector>

class ImageView;
class QMainWindow;
class QWidget;

// The picture alone on the screen, the window's bars hidden, and back to the window as it was:
// its state and the bars that were shown.
class FullScreen {
public:
    FullScreen(QMainWindow& window, ImageView& view, QList<QWidget*> bars);

    bool isOn() const { return m_on; }
    void enter();
    void leave();

private:
    QMainWindow& m_window;
    ImageView& m_view;
    QList<QWidget*> m_bars;
    bool m_on = false;
    Qt::WindowStates m_windowedState;
    std::vector<bool> m_barsShown;
};
