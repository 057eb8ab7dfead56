#pragma once

#include <cstdint>
#include <string>

// The tile count of the split dialog's edit box: from 2 to this many.
constexpr std::int32_t kLargestSide = 1000;

// The text read as a decimal number as _wtoi does (leading blanks, an optional sign, digits up to
// the first other character; none gives 0), except that any value past kLargestSide reads as
// kLargestSide + 1 however many digits follow, so that nothing overflows.
std::int32_t ReadSideText(const std::wstring& text);

// Whether a value read from the box is a tile count the split takes.
inline bool IsAcceptedSide(std::int32_t side) {
    return side >= 2 && side <= kLargestSide;
}
