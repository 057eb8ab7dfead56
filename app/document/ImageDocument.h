// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "BmpImage.h"
#include "BmpWriter.h"
#include "EditSet.h"
#include "FileIdentity.h"
#include "ImageEdit.h"
#include "PictureFormat.h"
#include "SameFormat.h"
#include "SplitIntoTiles.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUndoStack>
#include <filesystem>

// Each edit is undone by itself or by its opposite turn, so the history keeps the edits, never
// pixels.
using Edit = ImageEdit;

// The document: owns the working image, the file it came from and the history of its edits;
// opens, saves, edits and splits it, and signals what changed.
class ImageDocument : public QObject {
    Q_OBJECT

public:
    ImageDocument();
    ~ImageDocument() override;

    // Where a refused file is told: in a message box (failed), or in a notice that does not
    // stop the user, as while browsing (refusedForNotice).
    enum class RefusalDisplay { MessageBox, Notice };
    // Adopts the image of the file at path, titled name followed by its description, or says
    // why it was refused and keeps what was there. True when adopted.
    bool open(const std::filesystem::path& path, const QString& name,
              RefusalDisplay display = RefusalDisplay::MessageBox);
    // Reads the image's file again after another program changed it: the picture's new state,
    // shown at the zoom and place it had. False, with why, when the file cannot be read now;
    // what was there stays.
    bool reload(std::string& refusal);
    // Lets the picture go: no image, no file, no history.
    void close();
    // Adopts image, which no file holds, titled name followed by its description; it counts as
    // edited until saved.
    void adopt(BmpImage image, const QString& name);
    // Writes the working image to path, which it is from then on; a failure is told, success is
    // silent. True when saved.
    bool save(const std::filesystem::path& path);
    // The same as writer writes it, a BMP file of any format; a refusal of the writer's is told
    // as a failure.
    bool save(const std::filesystem::path& path, BmpWriter& writer);
    // The working image's rows, for a writer.
    RowsInMemory rows() const;
    // A BMP file of format to write the working image as: its resolution, and for a palette
    // format the colours used of the palette of the file it came from (its entries inverted in
    // place where the picture's channels were since), so that their order stays.
    BmpTarget bmpTarget(BmpFormat format) const;
    // The format of the BMP file the picture came from or was last saved as (none for a PNG or
    // a picture of no file), and the target that writes the working image so: that file's
    // palette entry for entry, inverted in place where the picture's channels were since.
    const std::optional<SameFormat>& sameFormat() const { return m_sameFormat; }
    std::optional<BmpTarget> sameTarget() const;
    // What the window says of a file it does not open.
    static QString refusalMessage(const QString& name);

    // Applies the edit, as a step of the history.
    void apply(Edit edit);
    QUndoStack& history() { return m_history; }
    // Cuts the image into side x side tiles written into folder (a path ending with '/').
    SplitResult split(std::int32_t side, const std::filesystem::path& folder,
                      const SplitProgress& progress) const;

    bool hasImage() const { return m_image.hasImage(); }
    const BmpImage& image() const { return m_image; }
    // The name and description of the open image; "Untitled" with none.
    QString title() const;
    // The file's name and the description, apart: the title's mark of an edit goes between. The
    // description is the picture's size as it stands (a quarter turn swaps it), then what its
    // file is: "[3x2 | 24bpp | Not compressed | Not flipped | Not Indexed]"; after a PNG save,
    // "[3x2 | 24bpp | PNG]"; for a file cut short, "| Incomplete" at the end.
    QString name() const { return m_name; }
    QString description() const;
    // Edited since it was opened or saved (undoing back to there is not).
    bool isModified() const { return hasImage() && !m_history.isClean(); }
    // The open image's file, absolute; empty with none.
    const std::filesystem::path& imagePath() const { return m_imagePath; }
    // The image's file as it was when read or last written, to tell another program's change.
    const FileIdentity& fileIdentity() const { return m_fileIdentity; }
    // The bits of every pixel that the edits since the file was read or written have inverted
    // (see EditSet::invertMask): 0 while the colours are the file's, whatever the turns and flips.
    std::uint32_t invertedBits() const { return m_editsSinceFile.invertMask; }

    // What an edit does to the image; for the history's steps.
    void perform(Edit edit);

signals:
    // Another image is the working one; reread: its file's new state (reload).
    void imageReplaced(bool reread = false);
    // The same image is another file's now, saved under its name as format: the title changed.
    void fileChanged(PictureFormat format);
    // The working image's pixels changed; after a quarter turn, imageTurned says which way too.
    void imageEdited();
    void imageTurned(bool clockwise);
    void modifiedChanged(bool modified);
    // Something the user asked for did not happen; detail, when not empty, says why in the
    // reader's or the system's words.
    void failed(const QString& message, const QString& detail);
    // A file opened with RefusalDisplay::Notice was not adopted: message and why, as for failed.
    void refusedForNotice(const QString& message, const QString& detail);

private:
    // Nothing to undo or redo, the picture as its file holds it (saved) or held by no file.
    void startHistory(bool saved);
    // No image, no file and an empty history.
    void forget();
    // The image in the file at path, and the file's identity as it was before the read, so that a
    // change while it is read counts as one afterwards.
    static BmpImage read(const std::filesystem::path& path, FileIdentity& identity,
                         std::optional<SameFormat>& same, std::string& refusal);
    void adoptFile(BmpImage image, const std::filesystem::path& path, const FileIdentity& identity,
                   std::optional<SameFormat> same);
    // The working image's resolution in target, which a quarter turn swaps.
    BmpTarget withResolution(BmpTarget target) const;
    // The document is the file just written at path, of format.
    void becomeSavedFile(const std::filesystem::path& path, PictureFormat format);
    void tellSaveFailure(const QString& name, const WriteFailure& failure);

    BmpImage m_image;
    QString m_name;
    QStringList m_fileTraits; // the file's description past the size, in the user's language
    std::filesystem::path m_imagePath;
    FileIdentity m_fileIdentity;
    QUndoStack m_history;
    // What the edits since the file was read or written did to its colours: the inversions.
    EditSet m_editsSinceFile;
    std::optional<SameFormat> m_sameFormat;
};
