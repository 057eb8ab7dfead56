// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "KeyLockPanes.h"

#include "StatusBar.h"

#include <QLabel>
#include <QTimer>
#include <tuple>

// Adds a status bar pane for each lock, then polls the reader on a timer and puts each pane's text
// in or empties it; m_panes ties a pane to its text and to the KeyLockState member that lights it.
KeyLockPanes::KeyLockPanes(StatusBar& bar, int lowestRank) : QObject(&bar) {
    const std::tuple<const char*, bool KeyLockState::*, int> locks[] = {
        {QT_TR_NOOP("CAP"), &KeyLockState::capsLock, lowestRank + 2},
        {QT_TR_NOOP("NUM"), &KeyLockState::numLock, lowestRank + 1},
        {QT_TR_NOOP("SCRL"), &KeyLockState::scrollLock, lowestRank}};
    for (const auto& [label, light, rank] : locks) {
        const QString text = tr(label);
        m_panes[bar.addPane(QString::fromLatin1(label).toLower(), {text}, rank)] = {text, light};
    }
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &KeyLockPanes::show);
    timer->start(250);
    show();
}

void KeyLockPanes::setReader(KeyLockReader reader) {
    m_read = std::move(reader);
    show();
}

void KeyLockPanes::show() {
    const std::optional<KeyLockState> state = m_read();
    for (const auto& [pane, lock] : m_panes) {
        // A reader that gives no state empties the panes, as if the lights were off.
        const QString text = state && (*state).*lock.second ? lock.first : QString();
        // Most polls find nothing new; the label is then left alone.
        if (pane->text() != text) {
            pane->setText(text);
        }
    }
}
