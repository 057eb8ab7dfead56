// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "SplitIntoTiles.h"

#include <cstdint>
#include <string>

// The text read as a decimal number as _wtoi does (leading blanks, an optional sign, digits up to
// the first other character; none gives 0), except that any value past kLargestSide reads as
// kLargestSide + 1 however many digits follow, so that nothing overflows.
std::int32_t ReadSideText(const std::wstring& text);
