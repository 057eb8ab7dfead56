// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

// Inside the layer only: the edge between the program's wide strings and Qt's.

#include "PathText.h"

#include <QString>
#include <string>

// Qt's strings cannot carry the bytes of a name that is not UTF-8: they show as U+FFFD.
inline QString ToQString(const std::wstring& text) {
    return QString::fromStdWString(ReadableText(text));
}
inline std::wstring FromQString(const QString& text) {
    return text.toStdWString();
}
