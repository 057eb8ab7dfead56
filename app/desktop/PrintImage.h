// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class BmpImage;
class QPrinter;

// The print dialog's start for image: the document's name, and the page turned as the picture
// is wider or higher.
void PreparePrinter(QPrinter& printer, const BmpImage& image, const QString& name);

// Prints image centred on printer's page at its own size, or shrunk to fit; false when the
// printer cannot be painted on.
bool PrintImage(QPrinter& printer, const BmpImage& image);
