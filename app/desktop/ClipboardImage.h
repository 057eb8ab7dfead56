// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QString>
#include <memory>

class BmpImage;
class QMimeData;

// The working image and the clipboard's, both ways.

// The picture top row first, with its alpha where it has it, else opaque.
QImage QImageOf(const BmpImage& image);
// What Copy puts on the clipboard: the image itself, and PNG and BMP files of it for programs
// that paste files' bytes.
std::unique_ptr<QMimeData> ClipboardDataOf(const BmpImage& image);
// Whether the clipboard holds an image to paste.
bool ClipboardHasImage();
// The clipboard's image as the reader gives a 32-bpp BMP file with its alpha; empty when there
// is none, or when there is one that cannot be held, and then refusal says so (with its size,
// where that can be read).
BmpImage PastedImage(QString& refusal);
