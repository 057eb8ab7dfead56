// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ImageEdits.h"

#include "CliMessages.h"

#include <new>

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

BmpImage EditedImage(const BmpFile& reader, const std::string& input,
                     const std::vector<Edit>& edits) {
    std::string why;
    BmpImage image = BmpImage::loadFromReader(reader, why);
    if (!image.hasImage()) {
        ComplainAbout(InputName(input), why);
        return image;
    }
    try {
        for (const Edit edit : edits) {
            ApplyEdit(image, edit);
        }
    } catch (const std::bad_alloc&) {
        ComplainAbout(InputName(input), "not enough memory for the edits");
        return {};
    }
    return image;
}
