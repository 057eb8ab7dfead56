// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ImageEdits.h"

void ApplyEdit(Edit edit, BmpImage& image) {
    switch (edit) {
    case Edit::FlipX:
        return image.flipX();
    case Edit::FlipY:
        return image.flipY();
    case Edit::InvertRed:
        return image.invertChannel(Channel::Red);
    case Edit::InvertGreen:
        return image.invertChannel(Channel::Green);
    case Edit::InvertBlue:
        return image.invertChannel(Channel::Blue);
    case Edit::RotateCw:
        return image.rotateClockwise();
    case Edit::RotateCcw:
        return image.rotateCounterClockwise();
    }
}

std::optional<EditSet> AsEditSet(const std::vector<Edit>& edits) {
    EditSet set;
    for (const Edit edit : edits) {
        switch (edit) {
        case Edit::FlipX:
            set.addFlipX();
            break;
        case Edit::FlipY:
            set.addFlipY();
            break;
        case Edit::InvertRed:
            set.addInvert(Channel::Red);
            break;
        case Edit::InvertGreen:
            set.addInvert(Channel::Green);
            break;
        case Edit::InvertBlue:
            set.addInvert(Channel::Blue);
            break;
        case Edit::RotateCw:
        case Edit::RotateCcw:
            return std::nullopt;
        }
    }
    return set;
}
