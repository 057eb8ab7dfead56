// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "SplitCommand.h"

#include "FolderPath.h"
#include "ImageDocument.h"
#include "PathString.h"
#include "Prompts.h"
#include "SplitDialog.h"

#include <QSettings>

namespace fs = std::filesystem;

namespace {

const QString kSplitFolderKey = QStringLiteral("Split/Folder");

} // namespace

SplitCommand::SplitCommand(const ImageDocument& document, Prompts& prompts, QWidget* owner)
    : m_document(document), m_prompts(prompts), m_owner(owner) {}

QString SplitCommand::run() const {
    if (!m_document.hasImage()) {
        return {};
    }
    const BmpImage& image = m_document.image();
    const std::int32_t largest = LargestSide(image.width(), image.height());
    // Tested before the dialog is made, so that it never gets a range without a valid side.
    if (largest < kSmallestSide) {
        return tr("The picture is %1 x %2 pixels: only a picture at least 2 pixels wide and high "
                  "can be split.")
            .arg(image.width())
            .arg(image.height());
    }
    const fs::path chosen = PathFromQString(QSettings().value(kSplitFolderKey).toString());
    SplitDialog dialog(largest, IsFolder(chosen) ? chosen : FolderOfFile(m_document.imagePath()),
                       m_prompts, m_owner);
    if (m_prompts.runDialog(dialog) != QDialog::Accepted) {
        return {};
    }
    // Stored only when the user picked it: the picture's own folder, offered by default, would
    // otherwise become the start for every later picture.
    if (dialog.isFolderChosen()) {
        QSettings().setValue(kSplitFolderKey, QStringFromPath(dialog.folder()));
    }
    const std::int32_t side = dialog.side();
    // A side of 4 makes 4 x 4 = 16 steps. The side is widened before multiplying, so the product
    // is computed in 64 bits.
    const std::unique_ptr<Progress> progress =
        m_prompts.showProgress(m_owner, tr("Writing the tiles"), std::int64_t{side} * side);
    const SplitResult result =
        m_document.split(side, dialog.folder(), [&progress](const SplitResult& done) {
            // The count of all tiles picks the plural form: at most 1000 x 1000 of them.
            QString text = tr("%1 of %n tiles written", nullptr, static_cast<int>(done.total))
                               .arg(done.written);
            if (done.failed > 0) {
                text += tr(", %1 failed").arg(done.failed);
            }
            // Failed tiles count as steps too, so the progress reaches its end: 13 written and 3
            // failed make 16. The result of step goes back to split.
            return progress->step(done.written + done.failed, text);
        });
    // Closed before returning, so that the caller's message does not appear beside the progress
    // display.
    progress->close();
    // A stopped split tells nothing, even when some tiles had failed by then.
    if (result.stopped || result.failed == 0) {
        return {};
    }
    // The total picks the plural form and fills %n; the failures fill %1 and the folder %2.
    return tr("%1 of %n tiles could not be written to %2.", nullptr, static_cast<int>(result.total))
        .arg(result.failed)
        .arg(QStringFromPath(dialog.folder()));
}
