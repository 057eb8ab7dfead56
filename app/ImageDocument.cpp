// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ImageDocument.h"

#include "FolderText.h"
#include "PathString.h"

// Keeps one working image with its title, paths and modified flag, and tells the window of changes
// through signals. Opening loads into a local image first, so a refused file leaves the old state
// whole. Edits change the pixels and end in edited(), which sets the flag before signalling;
// opening and saving clear it.
bool ImageDocument::open(const std::filesystem::path& path, const QString& name) {
    std::string refusal;
    CBmpImage image = CBmpImage::LoadFromFile(path, refusal);
    if (!image.HasImage()) {
        emit failed(refusalMessage(name), QString::fromStdString(refusal));
        return false;
    }
    // The loaded block is adopted rather than copied: one image in memory, not two.
    m_title = ReadableText(name) + QString::fromStdWString(image.GetDescription());
    // The title above had to read the description first, as this move gives the image away.
    m_image = std::move(image);
    m_imagePath = AbsolutePath(path);
    m_browsePath = m_imagePath;
    // Comes after the image, title and paths are set, so a slot called from here already finds the
    // new document.
    setModified(false);
    emit imageReplaced();
    return true;
}

QString ImageDocument::refusalMessage(const QString& name) {
    return tr("%1: eigther wrong image type or compression applied.\nChoose another bitmap, "
              "please.")
        .arg(name);
}

bool ImageDocument::save(const std::filesystem::path& path) {
    WriteFailure failure;
    // Saving elsewhere leaves the title and imagePath as they were.
    if (m_image.WriteToFile(path, failure)) {
        setModified(false);
        return true;
    }
    const QString name = QStringFromPath(path.filename());
    if (!m_image.HasImage()) {
        emit failed(tr("%1: the bitmap could not be saved.").arg(name), {});
    } else {
        // The two-argument arg fills both places in one pass, so a "%2" within the file name stays
        // as it is.
        emit failed(tr("%1: the bitmap could not be saved (%2).")
                        .arg(name, QString::fromUtf8(failure.Describe())),
                    {});
    }
    return false;
}

QString ImageDocument::title() const {
    return m_image.HasImage() ? m_title : tr("Untitled");
}

void ImageDocument::flipX() {
    m_image.FlipX();
    edited();
}

void ImageDocument::flipY() {
    m_image.FlipY();
    edited();
}

void ImageDocument::invert(Channel channel) {
    m_image.InvertChannel(channel);
    edited();
}

SplitResult ImageDocument::split(std::int32_t side, const std::filesystem::path& folder,
                                 const SplitProgress& progress) const {
    return SplitIntoTiles(m_image, side, folder, progress);
}

void ImageDocument::edited() {
    // Without an image there is nothing to save, so the flag stays clear, yet imageEdited is still
    // sent.
    if (m_image.HasImage()) {
        setModified(true);
    }
    emit imageEdited();
}

void ImageDocument::setModified(bool modified) {
    // Two flips in a row signal modifiedChanged(true) once.
    if (m_modified != modified) {
        m_modified = modified;
        emit modifiedChanged(modified);
    }
}
