// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "BmpPalette.h"
#include "FileBytes.h"
#include "FileLayout.h"
#include "ImageBlock.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>

// The picture of a file whose form is decoded whole (FileLayout::isDecodedWhole): a converted
// block (headers, then 32-bit rows from the bottom), whether its fourth bytes are alpha that
// some pixel uses, what was wrong with its profile, or why it could not be had.
struct WholeImage {
    ImageBlock block;
    bool hasAlpha = false;
    std::string refusal;
    std::string profileProblem; // why an embedded profile is malformed and was not applied
};

// Decodes file (all of it) by the decoder of its form; convertPlain converts the rows of an
// uncompressed or run-length file into the block's rows, as the reader does for any file, for
// those whose profile alone makes them decoded whole. An embedded colour profile is applied to
// every form.
WholeImage DecodeWholeImage(const FileLayout& layout, const BmpPalette& palette,
                            std::span<const std::uint8_t> file,
                            const std::function<bool(std::uint8_t* rows)>& convertPlain);

// Why the file's embedded colour profile is malformed, from its bytes in those held or, while
// the file is open, read from it; empty when it is not, or there is none.
std::string EmbeddedProfileProblem(const FileLayout& layout, const FileBytes& bytes);
