// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "DialogPrompts.h"

#include "FittedText.h"
#include "PathString.h"
#include "ProgramTitle.h"
#include "ProgressWindow.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>

namespace {

// However long the names in them, the box's texts keep it on the screen: Qt wraps them at about
// half the screen's width (500 pixels at most, less the icon's room) and grows the box to fit;
// each takes a third of the screen's height at most.
void SetBoxTexts(QMessageBox& box, const QString& text, const QString& informative = {}) {
    const QScreen* screen =
        box.screen() != nullptr ? box.screen() : QGuiApplication::primaryScreen();
    // With no screen at all, an area of 800 by 600 keeps the sums below meaningful.
    const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    // The quarter taken off is the icon's room: a screen 1920 wide gives min(960, 500) * 3 / 4 =
    // 375 pixels, one 800 wide gives 300.
    const int width = std::min(area.width() / 2, 500) * 3 / 4;
    // An area 1040 high with lines of 20 pixels holds 52 lines, so each text gets 17. FittedText
    // raises a result below 3 to 3.
    const int lines = area.height() / box.fontMetrics().lineSpacing() / 3;
    box.setText(FittedText(ReadableText(text), box.font(), width, lines));
    box.setInformativeText(FittedText(ReadableText(informative), box.font(), width, lines));
}

} // namespace

std::optional<std::filesystem::path> DialogPrompts::chooseFile(QWidget* owner,
                                                               const FileRequest& request) {
    // The call is virtual, so an override of chooseFileOfType answers this method too. The base
    // class delegates the other way, from chooseFileOfType to chooseFile; falling back on its
    // version from here would make the two call each other without end.
    std::optional<ChosenFile> chosen = chooseFileOfType(owner, request);
    return chosen ? std::optional(std::move(chosen->path)) : std::nullopt;
}

std::optional<ChosenFile> DialogPrompts::chooseFileOfType(QWidget* owner,
                                                          const FileRequest& request) {
    // The desktop's own dialog where Qt's platform integration offers one (through the desktop
    // portal, say); Qt's own elsewhere, as under a bare X server or offscreen.
    QFileDialog dialog(owner);
    if (!request.folder.isEmpty()) {
        dialog.setDirectory(request.folder);
    }
    dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(request.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The dialog returns the name of an existing file without a question, so asking before
    // replacing it is left to the caller.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(request.filters);
    dialog.setDefaultSuffix(request.suffix);
    // A name typed without a suffix takes the chosen filter's: "Label (*.png)" gives png.
    const auto takeSuffix = [&dialog](const QString& filter) {
        // For "Label (*.png *.jpg)" the text after "(*." is "png *.jpg)", and its part before the
        // first space is png. With a single pattern that part is "png)", hence the removal of the
        // parenthesis. A filter without "(*.", such as "All (*)", leaves the suffix as it was.
        const qsizetype at = filter.indexOf(QStringLiteral("(*."));
        if (at >= 0) {
            dialog.setDefaultSuffix(
                filter.mid(at + 3).section(QLatin1Char(' '), 0, 0).remove(u')'));
        }
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, takeSuffix);
    // Filter 0 is the one shown at first anyway, and with it request.suffix stays in force; an
    // index outside the list is ignored. The suffix is taken by hand because filterSelected
    // reports the user's choices, not one made in code.
    if (request.filter > 0 && request.filter < request.filters.size()) {
        dialog.selectNameFilter(request.filters[request.filter]);
        takeSuffix(request.filters[request.filter]);
    }
    dialog.selectFile(request.name);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    // indexOf gives -1 for a filter that is not among the request's, for instance when the request
    // has none; the index returned is then 0.
    const qsizetype filter = request.filters.indexOf(dialog.selectedNameFilter());
    return ChosenFile{PathFromQString(dialog.selectedFiles().front()),
                      static_cast<int>(std::max<qsizetype>(filter, 0))};
}

std::optional<std::filesystem::path> DialogPrompts::chooseFolder(QWidget* owner) {
    QFileDialog dialog(owner);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return PathFromQString(dialog.selectedFiles().front());
}

// An empty informative text stays empty through SetBoxTexts, and the box then shows the main text
// alone.
void DialogPrompts::showMessage(QWidget* owner, const QString& text, const QString& informative) {
    QMessageBox box(QMessageBox::NoIcon, ProgramTitle(), {}, QMessageBox::Ok, owner);
    SetBoxTexts(box, text, informative);
    box.exec();
}

QMessageBox::StandardButton DialogPrompts::askToSaveChanges(QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::Question, ProgramTitle(), {},
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, owner);
    SetBoxTexts(box, text);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    // The box has standard buttons only, so exec returns the one pressed; Escape or closing the
    // box counts as Cancel.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QMessageBox::StandardButton DialogPrompts::askQuestion(QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::Question, ProgramTitle(), {}, QMessageBox::Yes | QMessageBox::No,
                    owner);
    SetBoxTexts(box, text);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    // Whatever exec returns other than Yes is taken as No, so the caller has just two answers to
    // handle.
    return box.exec() == QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::No;
}

bool DialogPrompts::askToMoveToTrash(QWidget* owner, const QString& text) {
    return askToGoAhead(owner, text, QCoreApplication::translate("Tavrio", "Move to Trash"));
}

bool DialogPrompts::askToGoAhead(QWidget* owner, const QString& text, const QString& action) {
    QMessageBox box(QMessageBox::Question, ProgramTitle(), {}, QMessageBox::Cancel, owner);
    SetBoxTexts(box, text);
    QPushButton* ahead = box.addButton(action, QMessageBox::AcceptRole);
    box.setDefaultButton(ahead);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    // The added button has no StandardButton value of its own, so the answer is found by comparing
    // the clicked button with it, not from exec's result. This must happen while box still exists,
    // as it owns the button.
    return box.clickedButton() == ahead;
}

bool DialogPrompts::askToPrint(QWidget* owner, QPrinter& printer) {
    // The dialog works on the caller's printer directly, so the settings the user accepts are
    // there when this returns.
    QPrintDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
}

int DialogPrompts::runDialog(QDialog& dialog) {
    return dialog.exec();
}

std::unique_ptr<Progress> DialogPrompts::showProgress(QWidget* owner, const QString& label,
                                                      std::int64_t total) {
    // The caller owns the display: destroying the returned object closes it, if close was not
    // called before.
    return std::make_unique<ProgressWindow>(owner, label, total);
}
