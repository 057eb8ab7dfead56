// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The program's own entry and exit, as a process: it starts, opens the File menu, quits through
// File, Exit, and must end with status 0. (Windows that have been shown, menus among them, must
// be destroyed while Qt still runs.)
#include "FrameWnd.h"
#include "TavrioApp.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace {

class QuittingApp : public CTavrioApp {
public:
    bool InitInstance() override {
        const bool started = CTavrioApp::InitInstance();
        QTimer::singleShot(50, [this] {
            QMenu* file = m_pMainWnd->GetMainWindow()->menuBar()->actions().front()->menu();
            file->popup(QPoint(10, 10));
            QTimer::singleShot(50, [file] {
                for (QAction* item : file->actions()) {
                    if (item->data().toUInt() == ID_APP_EXIT) {
                        item->trigger();
                    }
                }
            });
        });
        return started;
    }
};

QuittingApp theApp;

} // namespace

int main(int argc, char** argv) {
    return AfxWinMain(argc, argv);
}
