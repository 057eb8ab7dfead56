// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ImageDocument.h"

#include "EditSet.h"
#include "FolderPath.h"
#include "LittleEndian.h"
#include "PathString.h"
#include "PictureFormat.h"
#include "PngFile.h"

#include <QCoreApplication>
#include <QUndoCommand>

namespace {

// The edits' names, as the Undo and Redo items show them.
const char* const kEditNames[] = {
    QT_TRANSLATE_NOOP("ImageDocument", "Flip X"),
    QT_TRANSLATE_NOOP("ImageDocument", "Flip Y"),
    QT_TRANSLATE_NOOP("ImageDocument", "Invert Red"),
    QT_TRANSLATE_NOOP("ImageDocument", "Invert Green"),
    QT_TRANSLATE_NOOP("ImageDocument", "Invert Blue"),
    QT_TRANSLATE_NOOP("ImageDocument", "Rotate Clockwise"),
    QT_TRANSLATE_NOOP("ImageDocument", "Rotate Counter-clockwise"),
};
static_assert(std::size(kEditNames) == kImageEditCount);

const QString kFieldSeparator = QStringLiteral(" | ");

// The words of the file's description, as the image model writes them.
const char* const kDescriptionWords[] = {
    QT_TRANSLATE_NOOP("ImageDocument", "Compressed"),
    QT_TRANSLATE_NOOP("ImageDocument", "Not compressed"),
    QT_TRANSLATE_NOOP("ImageDocument", "Flipped"),
    QT_TRANSLATE_NOOP("ImageDocument", "Not flipped"),
    QT_TRANSLATE_NOOP("ImageDocument", "Indexed"),
    QT_TRANSLATE_NOOP("ImageDocument", "Not Indexed"),
    QT_TRANSLATE_NOOP("ImageDocument", "Malformed colour profile"),
    QT_TRANSLATE_NOOP("ImageDocument", "Linked colour profile ignored"),
    QT_TRANSLATE_NOOP("ImageDocument", "Incomplete"),
};

// The fields of a file's description past its size ("24bpp", "Not compressed", ...), each of its
// words in the user's language; the depths read the same in every one.
QStringList FileTraits(const std::string& description) {
    const QString text = QString::fromStdString(description);
    if (!text.startsWith(u'[') || !text.endsWith(u']')) {
        return {};
    }
    QStringList fields = text.mid(1, text.size() - 2).split(kFieldSeparator);
    fields.removeFirst();
    for (QString& field : fields) {
        for (const char* word : kDescriptionWords) {
            if (field == QLatin1String(word)) {
                field = QCoreApplication::translate("ImageDocument", word);
            }
        }
    }
    return fields;
}

class EditStep : public QUndoCommand {
public:
    EditStep(ImageDocument& document, Edit edit)
        : QUndoCommand(
              QCoreApplication::translate("ImageDocument", kEditNames[static_cast<int>(edit)])),
          m_document(document), m_edit(edit) {}
    void redo() override { m_document.perform(m_edit); }
    void undo() override { m_document.perform(InverseOf(m_edit)); }

private:
    ImageDocument& m_document;
    Edit m_edit;
};

} // namespace

ImageDocument::ImageDocument() {
    connect(&m_history, &QUndoStack::cleanChanged, this,
            [this](bool clean) { emit modifiedChanged(hasImage() && !clean); });
}

// The history clears itself as it goes, and would tell of it those whose members may be gone
// already (the window that owns this document).
ImageDocument::~ImageDocument() {
    m_history.blockSignals(true);
}

BmpImage ImageDocument::read(const std::filesystem::path& path, FileIdentity& identity,
                             std::optional<SameFormat>& same, std::string& refusal) {
    identity = IdentityOf(path);
    // A file cut short is shown with the rows it has, the missing ones transparent.
    const BmpFile reader(path, BmpFile::Reading::Bands, MissingRows::Transparent);
    BmpImage image = BmpImage::loadFromReader(reader, refusal);
    if (image.hasImage()) {
        same = SameFormatOf(reader);
    }
    return image;
}

// The loaded block is adopted rather than copied: one image in memory, not two.
void ImageDocument::adoptFile(BmpImage image, const std::filesystem::path& path,
                              const FileIdentity& identity, std::optional<SameFormat> same) {
    m_sameFormat = std::move(same);
    m_fileTraits = FileTraits(image.description());
    m_image = std::move(image);
    m_imagePath = AbsolutePath(path);
    m_fileIdentity = identity;
    m_editsSinceFile = {};
    startHistory(true); // a new picture, a new history, nothing edited
}

bool ImageDocument::open(const std::filesystem::path& path, const QString& name,
                         RefusalDisplay display) {
    std::string refusal;
    FileIdentity identity;
    std::optional<SameFormat> same;
    BmpImage image = read(path, identity, same, refusal);
    if (!image.hasImage()) {
        const QString detail = QString::fromStdString(refusal);
        if (display == RefusalDisplay::Notice) {
            emit refusedForNotice(refusalMessage(name), detail);
        } else {
            emit failed(refusalMessage(name), detail);
        }
        return false;
    }
    m_name = ReadableText(name);
    adoptFile(std::move(image), path, identity, std::move(same));
    emit imageReplaced();
    emit modifiedChanged(false);
    return true;
}

bool ImageDocument::reload(std::string& refusal) {
    FileIdentity identity;
    std::optional<SameFormat> same;
    BmpImage image = read(m_imagePath, identity, same, refusal);
    if (!image.hasImage()) {
        return false;
    }
    adoptFile(std::move(image), m_imagePath, identity, std::move(same));
    emit imageReplaced(true);
    emit modifiedChanged(false);
    return true;
}

void ImageDocument::adopt(BmpImage image, const QString& name) {
    forget();
    m_name = name;
    m_fileTraits = FileTraits(image.description());
    m_image = std::move(image);
    emit imageReplaced();
    emit modifiedChanged(true);
}

// The stack's own clear() does nothing to an empty stack, so that a state left there (a pasted
// picture's, never saved) would stay with the next picture; the state is set each time instead.
void ImageDocument::startHistory(bool saved) {
    m_history.clear();
    if (saved) {
        m_history.setClean();
    } else {
        m_history.resetClean();
    }
}

// The image first, so that the history's signals see none; the title comes after.
void ImageDocument::forget() {
    m_image = BmpImage();
    m_editsSinceFile = {};
    m_sameFormat.reset();
    startHistory(false);
    m_imagePath.clear();
    m_fileIdentity = {};
}

void ImageDocument::close() {
    forget();
    m_name.clear();
    m_fileTraits.clear();
    emit imageReplaced();
    emit modifiedChanged(false);
}

QString ImageDocument::refusalMessage(const QString& name) {
    return tr("%1: eigther wrong image type or compression applied.\nChoose another bitmap, "
              "please.")
        .arg(name);
}

bool ImageDocument::save(const std::filesystem::path& path) {
    WriteFailure failure;
    const PictureFormat format =
        FormatForName(path.filename().string()).value_or(PictureFormat::Bmp);
    if (format == PictureFormat::Png ? WritePngFile(m_image, m_image.hasAlpha(), path, failure)
                                     : m_image.writeToFile(path, failure)) {
        becomeSavedFile(path, format);
        return true;
    }
    tellSaveFailure(QStringFromPath(path.filename()), failure);
    return false;
}

bool ImageDocument::save(const std::filesystem::path& path, BmpWriter& writer) {
    const QString name = QStringFromPath(path.filename());
    if (const std::optional<BmpWriteRefusal>& refusal = writer.refusal()) {
        const QString why = refusal->reason == BmpWriteRefusal::Reason::TooLarge
                                ? tr("too large for a BMP file")
                            : refusal->reason == BmpWriteRefusal::Reason::NoMemory
                                ? tr("not enough memory")
                                : tr("its colours do not fit the format");
        emit failed(tr("%1: the bitmap could not be saved (%2).").arg(name, why), {});
        return false;
    }
    WriteFailure failure;
    if (writer.inFileOrder()
            ? WriteFileAtomically(path, writer.size(), writer.chunks(), &failure)
            : WriteFileAtomicallyAt(path, writer.size(), writer.placedChunks(), &failure)) {
        becomeSavedFile(path, PictureFormat::Bmp);
        return true;
    }
    tellSaveFailure(name, failure);
    return false;
}

// Its name, and what it is as a file: the description of a BMP as read back from its headers.
void ImageDocument::becomeSavedFile(const std::filesystem::path& path, PictureFormat format) {
    m_name = ReadableText(QStringFromPath(path.filename()));
    m_imagePath = AbsolutePath(path);
    m_fileIdentity = IdentityOf(path);
    m_sameFormat.reset();
    if (format == PictureFormat::Png) {
        m_fileTraits = FileTraits(PngDescription(m_image, m_image.hasAlpha()));
    } else {
        // Its colour table too, for the next save as the file was.
        const BmpFile reader(path, BmpFile::Reading::Bands);
        m_fileTraits = FileTraits(reader.description());
        if (reader.isLoaded()) {
            m_sameFormat = SameFormatOf(reader);
        }
    }
    m_editsSinceFile = {};
    m_history.setClean();
    emit fileChanged(format);
}

void ImageDocument::tellSaveFailure(const QString& name, const WriteFailure& failure) {
    if (!m_image.hasImage()) {
        emit failed(tr("%1: the bitmap could not be saved.").arg(name), {});
    } else {
        emit failed(tr("%1: the bitmap could not be saved (%2).")
                        .arg(name, QString::fromUtf8(failure.describe())),
                    {});
    }
}

RowsInMemory ImageDocument::rows() const {
    return RowsInMemory(m_image.bits(), m_image.width(), m_image.height(),
                        m_image.hasAlpha() ? FourthByte::Alpha : FourthByte::Padding);
}

BmpTarget ImageDocument::withResolution(BmpTarget target) const {
    const std::uint8_t* info = m_image.infoHeader();
    target.xPelsPerMeter = LoadI32(info + kInfoXResolutionOffset);
    target.yPelsPerMeter = LoadI32(info + kInfoYResolutionOffset);
    return target;
}

BmpTarget ImageDocument::bmpTarget(BmpFormat format) const {
    if (!m_sameFormat) {
        return withResolution({.format = format});
    }
    return withResolution(
        AfterInversion(NamedFormatOf(format, m_sameFormat->target), m_editsSinceFile.invertMask));
}

std::optional<BmpTarget> ImageDocument::sameTarget() const {
    if (!m_sameFormat) {
        return std::nullopt;
    }
    return withResolution(AfterInversion(m_sameFormat->target, m_editsSinceFile.invertMask));
}

QString ImageDocument::title() const {
    return m_image.hasImage() ? m_name + description() : tr("Untitled");
}

QString ImageDocument::description() const {
    if (!m_image.hasImage()) {
        return {};
    }
    QStringList fields{QStringLiteral("%1x%2").arg(m_image.width()).arg(m_image.height())};
    fields += m_fileTraits;
    return u'[' + fields.join(kFieldSeparator) + u']';
}

void ImageDocument::apply(Edit edit) {
    if (m_image.hasImage()) {
        m_history.push(new EditStep(*this, edit));
    }
}

void ImageDocument::perform(Edit edit) {
    ApplyEdit(m_image, edit);
    // A flip or a turn moves pixels and keeps every colour; an undone inversion is one more.
    if (const std::optional<Channel> channel = InvertedChannel(edit)) {
        m_editsSinceFile.addInvert(*channel);
    }
    emit imageEdited();
    if (IsTurn(edit)) {
        emit imageTurned(edit == Edit::RotateClockwise);
    }
}

SplitResult ImageDocument::split(std::int32_t side, const std::filesystem::path& folder,
                                 const SplitProgress& progress) const {
    return SplitIntoTiles(m_image, side, folder, progress);
}
