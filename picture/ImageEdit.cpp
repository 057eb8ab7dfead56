// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ImageEdit.h"

// Ties each edit value to the image method that carries it out, to the edit that undoes it and to
// the channel it inverts. This switch has no default: a value without a case leaves the image as
// it was.
void ApplyEdit(BmpImage& image, ImageEdit edit) {
    switch (edit) {
    case ImageEdit::FlipX:
        return image.flipX();
    case ImageEdit::FlipY:
        return image.flipY();
    case ImageEdit::InvertRed:
        return image.invertChannel(Channel::Red);
    case ImageEdit::InvertGreen:
        return image.invertChannel(Channel::Green);
    case ImageEdit::InvertBlue:
        return image.invertChannel(Channel::Blue);
    case ImageEdit::RotateClockwise:
        return image.rotateClockwise();
    case ImageEdit::RotateCounterClockwise:
        return image.rotateCounterClockwise();
    }
}

// An added edit that does not undo itself needs its own case, or the default hands it back as its
// own inverse.
ImageEdit InverseOf(ImageEdit edit) {
    switch (edit) {
    case ImageEdit::RotateClockwise:
        return ImageEdit::RotateCounterClockwise;
    case ImageEdit::RotateCounterClockwise:
        return ImageEdit::RotateClockwise;
    default:
        return edit; // flips and inverts undo themselves
    }
}

std::optional<Channel> InvertedChannel(ImageEdit edit) {
    switch (edit) {
    case ImageEdit::InvertRed:
        return Channel::Red;
    case ImageEdit::InvertGreen:
        return Channel::Green;
    case ImageEdit::InvertBlue:
        return Channel::Blue;
    default:
        return std::nullopt;
    }
}
