// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The program's own entry with the command line it was given: it starts, opens the file named
// there, prints the window's title and the program's folder as UTF-8 lines, and quits through
// File, Exit. With TAVRIO_CHECK_SAVE_AS set it first saves the picture there through File, Save
// bitmap and prints the messages shown.
#include "DialogPrompts.h"
#include "FolderPath.h"
#include "MainWindow.h"
#include "Program.h"

#include <QAction>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

namespace {

// Prints every message box; answers a file dialog with TAVRIO_CHECK_SAVE_AS, where it is set.
class PrintingPrompts : public DialogPrompts {
public:
    // Every file dialog, the Open one too, comes through here.
    std::optional<ChosenFile> chooseFileOfType(QWidget* owner,
                                               const FileRequest& request) override {
        if (const char* saveAs = std::getenv("TAVRIO_CHECK_SAVE_AS")) {
            return ChosenFile{saveAs, request.filter};
        }
        return DialogPrompts::chooseFileOfType(owner, request);
    }
    void showMessage(QWidget*, const QString& text, const QString&) override {
        std::printf("message: %s\n", text.toUtf8().constData());
    }
};

} // namespace

int main(int argc, char** argv) {
    PrintingPrompts prompts;
    return RunProgram(argc, argv, prompts, [](MainWindow& window) {
        QTimer::singleShot(0, [&window] {
            std::string folder;
            ExtractFolder(std::filesystem::read_symlink("/proc/self/exe").native(), folder);
            window.winId(); // the title as the desktop gets it
            std::printf("%s\n%s\n", window.windowHandle()->title().toUtf8().constData(),
                        folder.c_str());
            if (std::getenv("TAVRIO_CHECK_SAVE_AS") != nullptr) {
                window.action(Command::SaveBitmap)->trigger();
            }
            std::fflush(stdout);
            window.action(Command::Exit)->trigger();
        });
    });
}
