// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ImageEdits.h"

// Folds a list of edits into one EditSet, adding each flip or invert as it comes. The first
// quarter turn ends the walk with nullopt, so no half-filled set gets out; an empty list gives the
// set as constructed.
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
        case Edit::RotateClockwise:
        case Edit::RotateCounterClockwise:
            return std::nullopt;
        }
    }
    return set;
}
