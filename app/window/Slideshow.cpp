// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "Slideshow.h"

#include "FullScreen.h"
#include "MainWindow.h"

#include <QAction>
#include <QSettings>
#include <QShortcut>

namespace {

const QString kIntervalKey = QStringLiteral("Slideshow/IntervalMilliseconds");
constexpr std::chrono::milliseconds kDefaultInterval{5000};

QList<QKeySequence> Without(QList<QKeySequence> keys, const QKeySequence& key) {
    keys.removeAll(key);
    return keys;
}

} // namespace

Slideshow::Slideshow(MainWindow& window, FullScreen& fullScreen, QAction& next, QAction& leave)
    : QObject(&window), m_window(window), m_fullScreen(fullScreen), m_next(next), m_leave(leave),
      m_pauseKey(new QShortcut(&window)), m_endKey(new QShortcut(&window)) {
    // The next picture's open may ask about an edited one: no other comes while it asks.
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &Slideshow::advance);
    connect(m_pauseKey, &QShortcut::activated, this, &Slideshow::togglePause);
    connect(m_endKey, &QShortcut::activated, this, &Slideshow::stop);
    // Each picture gets its whole time, however it came (Next by hand, say).
    connect(&m_window.document(), &ImageDocument::imageReplaced, this, [this] {
        // Starting a timer that runs begins its time anew, so the rest of the former picture's
        // time is dropped.
        if (m_on && !m_paused) {
            m_timer.start(interval());
        }
    });
    // An edit is work on the picture: the slideshow waits for Space.
    connect(&m_window.document(), &ImageDocument::imageEdited, this, [this] {
        // The test for the pause matters: togglePause on a paused slideshow would resume it.
        if (m_on && !m_paused) {
            togglePause();
        }
    });
}

Slideshow::~Slideshow() = default;

std::chrono::milliseconds Slideshow::interval() const {
    const qint64 stored =
        QSettings().value(kIntervalKey, qint64{kDefaultInterval.count()}).toLongLong();
    // A stored zero, a negative number or a text that is no number (read as 0) gives the default
    // of 5000 ms.
    return stored > 0 ? std::chrono::milliseconds(stored) : kDefaultInterval;
}

void Slideshow::setInterval(std::chrono::milliseconds interval) {
    QSettings().setValue(kIntervalKey, qint64{interval.count()});
    // A running countdown starts over with the new time. While paused, the timer is left alone and
    // resuming reads the new value.
    if (m_timer.isActive()) {
        m_timer.start(interval);
    }
    emit changed();
}

// Calls must alternate between true and false: a second true in a row would store the lists
// already stripped, and the keys would be lost. The m_on tests in start and stop see to that.
void Slideshow::takeKeys(bool take) {
    const QKeySequence space(Qt::Key_Space), escape(Qt::Key_Escape);
    if (take) {
        m_nextKeys = m_next.shortcuts();
        m_leaveKeys = m_leave.shortcuts();
        // Taken from the actions before the shortcuts get them below: Qt treats a key held by two
        // shortcuts as ambiguous and triggers neither as usual.
        m_next.setShortcuts(Without(m_nextKeys, space));
        m_leave.setShortcuts(Without(m_leaveKeys, escape));
    } else {
        m_next.setShortcuts(m_nextKeys);
        m_leave.setShortcuts(m_leaveKeys);
    }
    // An empty sequence leaves the shortcut without a key until the next start.
    m_pauseKey->setKey(take ? space : QKeySequence());
    m_endKey->setKey(take ? escape : QKeySequence());
}

// An edited picture whose save question was cancelled stays, and the slideshow waits.
void Slideshow::advance() {
    m_window.openNeighbour(true);
    // A new picture has already restarted the timer through imageReplaced, so an idle timer means
    // that none came. The state is tested again because it may have changed during the open.
    // Without an edit to wait for, the next try comes after another interval.
    if (m_on && !m_paused && !m_timer.isActive()) {
        if (m_window.document().isModified()) {
            togglePause();
        } else {
            m_timer.start(interval());
        }
    }
}

void Slideshow::start() {
    if (m_on || !m_window.document().hasImage()) {
        return;
    }
    m_on = true;
    m_paused = false;
    m_wasFullScreen = m_fullScreen.isOn();
    if (!m_wasFullScreen) {
        // Saved before entering full screen, which changes the geometry.
        m_geometry = m_window.saveGeometry();
        m_fullScreen.enter();
    }
    takeKeys(true);
    m_timer.start(interval());
    emit changed();
}

void Slideshow::stop() {
    if (!m_on) {
        return;
    }
    m_on = false;
    m_timer.stop();
    takeKeys(false);
    if (!m_wasFullScreen) {
        // Full screen is left first, so that the restored geometry applies to the normal window.
        m_fullScreen.leave();
        m_window.restoreGeometry(m_geometry);
    }
    emit changed();
}

void Slideshow::togglePause() {
    if (!m_on) {
        return;
    }
    m_paused = !m_paused;
    if (m_paused) {
        m_timer.stop();
    } else {
        // Resuming gives the picture its whole interval again, not what was left at the pause.
        m_timer.start(interval());
    }
    emit changed();
}
