// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "SaveTypes.h"

#include <QCoreApplication>

namespace {

// The texts are SaveCommand's, whose dialog shows them.
QString Translated(const char* text) {
    // The context must be the one given to QT_TRANSLATE_NOOP in the table below; with another, the
    // lookup finds no translation and returns the English text.
    return QCoreApplication::translate("SaveCommand", text);
}

// Holds the untranslated source texts. They are translated at each use, so the table can be built
// before a translator is installed.
struct FormatTexts {
    const char* words;
    const char* phrase;
    const char* colours; // empty for the formats without a palette
};

// In the order of BmpFormat.
const FormatTexts kFormatTexts[] = {
    {QT_TRANSLATE_NOOP("SaveCommand", "32-bit"), QT_TRANSLATE_NOOP("SaveCommand", "a 32-bit BMP"),
     ""},
    {QT_TRANSLATE_NOOP("SaveCommand", "24-bit"), QT_TRANSLATE_NOOP("SaveCommand", "a 24-bit BMP"),
     ""},
    {QT_TRANSLATE_NOOP("SaveCommand", "16-bit"), QT_TRANSLATE_NOOP("SaveCommand", "a 16-bit BMP"),
     ""},
    {QT_TRANSLATE_NOOP("SaveCommand", "16-bit 5-6-5"),
     QT_TRANSLATE_NOOP("SaveCommand", "a 16-bit 5-6-5 BMP"), ""},
    {QT_TRANSLATE_NOOP("SaveCommand", "8-bit"), QT_TRANSLATE_NOOP("SaveCommand", "an 8-bit BMP"),
     QT_TRANSLATE_NOOP("SaveCommand", "256 colours")},
    {QT_TRANSLATE_NOOP("SaveCommand", "8-bit run-length"),
     QT_TRANSLATE_NOOP("SaveCommand", "an 8-bit run-length BMP"),
     QT_TRANSLATE_NOOP("SaveCommand", "256 colours")},
    {QT_TRANSLATE_NOOP("SaveCommand", "4-bit"), QT_TRANSLATE_NOOP("SaveCommand", "a 4-bit BMP"),
     QT_TRANSLATE_NOOP("SaveCommand", "16 colours")},
    {QT_TRANSLATE_NOOP("SaveCommand", "4-bit run-length"),
     QT_TRANSLATE_NOOP("SaveCommand", "a 4-bit run-length BMP"),
     QT_TRANSLATE_NOOP("SaveCommand", "16 colours")},
    {QT_TRANSLATE_NOOP("SaveCommand", "1-bit"), QT_TRANSLATE_NOOP("SaveCommand", "a 1-bit BMP"),
     QT_TRANSLATE_NOOP("SaveCommand", "2 colours")},
};
// Catches a format added without its texts, but not two rows in the wrong order: that compiles and
// labels the formats wrongly.
static_assert(std::size(kFormatTexts) == kBmpFormats.size());

// The enumerator's value is the row number, so the values must run from 0 without gaps, in the
// table's order.
const FormatTexts& TextsOf(BmpFormat format) {
    return kFormatTexts[static_cast<int>(format)];
}

// Joined on after the translation, so that no translator can alter the patterns.
const QString kBmpPatterns = QStringLiteral(" (*.bmp *.BMP)");

} // namespace

// Never translated, so a remembered choice outlives a change of language. "same" leaves the format
// out and so fits the next file too, whatever format that one has.
QString SaveType::key() const {
    switch (kind) {
    case Kind::Bmp:
        return QString::fromLatin1(BmpFormatName(format));
    case Kind::AsTheFileWas:
        return QStringLiteral("same");
    case Kind::Png:
        // Leaves the switch for the return at the end, which gives the function a value on every
        // path.
        break;
    }
    return QStringLiteral("png");
}

QString SaveType::filter() const {
    switch (kind) {
    case Kind::Bmp: {
        QString label =
            QCoreApplication::translate("SaveCommand", "BMP image, %1").arg(FormatWords(format));
        // The 4-bit format starts as "BMP image, 4-bit" and becomes "BMP image, 4-bit, 16 colours"
        // here, through a pattern of its own that a translation may reorder.
        if (*TextsOf(format).colours != '\0') {
            label = QCoreApplication::translate("SaveCommand", "%1, %2")
                        .arg(label, Translated(TextsOf(format).colours));
        }
        return label + kBmpPatterns;
    }
    case Kind::AsTheFileWas:
        // The whole sentence is chosen before the format's words go in, so that each can be
        // translated as one piece.
        return (exact
                    ? QCoreApplication::translate("SaveCommand", "BMP image, as the file was (%1)")
                    : QCoreApplication::translate("SaveCommand",
                                                  "BMP image, as the file was (nearest: %1)"))
                   .arg(FormatWords(format)) +
               kBmpPatterns;
    case Kind::Png:
        break;
    }
    return QCoreApplication::translate("SaveCommand", "PNG image") + QStringLiteral(" (*.png)");
}

// The position in this list is what the dialog gets and gives back as its filter index, so callers
// must use the same list for both. The BMP formats follow kBmpFormats, whose first entry is thus
// the fallback for an unknown remembered type.
std::vector<SaveType> SaveTypes(const std::optional<SaveType>& asTheFileWas) {
    std::vector<SaveType> types;
    for (const BmpFormat format : kBmpFormats) {
        types.push_back({.kind = SaveType::Kind::Bmp, .format = format});
    }
    if (asTheFileWas) {
        types.push_back(*asTheFileWas);
    }
    types.push_back({.kind = SaveType::Kind::Png});
    return types;
}

QString FormatWords(BmpFormat format) {
    return Translated(TextsOf(format).words);
}

// Kept as a text of its own, not made from FormatWords, because the article changes with the
// number: "a 4-bit BMP" but "an 8-bit BMP".
QString FormatPhrase(BmpFormat format) {
    return Translated(TextsOf(format).phrase);
}
