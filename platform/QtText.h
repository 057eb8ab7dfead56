#pragma once

// Inside the layer only: the edge between the program's wide strings and Qt's.

#include <QString>
#include <string>

inline QString ToQString(const std::wstring& text) {
    return QString::fromStdWString(text);
}
inline std::wstring FromQString(const QString& text) {
    return text.toStdWString();
}
