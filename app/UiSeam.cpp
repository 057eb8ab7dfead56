// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "UiSeam.h"

#include "FittedText.h"
#include "FolderText.h"
#include "PathString.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <limits>

namespace {

// Runs the program's modal prompts: each one puts its question to the seam held in g_seam and
// builds a Qt dialog only while that pointer is null, except that a seam may hand RunDialog back
// to the real dialog. The pointer is shared by all of them and not owned: nothing here deletes it,
// so a seam has to outlive its installation, and install(nullptr) brings the real dialogs back.
// ProgressWindow looks at it anew in each call, so a seam should not be swapped during a window's
// life.
UiSeam* g_seam = nullptr;

// Keeps Cancel (nullopt) apart from an answered path. A blank answer is not filtered here;
// AskForFolder does that itself.
std::optional<std::filesystem::path> Chosen(const std::optional<QString>& answer) {
    if (!answer) {
        return std::nullopt;
    }
    return PathFromQString(*answer);
}

// However long the names in them, the box's texts keep it on the screen: Qt wraps them at about
// half the screen's width (500 pixels at most, less the icon's room) and grows the box to fit;
// each takes a third of the screen's height at most.
void SetBoxTexts(QMessageBox& box, const QString& text, const QString& informative = {}) {
    // The box may have no screen, and the program no primary one; 800 x 600 then stands in, so
    // that the limits below stay usable.
    const QScreen* screen =
        box.screen() != nullptr ? box.screen() : QGuiApplication::primaryScreen();
    const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    // On a screen 1920 wide this gives min(960, 500) * 3 / 4 = 375 pixels, on one 800 wide 300.
    const int width = std::min(area.width() / 2, 500) * 3 / 4;
    const int lines = area.height() / box.fontMetrics().lineSpacing() / 3;
    box.setText(FittedText(ReadableText(text), box.font(), width, lines));
    box.setInformativeText(FittedText(ReadableText(informative), box.font(), width, lines));
}

} // namespace

void UiSeam::install(UiSeam* seam) {
    g_seam = seam;
}

QString ProgramTitle() {
    return QCoreApplication::translate("Tavrio", "Tavrio");
}

std::optional<std::filesystem::path> AskForFile(QWidget* owner, const FileRequest& request) {
    if (g_seam != nullptr) {
        return Chosen(g_seam->answerFile(request));
    }
    // The desktop's own dialog where Qt's platform integration offers one (through the desktop
    // portal, say); Qt's own elsewhere, as under a bare X server or offscreen.
    QFileDialog dialog(owner);
    if (!request.folder.isEmpty()) {
        dialog.setDirectory(request.folder);
    }
    dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(request.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // An existing file chosen for saving comes back like any other, so a caller that wants the
    // user asked before overwriting has to ask.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(request.filters);
    dialog.setDefaultSuffix(request.suffix);
    // A name typed without a suffix takes the chosen filter's: "Label (*.png)" gives png.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) {
                         // In "Label (*.png *.jpg)" the match is at 6, the rest from 9 is "png
                         // *.jpg)", and its part before the first space is "png". A filter without
                         // "(*." leaves the suffix as it was.
                         const qsizetype at = filter.indexOf(QStringLiteral("(*."));
                         if (at >= 0) {
                             dialog.setDefaultSuffix(
                                 filter.mid(at + 3).section(QLatin1Char(' '), 0, 0).remove(u')'));
                         }
                     });
    dialog.selectFile(request.name);
    // The list is checked too, since front() on an empty one is undefined.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return PathFromQString(dialog.selectedFiles().front());
}

std::optional<std::filesystem::path> AskForFolder(QWidget* owner) {
    std::optional<std::filesystem::path> chosen;
    if (g_seam != nullptr) {
        chosen = Chosen(g_seam->answerFolder());
    } else {
        QFileDialog dialog(owner);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            chosen = PathFromQString(dialog.selectedFiles().front());
        }
    }
    // Checked after both branches, so that a seam's blank answer counts as Cancel just as a
    // dialog's does.
    if (!chosen || TrimmedText(chosen->native()).empty()) {
        return std::nullopt;
    }
    return chosen;
}

void ShowMessage(QWidget* owner, const QString& text, const QString& informative) {
    if (g_seam != nullptr) {
        g_seam->messageShown(text, informative, ProgramTitle(), owner);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, ProgramTitle(), {}, QMessageBox::Ok, owner);
    SetBoxTexts(box, text, informative);
    box.exec();
}

QMessageBox::StandardButton AskToSaveChanges(QWidget* owner, const QString& text) {
    if (g_seam != nullptr) {
        return g_seam->answerSaveChanges(text);
    }
    QMessageBox box(QMessageBox::Question, ProgramTitle(), {},
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, owner);
    SetBoxTexts(box, text);
    box.setDefaultButton(QMessageBox::Save);
    // Escape or closing the box must neither save nor discard anything.
    box.setEscapeButton(QMessageBox::Cancel);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QMessageBox::StandardButton AskQuestion(QWidget* owner, const QString& text) {
    if (g_seam != nullptr) {
        return g_seam->answerQuestion(text);
    }
    QMessageBox box(QMessageBox::Question, ProgramTitle(), {}, QMessageBox::Yes | QMessageBox::No,
                    owner);
    SetBoxTexts(box, text);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    // Folds the result of exec() into the two values that callers are promised.
    return box.exec() == QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::No;
}

bool AskToMoveToTrash(QWidget* owner, const QString& text) {
    if (g_seam != nullptr) {
        return g_seam->answerMoveToTrash(text);
    }
    QMessageBox box(QMessageBox::Question, ProgramTitle(), {}, QMessageBox::Cancel, owner);
    SetBoxTexts(box, text);
    QPushButton* move = box.addButton(QCoreApplication::translate("Tavrio", "Move to Trash"),
                                      QMessageBox::AcceptRole);
    box.setDefaultButton(move);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    // The added button is not a standard one, so the result of exec() does not identify it; the
    // clicked button does.
    return box.clickedButton() == move;
}

bool AskToPrint(QWidget* owner, QPrinter& printer) {
    if (g_seam != nullptr) {
        return g_seam->answerPrint(printer);
    }
    // The dialog writes the user's choices into the caller's printer, which is then ready to print
    // on.
    QPrintDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
}

int RunDialog(QDialog& dialog) {
    if (g_seam != nullptr) {
        // Here nullopt means that the seam declines, not that the user cancelled: the real dialog
        // then runs.
        if (const std::optional<int> answer = g_seam->answerDialog(dialog)) {
            return *answer;
        }
    }
    return dialog.exec();
}

ProgressWindow::ProgressWindow(QWidget* owner, const QString& label, std::int64_t total)
    : m_total(total) {
    // Doubles the divisor until the total fits an int: 5,000,000,000 is still too large at 1 and
    // 2, and becomes 1,250,000,000 at 4.
    while (m_total / m_scale > std::numeric_limits<int>::max()) {
        m_scale *= 2;
    }
    if (g_seam != nullptr) {
        return; // tests answer through the seam; no window
    }
    m_dialog = std::make_unique<QProgressDialog>(label, QProgressDialog::tr("Cancel"), 0,
                                                 static_cast<int>(total / m_scale), owner);
    m_dialog->setWindowTitle(ProgramTitle());
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->setMinimumDuration(500);
    // Otherwise Qt would reset and hide the dialog on reaching the maximum; it stays until
    // close().
    m_dialog->setAutoReset(false);
    m_dialog->setValue(0);
}

ProgressWindow::~ProgressWindow() {
    close();
}

bool ProgressWindow::step(std::int64_t done, const QString& text) {
    if (g_seam != nullptr) {
        return !g_seam->stopProgress(done, m_total, text);
    }
    // Without a display nobody can ask to stop, so the work goes on.
    if (!m_dialog || m_closed) {
        return true;
    }
    m_dialog->setLabelText(text);
    // Divided by the same scale as the maximum, so that done == total fills the bar. Cancel is
    // read afterwards, so a click handled in this call already counts in this step.
    m_dialog->setValue(static_cast<int>(done / m_scale)); // modal: also handles input
    return !m_dialog->wasCanceled();
}

void ProgressWindow::close() {
    // The destructor calls this as well; the flag keeps the seam from being told twice.
    if (m_closed) {
        return;
    }
    m_closed = true;
    if (g_seam != nullptr) {
        g_seam->progressClosed();
    }
    if (m_dialog) {
        m_dialog->close();
        m_dialog.reset();
    }
}
