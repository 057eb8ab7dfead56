// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "BmpImage.h"
#include "SplitIntoTiles.h"

#include <QObject>
#include <QString>
#include <filesystem>

// The document: owns the working image and the file it came from; opens, saves, edits and
// splits it, and signals what changed.
class ImageDocument : public QObject {
    Q_OBJECT

public:
    // Adopts the image of the file at path, titled name followed by its description, or says
    // why it was refused (failed) and keeps what was there. True when adopted.
    bool open(const std::filesystem::path& path, const QString& name);
    // Writes the working image to path; a failure is told, success is silent. True when saved.
    bool save(const std::filesystem::path& path);
    // What the window says of a file it does not open.
    static QString refusalMessage(const QString& name);

    void flipX();
    void flipY();
    void invert(Channel channel);
    // Cuts the image into side x side tiles written into folder (a folder text).
    SplitResult split(std::int32_t side, const std::filesystem::path& folder,
                      const SplitProgress& progress) const;

    bool hasImage() const { return m_image.HasImage(); }
    const CBmpImage& image() const { return m_image; }
    // The name and description of the open image; "Untitled" with none.
    QString title() const;
    bool isModified() const { return m_modified; }
    // The open image's file, absolute; empty with none.
    const std::filesystem::path& imagePath() const { return m_imagePath; }
    // Where Next and Previous File go on from: the open image's file, or the file they last
    // tried, refused or not.
    const std::filesystem::path& browsePath() const { return m_browsePath; }
    void setBrowsePath(std::filesystem::path path) { m_browsePath = std::move(path); }

signals:
    // Another image is the working one.
    void imageReplaced();
    // The working image's pixels changed.
    void imageEdited();
    void modifiedChanged(bool modified);
    // Something the user asked for did not happen; detail, when not empty, says why in the
    // reader's or the system's words.
    void failed(const QString& message, const QString& detail);

private:
    void edited();
    void setModified(bool modified);

    CBmpImage m_image;
    QString m_title;
    bool m_modified = false;
    std::filesystem::path m_imagePath;
    std::filesystem::path m_browsePath;
};
