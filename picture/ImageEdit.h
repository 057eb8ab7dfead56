// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "BmpImage.h"

#include <cstddef>
#include <optional>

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
// How many there are, for the tables that hold an entry for each.
inline constexpr std::size_t kImageEditCount =
    static_cast<std::size_t>(ImageEdit::RotateCounterClockwise) + 1;

void ApplyEdit(BmpImage& image, ImageEdit edit);
// The edit that undoes edit: itself, or the opposite turn.
ImageEdit InverseOf(ImageEdit edit);
// The channel an inversion inverts; nothing for a flip or a turn.
std::optional<Channel> InvertedChannel(ImageEdit edit);
inline bool IsTurn(ImageEdit edit) {
    return edit == ImageEdit::RotateClockwise || edit == ImageEdit::RotateCounterClockwise;
}
