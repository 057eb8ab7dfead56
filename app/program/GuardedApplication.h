// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <functional>

// The program's Qt application. An exception that escapes a command or an event handler would
// end the program with the user's work; here it stops at the event's dispatch instead: the user
// is told what failed and the program goes on.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Runs work; an exception from it is shown in a message box and goes no further. False when one
// was.
bool RunGuarded(const std::function<void()>& work);
