// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "SaveCommand.h"

#include "FileIdentity.h"
#include "FolderPath.h"
#include "ImageDocument.h"
#include "PathString.h"
#include "PictureFormat.h"
#include "Prompts.h"
#include "SaveTypes.h"

#include <QLocale>
#include <QSettings>

namespace fs = std::filesystem;

namespace {

const QString kSaveTypeKey = QStringLiteral("File Dialogs/SaveType");

// The type chosen last time, when the dialog has it; else the first, 32-bit BMP.
int RememberedType(const std::vector<SaveType>& types) {
    const QString key = QSettings().value(kSaveTypeKey).toString();
    // Looked up by key, not by position, because positions shift: PNG is at index 10 when the list
    // has the "same" type and at 9 when it has not. A stored "same" finds nothing in a list
    // without that type, and index 0 is taken.
    const auto found = std::find_if(types.begin(), types.end(),
                                    [&key](const SaveType& type) { return type.key() == key; });
    return found == types.end() ? 0 : static_cast<int>(found - types.begin());
}

// The name to offer: the picture's, with the suffix of the type's kind of file where it has the
// other's.
QString OfferedName(const QString& name, const SaveType& type) {
    const PictureFormat wanted =
        type.kind == SaveType::Kind::Png ? PictureFormat::Png : PictureFormat::Bmp;
    const std::optional<PictureFormat> has = FormatForName(name.toStdString());
    // A name without a known format compares unequal here, so it goes on to get a suffix.
    if (has == wanted) {
        return name;
    }
    const qsizetype dot = name.lastIndexOf(u'.');
    // Only a suffix that stands for a known format is cut off: under the PNG type "a.b.bmp" loses
    // its last part and keeps "a.b", while an unknown suffix stays and the new one follows it. A
    // dot at position 0 starts the name, so nothing is cut there.
    return (dot > 0 && has ? name.left(dot) : name) + QString::fromStdString(ExtensionOf(wanted));
}

// In the user's language, the thousands always apart: 7,342 (even where the locale is C).
QString Number(std::int64_t number) {
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale.toString(static_cast<qlonglong>(number));
}

} // namespace

SaveCommand::SaveCommand(ImageDocument& document, Prompts& prompts, QWidget* owner)
    : m_document(document), m_prompts(prompts), m_owner(owner) {}

FileRequest SaveCommand::bitmapRequest(bool open, const fs::path& folder) {
    FileRequest request{.open = open,
                        .folder = QStringFromPath(folder),
                        .name = QStringLiteral(".bmp"),
                        .suffix = QStringLiteral("bmp"),
                        .filters = {tr("Bitmap Files") + QStringLiteral(" (*.bmp *.BMP)")}};
    return request;
}

// Sets told in one case only, a name whose format is not known. The other ways to return false, a
// cancelled dialog or question among them, leave it as it came.
bool SaveCommand::run(QString& told) const {
    if (!m_document.hasImage()) {
        return false;
    }
    const fs::path& file = m_document.imagePath();
    std::optional<SaveType> asTheFileWas;
    if (const std::optional<SameFormat>& same = m_document.sameFormat()) {
        // Anything listed in notExactly makes the type inexact, and its filter text then says
        // "nearest".
        asTheFileWas = SaveType{.kind = SaveType::Kind::AsTheFileWas,
                                .format = same->target.format,
                                .exact = same->notExactly.empty()};
    }
    const std::vector<SaveType> types = SaveTypes(asTheFileWas);
    FileRequest request = bitmapRequest(false, FolderOfFile(file));
    request.filters.clear(); // the file types in place of the Open dialog's one
    for (const SaveType& type : types) {
        request.filters.append(type.filter());
    }
    // An index into types, valid for request.filters too, since the loop above fills them in the
    // same order. The list is never empty, as SaveTypes ends it with PNG.
    request.filter = RememberedType(types);
    const SaveType& offered = types[static_cast<std::size_t>(request.filter)];
    request.suffix =
        offered.kind == SaveType::Kind::Png ? QStringLiteral("png") : QStringLiteral("bmp");
    // A picture without a file gets ".bmp" first, so that OfferedName has a suffix to exchange
    // when the type is PNG.
    request.name = OfferedName(file.empty() ? m_document.name() + QStringLiteral(".bmp")
                                            : QStringFromPath(file.filename()),
                               offered);
    const std::optional<ChosenFile> chosen = m_prompts.chooseFileOfType(m_owner, request);
    if (!chosen) {
        return false;
    }
    // The index comes back from the dialog, so it is held within the list: -1 becomes the first
    // type, and one past the end becomes PNG.
    const SaveType& type =
        types[static_cast<std::size_t>(std::clamp<int>(chosen->filter, 0, types.size() - 1))];
    // Remembered as soon as the dialog is accepted, so the choice lasts even when the name is
    // refused or the replacing declined below.
    QSettings().setValue(kSaveTypeKey, type.key());
    const fs::path& path = chosen->path;
    const QString name = QStringFromPath(path.filename());
    const std::optional<PictureFormat> format = FormatForName(path.filename().string());
    if (!format) {
        told = tr("%1: %2 cannot be written; Tavrio writes BMP, and PNG for a name ending in .png")
                   .arg(name, QStringFromPath(path.extension()));
        return false;
    }
    // Both texts keep their %1 until the name is filled in at the question.
    const QString question =
        ReplacesChangedFile(path, file, m_document.fileIdentity())
            ? tr("%1 was changed by another program since it was opened. Replace it anyway?")
            : tr("%1 already exists.\nDo you want to replace it?");
    std::error_code error;
    // With the error code, exists does not throw: a path that cannot be examined counts as not
    // there, and the save goes on without a question.
    if (fs::exists(path, error) &&
        m_prompts.askQuestion(m_owner, question.arg(name)) != QMessageBox::Yes) {
        return false;
    }
    // The name's suffix decides between PNG and BMP, as it always has: a .bmp name under the PNG
    // type is a BMP of the default 32 bits.
    if (*format == PictureFormat::Png || type.kind == SaveType::Kind::Png ||
        (type.kind == SaveType::Kind::Bmp && type.format == BmpFormat::Bits32)) {
        // These cases need no BmpTarget. A name ending in .png comes here even under the 8-bit BMP
        // type, so the type's format plays no part in it.
        return m_document.save(path);
    }
    return saveAs(path, type.kind == SaveType::Kind::AsTheFileWas
                            ? *m_document.sameTarget()
                            : m_document.bmpTarget(type.format));
}

bool SaveCommand::saveAs(const fs::path& path, BmpTarget target) const {
    RowsInMemory rows = m_document.rows();
    // Built before anything is saved, to learn what the target would cost the picture: too many
    // colours or lost transparency. It knows no path; that comes only with the save at the end.
    auto writer = std::make_unique<BmpWriter>(target, rows);
    if (writer->refusal() && writer->refusal()->reason == BmpWriteRefusal::Reason::TooManyColours) {
        const QString text =
            tr("The picture has %1 colours; %2 holds %3. Reduce them?")
                .arg(Number(writer->refusal()->colours), FormatPhrase(target.format),
                     Number(writer->refusal()->capacity));
        if (!m_prompts.askToGoAhead(m_owner, text, tr("Reduce"))) {
            return false;
        }
        // The target is this method's own copy, so the caller's is not changed. The first writer
        // was made without quantize, so a new one is needed: 300 colours for a format that holds
        // 256, say.
        target.quantize = true;
        writer = std::make_unique<BmpWriter>(target, rows);
    }
    // Asked of the writer that will be used, so one save may bring both questions, first the
    // colours and then the transparency.
    if (writer->alphaDropped() &&
        !m_prompts.askToGoAhead(
            m_owner,
            tr("The picture has transparency; %1 has none, so it will be dropped.")
                .arg(FormatPhrase(target.format)),
            tr("Save"))) {
        return false;
    }
    return m_document.save(path, *writer);
}
