// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "Shell.h"

#include "FrameWnd.h"
#include "PathText.h"
#include "QtText.h"
#include "UiSeam.h"
#include "WinApp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <filesystem>
#include <system_error>

// Asks the desktop and Qt for folders and names, returning them as wide strings. The chooser gives
// an installed seam the question first, and otherwise runs a dialog over the owner or, without
// one, the main window.
std::optional<std::wstring> AfxChooseFolder(const std::wstring& title, CWnd* owner) {
    if (CUiSeam* seam = AfxGetUiSeam()) {
        return seam->AnswerFolderChooser(title);
    }
    CWnd* parent = owner != nullptr ? owner : AfxGetMainWnd();
    QFileDialog dialog(parent != nullptr ? parent->GetSafeHwnd() : nullptr, ToQString(title));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return FromQString(dialog.selectedFiles().front());
}

void AfxSetDesktopEntry(const std::wstring& id) {
    QGuiApplication::setDesktopFileName(ToQString(id));
}

std::wstring AfxGetPicturesFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Qt may name a pictures folder that does not exist, hence the check on disk.
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir()) {
        return FromQString(pictures);
    }
    return FromQString(QDir::homePath());
}

std::wstring AfxGetModuleFileName() {
    std::error_code error;
    // On Linux this link leads to the running executable. Passing an error code makes a failed
    // read return instead of throw.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        return WideFromPath(self);
    }
    // Qt knows the path only once an application object exists.
    return QCoreApplication::instance() != nullptr
               ? FromQString(QCoreApplication::applicationFilePath())
               : std::wstring();
}
