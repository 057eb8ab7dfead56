// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <filesystem>

// Paths as the window's texts. A name the file system holds, UTF-8 or not, survives the round
// trip: every byte that is not UTF-8 travels as U+DC80 + its value, which Qt's own decoding
// (QFile::decodeName) would lose.
QString QStringFromPath(const std::filesystem::path& path);
std::filesystem::path PathFromQString(const QString& text);

// The text for showing: each carried byte becomes U+FFFD, the replacement character.
QString ReadableText(QString text);
// The text for showing on one line: control characters escaped as tavrio-cli escapes names (a
// newline as \n), then each carried byte as ReadableText shows it.
QString EscapedText(const QString& text);
