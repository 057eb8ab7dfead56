// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The program's own entry with the command line it was given: it starts, opens the file named
// there, prints the window's title and the program's folder as UTF-8 lines, and quits through
// File, Exit. With TAVRIO_CHECK_SAVE_AS set it first saves the picture there through File, Save
// bitmap and prints the messages shown.
#include "FolderText.h"
#include "MainWindow.h"
#include "PathString.h"
#include "Program.h"
#include "UiSeam.h"

#include <QAction>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

namespace {

// Answers the save dialog with the given name and prints every message box.
class PrintingSeam : public UiSeam {
public:
    explicit PrintingSeam(QString saveAs) : m_saveAs(std::move(saveAs)) {}
    std::optional<QString> answerFile(const FileRequest&) override { return m_saveAs; }
    std::optional<QString> answerFolder() override { return std::nullopt; }
    void messageShown(const QString& text, const QString&, const QString&,
                      const QWidget*) override {
        std::printf("message: %s\n", text.toUtf8().constData());
    }

private:
    QString m_saveAs;
};

} // namespace

int main(int argc, char** argv) {
    return RunProgram(argc, argv, [](MainWindow& window) {
        QTimer::singleShot(0, [&window] {
            std::string folder;
            ExtractFolder(std::filesystem::read_symlink("/proc/self/exe").native(), folder);
            window.winId(); // the title as the desktop gets it
            std::printf("%s\n%s\n", window.windowHandle()->title().toUtf8().constData(),
                        folder.c_str());
            if (const char* saveAs = std::getenv("TAVRIO_CHECK_SAVE_AS")) {
                PrintingSeam seam(QStringFromPath(saveAs));
                UiSeam::install(&seam);
                window.action(Command::SaveBitmap)->trigger();
                UiSeam::install(nullptr);
            }
            std::fflush(stdout);
            window.action(Command::Exit)->trigger();
        });
    });
}
