// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "SaveCommand.h"

#include "FileIdentity.h"
#include "FolderPath.h"
#include "ImageDocument.h"
#include "PathString.h"
#include "PictureFormat.h"
#include "Prompts.h"

namespace fs = std::filesystem;

SaveCommand::SaveCommand(ImageDocument& document, Prompts& prompts, QWidget* owner)
    : m_document(document), m_prompts(prompts), m_owner(owner) {}

FileRequest SaveCommand::bitmapRequest(bool open, const fs::path& folder) {
    FileRequest request{.open = open,
                        .folder = QStringFromPath(folder),
                        .name = QStringLiteral(".bmp"),
                        .suffix = QStringLiteral("bmp"),
                        .filters = {tr("Bitmap Files") + QStringLiteral(" (*.bmp *.BMP)")}};
    if (!open) {
        request.filters.append(tr("PNG image") + QStringLiteral(" (*.png)"));
    }
    return request;
}

bool SaveCommand::run(QString& told) const {
    if (!m_document.hasImage()) {
        return false;
    }
    const fs::path& file = m_document.imagePath();
    FileRequest request = bitmapRequest(false, FolderOfFile(file));
    request.name = file.empty() ? m_document.name() + QStringLiteral(".bmp")
                                : QStringFromPath(file.filename());
    const std::optional<fs::path> chosen = m_prompts.chooseFile(m_owner, request);
    if (!chosen) {
        return false;
    }
    const QString name = QStringFromPath(chosen->filename());
    if (!FormatForName(chosen->filename().string())) {
        told = tr("%1: %2 cannot be written; Tavrio writes BMP, and PNG for a name ending in .png")
                   .arg(name, QStringFromPath(chosen->extension()));
        return false;
    }
    const QString question =
        ReplacesChangedFile(*chosen, file, m_document.fileIdentity())
            ? tr("%1 was changed by another program since it was opened. Replace it anyway?")
            : tr("%1 already exists.\nDo you want to replace it?");
    std::error_code error;
    if (fs::exists(*chosen, error) &&
        m_prompts.askQuestion(m_owner, question.arg(name)) != QMessageBox::Yes) {
        return false;
    }
    return m_document.save(*chosen);
}
