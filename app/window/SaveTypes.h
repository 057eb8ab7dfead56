// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "BmpFormat.h"

#include <QString>
#include <optional>
#include <vector>

// A file type of the Save dialog: a BMP format by name, the format of the file the picture came
// from, or PNG.
struct SaveType {
    enum class Kind { Bmp, AsTheFileWas, Png };
    Kind kind = Kind::Bmp;
    // The BMP format it writes; for AsTheFileWas the file's own, or the nearest one Tavrio writes.
    BmpFormat format = BmpFormat::Bits32;
    bool exact = true; // AsTheFileWas: the format is the file's own

    // How the settings remember it: the format's name ("8-rle"), "same" or "png".
    QString key() const;
    // "BMP image, 8-bit run-length, 256 colours (*.bmp *.BMP)", as the dialog lists it.
    QString filter() const;
};

// The Save dialog's types in the order it lists them: 32-bit BMP first, the other BMP formats,
// then as the file was (when the picture came from a BMP file: asTheFileWas), then PNG.
std::vector<SaveType> SaveTypes(const std::optional<SaveType>& asTheFileWas);

// The format for people: "8-bit run-length".
QString FormatWords(BmpFormat format);
// The same with its article, for the middle of a sentence: "an 8-bit BMP".
QString FormatPhrase(BmpFormat format);
