// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "Os2BitmapHeader.h"
#include "Os2Icon.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// One entry of an OS/2 bitmap array: its 14-byte header ("BA", its size, the offset of the next
// entry from the file's start or 0 for the last, the width and height of the display it is
// meant for), then a bitmap's file header, bitmap header and colour table, whose pixel offset
// counts from the whole file's start.
struct BitmapArrayEntry {
    std::uint64_t offset = 0; // of its "BA" header
    std::uint16_t displayWidth = 0;
    std::uint16_t displayHeight = 0;
    Os2BitmapHeader bitmap;      // the first bitmap: the picture, or an icon's mask
    std::optional<Os2Icon> icon; // for an icon or pointer

    // What the entry shows: an icon's size and its colour picture's bits (1 for black and
    // white), else the bitmap's.
    std::int64_t width() const;
    std::int64_t height() const;
    std::uint16_t bitCount() const;
};

struct BitmapArray {
    std::vector<BitmapArrayEntry> entries; // in the file's order
    std::string refusal;                   // empty when every entry was read

    // The entry to show, of at least one: the largest, then the deepest, then the first.
    std::size_t best() const;
};

// Walks the array that starts file: each entry's headers must lie in the file, and each next
// offset must go forward and stay inside it, so that a walk ends whatever the offsets say.
BitmapArray WalkBitmapArray(std::span<const std::uint8_t> file);
