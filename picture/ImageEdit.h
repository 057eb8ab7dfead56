// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "BmpImage.h"

// The whole-image edits, as the window's commands and tavrio-cli's options name them.
enum class ImageEdit {
    FlipX,
    FlipY,
    InvertRed,
    InvertGreen,
    InvertBlue,
    RotateClockwise,
    RotateCounterClockwise
};

void ApplyEdit(BmpImage& image, ImageEdit edit);
// The edit that undoes edit: itself, or the opposite turn.
ImageEdit InverseOf(ImageEdit edit);
inline bool IsTurn(ImageEdit edit) {
    return edit == ImageEdit::RotateClockwise || edit == ImageEdit::RotateCounterClockwise;
}
