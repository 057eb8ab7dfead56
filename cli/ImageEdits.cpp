// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ImageEdits.h"

void ApplyEdit(Edit edit, CBmpImage& image) {
    switch (edit) {
    case Edit::FlipX:
        return image.FlipX();
    case Edit::FlipY:
        return image.FlipY();
    case Edit::InvertRed:
        return image.InvertChannel(Channel::Red);
    case Edit::InvertGreen:
        return image.InvertChannel(Channel::Green);
    case Edit::InvertBlue:
        return image.InvertChannel(Channel::Blue);
    case Edit::RotateCw:
        return image.RotateClockwise();
    case Edit::RotateCcw:
        return image.RotateCounterClockwise();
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
