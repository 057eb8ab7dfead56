// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "PathString.h"

#include "EscapedName.h"
#include "PathText.h"

QString QStringFromPath(const std::filesystem::path& path) {
    const std::u16string text = Utf16FromBytes(path.native());
    // Copied unit by unit: Qt's UTF-16 decoding would replace the lone surrogates.
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

std::filesystem::path PathFromQString(const QString& text) {
    return BytesFromUtf16(
        {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())});
}

QString ReadableText(QString text) {
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
            ++at; // the low half of a pair is a character's, not a byte's
        } else if (text[at].unicode() >= 0xDC80 && text[at].unicode() <= 0xDCFF) {
            text[at] = QChar::ReplacementCharacter;
        }
    }
    return text;
}

QString EscapedText(const QString& text) {
    return ReadableText(QStringFromPath(EscapedName(PathFromQString(text).native())));
}
