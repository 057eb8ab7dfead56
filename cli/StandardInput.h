// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "ImageBlock.h"

#include <optional>
#include <string>

// All of standard input, read once and whole (a pipe cannot be read twice); nothing, with why,
// when it cannot be read or holds more than any BMP file the reader takes.
std::optional<ImageBlock> ReadStandardInput(std::string& why);
