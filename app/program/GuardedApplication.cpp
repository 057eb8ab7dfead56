// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "GuardedApplication.h"

#include "DialogPrompts.h"
#include "MainWindow.h"

#include <exception>
#include <new>

namespace {

bool g_reporting = false;

// Told through the prompts of the program's window, where there is one; in real boxes before.
void ReportFailure(const QString& what) {
    // A fault that repeats while its box is up (in every paint, say) is told once.
    if (g_reporting) {
        return;
    }
    g_reporting = true;
    DialogPrompts boxes;
    Prompts* prompts = &boxes;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<MainWindow*>(widget)) {
            prompts = &window->prompts();
        }
    }
    prompts->showMessage(
        QApplication::activeWindow(),
        QApplication::translate("GuardedApplication", "The last action could not be completed:\n%1")
            .arg(what),
        {});
    g_reporting = false;
}

} // namespace

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    RunGuarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

bool RunGuarded(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::bad_alloc&) {
        ReportFailure(QApplication::translate("GuardedApplication", "there is not enough memory."));
    } catch (const std::exception& error) {
        ReportFailure(QString::fromUtf8(error.what()));
    } catch (...) {
        ReportFailure(QApplication::translate("GuardedApplication", "an unknown error occurred."));
    }
    return false;
}
