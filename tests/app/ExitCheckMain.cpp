// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The program's own entry and exit, as a process: it starts, opens the File menu, quits through
// File, Exit, and must end with status 0. (Windows that have been shown, menus among them, must
// be destroyed while Qt still runs.)
#include "DialogPrompts.h"
#include "MainWindow.h"
#include "Program.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

int main(int argc, char** argv) {
    DialogPrompts prompts;
    return RunProgram(argc, argv, prompts, [](MainWindow& window) {
        QTimer::singleShot(50, [&window] {
            QMenu* file = window.menuBar()->actions().front()->menu();
            file->popup(QPoint(10, 10));
            QTimer::singleShot(50, [&window, file] {
                if (file->actions().contains(window.action(Command::Exit))) {
                    window.action(Command::Exit)->trigger();
                }
            });
        });
    });
}
