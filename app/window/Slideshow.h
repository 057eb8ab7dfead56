// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QTimer>
#include <chrono>

class FullScreen;
class MainWindow;
class QAction;
class QShortcut;

// The pictures Next walks, one after another in full screen, each for the interval: Space pauses
// and resumes in place of going on (an edit pauses it too), Escape or the slideshow's own command
// ends it, and the window comes back as it was, its size, place and full screen or not.
class Slideshow : public QObject {
    Q_OBJECT

public:
    // next and leave are the window's Next File and Leave Full Screen, whose keys Space and
    // Escape are the slideshow's while it runs.
    Slideshow(MainWindow& window, FullScreen& fullScreen, QAction& next, QAction& leave);
    ~Slideshow() override;

    bool isOn() const { return m_on; }
    bool isPaused() const { return m_on && m_paused; }
    void start();
    void stop();
    void toggle() { m_on ? stop() : start(); }
    void togglePause();

    // How long each picture is shown; kept in the settings for the next start.
    std::chrono::milliseconds interval() const;
    void setInterval(std::chrono::milliseconds interval);

signals:
    // Started, stopped, paused, resumed, or the interval changed.
    void changed();

private:
    void advance();
    // Space and Escape to the slideshow while it runs, back to the window's commands after.
    void takeKeys(bool take);

    MainWindow& m_window;
    FullScreen& m_fullScreen;
    QAction& m_next;
    QAction& m_leave;
    QShortcut* m_pauseKey;
    QShortcut* m_endKey;
    QTimer m_timer;
    bool m_on = false;
    bool m_paused = false;
    bool m_wasFullScreen = false;
    QByteArray m_geometry; // the window's before
    QList<QKeySequence> m_nextKeys, m_leaveKeys;
};
