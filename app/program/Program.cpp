// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "Program.h"

#include "FolderPath.h"
#include "GuardedApplication.h"
#include "MainWindow.h"
#include "Translations.h"

#include <QFileInfo>
#include <QSettings>
#include <csignal>

namespace {

// At the first start without the settings file, every key of the one of the program's earlier
// versions is copied into it at once; that file stays as it is.
void TakeOverEarlierSettings() {
    QSettings settings;
    if (QFileInfo::exists(settings.fileName())) {
        return;
    }
    const QSettings earlier(QSettings::IniFormat, QSettings::UserScope,
                            QStringLiteral("Local AppWizard-Generated Applications"),
                            QStringLiteral("Tavrio"));
    for (const QString& key : earlier.allKeys()) {
        settings.setValue(key, earlier.value(key));
    }
}

} // namespace

void UseProgramSettings() {
    // $XDG_CONFIG_HOME/tavrio/tavrio.conf (~/.config when XDG_CONFIG_HOME is not set), where
    // Linux programs keep theirs.
    QCoreApplication::setOrganizationName(QStringLiteral("tavrio"));
    QCoreApplication::setApplicationName(QStringLiteral("tavrio"));
    TakeOverEarlierSettings();
}

std::unique_ptr<MainWindow> StartProgram(const std::vector<std::string>& arguments,
                                         Prompts& prompts) {
    UseProgramSettings();
    auto window = std::make_unique<MainWindow>(prompts);
    window->show();
    bool optionsEnded = false; // after "--" a name may start with '-'
    std::vector<std::filesystem::path> files;
    for (const std::string& argument : arguments) {
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!argument.empty() && (optionsEnded || argument[0] != '-')) {
            files.push_back(AbsolutePath(argument));
        }
    }
    // The first opens; several are the list that Next and Previous walk, in the order given.
    if (files.size() > 1) {
        window->setBrowseList(files);
    }
    if (!files.empty()) {
        RunGuarded([&] { window->open(files.front(), MainWindow::Opening::Named); });
    }
    return window;
}

int RunProgram(int argc, char** argv, Prompts& prompts,
               const std::function<void(MainWindow&)>& started) {
    // A file-size limit makes a save fail like a full disk, with a message, not a kill that loses
    // the edits.
    std::signal(SIGXFSZ, SIG_IGN);
    GuardedApplication application(argc, argv);
    UseTranslations();
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Tavrio"));
    const std::unique_ptr<MainWindow> window =
        StartProgram(std::vector<std::string>(argv + 1, argv + argc), prompts);
    if (started) {
        started(*window);
    }
    return QApplication::exec();
}
