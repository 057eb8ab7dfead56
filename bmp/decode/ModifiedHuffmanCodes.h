// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The modified Huffman code of fax Group 3 (ITU-T T.4, its tables of terminating, make-up and
// extended make-up codes): each row is runs of white and black pixels by turns, starting with
// white; a run is a terminating code of 0 to 63 pixels, preceded by make-up codes of multiples of
// 64 for longer runs. The codes are written here as the standard prints them, first bit first.
struct FaxCode {
    std::int32_t run;
    std::string_view bits;
};

enum class FaxColour { White, Black };

// Runs of 0 to 63, at index run.
std::span<const FaxCode> TerminatingCodes(FaxColour colour);
// Runs of 64 to 1728 in steps of 64, each colour its own.
std::span<const FaxCode> MakeUpCodes(FaxColour colour);
// Runs of 1792 to 2560 in steps of 64, the same for both colours.
std::span<const FaxCode> ExtendedMakeUpCodes();
// The end of line, which fill bits (zeros) may precede.
inline constexpr std::string_view kFaxEndOfLine = "000000000001";
