// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>
#include <QString>
#include <filesystem>

class ImageDocument;
struct BmpTarget;
class Prompts;
class QWidget;
struct FileRequest;

// File, Save bitmap: the dialog offers the picture's own name in its folder, as BMP of any format
// or PNG, under the file type chosen last time; a file that is there is replaced only once the
// user says so, asked as such where another program changed it since it was opened. Colours that
// do not fit a palette format are reduced, and transparency dropped, only once the user agrees.
class SaveCommand {
    Q_DECLARE_TR_FUNCTIONS(SaveCommand)

public:
    // The dialogs are owner's, put up through prompts.
    SaveCommand(ImageDocument& document, Prompts& prompts, QWidget* owner);

    // What the Open dialog (open) or the Save dialog asks for, starting in folder; the Save
    // dialog's file types are SaveTypes', which run puts in place of its filter.
    static FileRequest bitmapRequest(bool open, const std::filesystem::path& folder);

    // Asks and saves; true when saved. A name of a format that cannot be written is told in
    // told; the document tells of a save that fails.
    bool run(QString& told) const;

private:
    // Writes the picture as target says, once the user agrees to what it takes.
    bool saveAs(const std::filesystem::path& path, BmpTarget target) const;

    ImageDocument& m_document;
    Prompts& m_prompts;
    QWidget* m_owner;
};
