// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "KeyLockState.h"

#include <QObject>
#include <QString>
#include <map>
#include <utility>

class QLabel;
class StatusBar;

// The status bar's panes of the keyboard's lock lights, CAP, NUM and SCRL, each showing its text
// while its light is on. No event tells of the lights: they are read four times a second.
class KeyLockPanes : public QObject {
    Q_OBJECT

public:
    // The panes join bar at its right, at the ranks lowestRank (Scroll Lock) to lowestRank + 2
    // (Caps Lock).
    KeyLockPanes(StatusBar& bar, int lowestRank);

    // Where the lights are read from; read again at once.
    void setReader(KeyLockReader reader);

private:
    void show();

    std::map<QLabel*, std::pair<QString, bool KeyLockState::*>> m_panes;
    KeyLockReader m_read = ReadKeyLockState;
};
