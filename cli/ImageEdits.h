// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "EditSet.h"
#include "ImageEdit.h"

#include <iterator>
#include <optional>
#include <string>
#include <vector>

// The edits convert takes, each as the window's command of that name does it.
using Edit = ImageEdit;

struct EditOption {
    const char* name; // the option, without "--"
    Edit edit;
};

inline constexpr EditOption kEditOptions[] = {
    {"flip-x", Edit::FlipX},
    {"flip-y", Edit::FlipY},
    {"invert-red", Edit::InvertRed},
    {"invert-green", Edit::InvertGreen},
    {"invert-blue", Edit::InvertBlue},
    {"rotate-cw", Edit::RotateClockwise},
    {"rotate-ccw", Edit::RotateCounterClockwise},
};
static_assert(std::size(kEditOptions) == kImageEditCount);

// The flips and inverts commute, so they reduce to one set that a band at a time can take;
// nothing when a quarter turn is among them.
std::optional<EditSet> AsEditSet(const std::vector<Edit>& edits);

class BmpFile;

// The picture of reader (loaded, from input as given) whole, after the edits in order; empty
// when it cannot be had, which is told, naming input.
BmpImage EditedImage(const BmpFile& reader, const std::string& input,
                     const std::vector<Edit>& edits);
