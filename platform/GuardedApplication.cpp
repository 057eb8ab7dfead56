// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "GuardedApplication.h"

#include "FrameWnd.h"
#include "PathText.h"
#include "WinApp.h"

#include <QMessageBox>
#include <exception>
#include <new>
#include <string>

namespace {

// Keeps an exception in an event handler from leaving the Qt event loop. Each event is delivered
// inside AfxRunGuarded, which turns whatever is thrown into a message box and returns false; other
// work can be run through it in the same way.
bool g_reporting = false;

void ReportFailure(const std::wstring& what) {
    // A fault that repeats while its box is up (in every paint, say) is told once.
    if (g_reporting) {
        return;
    }
    g_reporting = true;
    const std::wstring text = L"The last action could not be completed:\n" + what;
    if (CFrameWnd* frame = AfxGetMainWnd()) {
        frame->MessageBox(text);
    } else {
        QMessageBox::critical(nullptr, QString::fromStdWString(AfxGetAppTitle()),
                              QString::fromStdWString(ReadableText(text)));
    }
    g_reporting = false;
}

} // namespace

CGuardedApplication::CGuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool CGuardedApplication::notify(QObject* receiver, QEvent* event) {
    // Stays false when the handler throws, so Qt is told that the event was not handled.
    bool handled = false;
    AfxRunGuarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

bool AfxRunGuarded(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::bad_alloc&) {
        ReportFailure(L"there is not enough memory.");
    } catch (const std::exception& error) {
        ReportFailure(WideFromBytes(error.what()));
    } catch (...) {
        ReportFailure(L"an unknown error occurred.");
    }
    return false;
}
