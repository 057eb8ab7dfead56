// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ImageEdits.h"

#include "CliMessages.h"

#include <new>

// Offers two ways to apply a list of edits: folded into one set for band-by-band work, or carried
// out one after another on a whole image in memory. The first gives nothing as soon as it meets a
// turn, which leaves the second for such lists.
std::optional<EditSet> AsEditSet(const std::vector<Edit>& edits) {
    EditSet set;
    for (const Edit edit : edits) {
        if (IsTurn(edit)) {
            return std::nullopt;
        }
        if (const std::optional<Channel> channel = InvertedChannel(edit)) {
            set.addInvert(*channel);
        } else if (edit == Edit::FlipX) {
            set.addFlipX();
        } else if (edit == Edit::FlipY) {
            set.addFlipY();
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
        // The half-edited image is dropped, so the caller gets an empty one, as after a failed
        // load.
        ComplainAbout(InputName(input), "not enough memory for the edits");
        return {};
    }
    return image;
}
