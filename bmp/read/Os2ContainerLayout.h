// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "FileLayout.h"
#include "ImageBlock.h"

#include <cstdint>
#include <span>
#include <string>

// The header stage of an OS/2 bitmap array ("BA") or a lone icon or pointer ("IC", "CI", "PT",
// "CP"), held whole in file: the layout of the bitmap it shows (an array's best entry; an
// icon's colour picture, or its mask's half for a black-and-white one), with container,
// shownOffset and, for an array, arrayEntries set. False, with why, when an offset or a header
// lies or the bitmap shown is refused.
bool ReadOs2ContainerLayout(std::span<const std::uint8_t> file, FileLayout& layout,
                            std::string& refusal);

// The file's bytes from the bitmap whose file header is at offset on, as a BMP file of its own
// ("BM", its pixel offset counted from the copy's start), for the reader to read as any other;
// empty when the memory cannot be had or its pixels do not follow its header.
ImageBlock CopyBitmapAsFile(std::span<const std::uint8_t> file, std::uint64_t offset);
