// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "BmpWriteRefusal.h"

// Turns the reasons a picture cannot be written, and the loss of its transparency, into text for
// people. Counts pass through WithThousands, which makes 1234567 into 1,234,567, and formats are
// worded by BmpFormatPhrase.
std::string WithThousands(std::int64_t number) {
    const bool negative = number < 0;
    // Digits from the last; the magnitude of the smallest number does not fit its own type.
    std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
    std::string reversed;
    // The first turn runs whatever the magnitude, so 0 gives "0".
    for (int digits = 0; digits == 0 || magnitude != 0; ++digits) {
        // A comma waits for a digit to follow the group: 123 gets none, 1000 gets one.
        if (digits > 0 && digits % 3 == 0) {
            reversed += ',';
        }
        reversed += static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    }
    // The sign goes last because the text is still back to front.
    if (negative) {
        reversed += '-';
    }
    return {reversed.rbegin(), reversed.rend()};
}

// Only TooManyColours uses the counts, as in "the picture has 1,234 colours; an 8-bit BMP holds at
// most 256".
std::string DescribeRefusal(const BmpWriteRefusal& refusal) {
    switch (refusal.reason) {
    case BmpWriteRefusal::Reason::TooManyColours:
        return "the picture has " + WithThousands(refusal.colours) + " colours; " +
               std::string(BmpFormatPhrase(refusal.format)) + " holds at most " +
               WithThousands(refusal.capacity);
    case BmpWriteRefusal::Reason::TooLarge:
        return "the picture is too large for " + std::string(BmpFormatPhrase(refusal.format)) +
               " file";
    case BmpWriteRefusal::Reason::NoPicture:
        return "there is no picture to write";
    case BmpWriteRefusal::Reason::RowsUnreadable:
        return "the picture could not be read whole";
    case BmpWriteRefusal::Reason::NoMemory:
        return "not enough memory to write the picture";
    }
    return {};
}

std::string DescribeAlphaDropped(BmpFormat format) {
    return "transparency dropped (" + std::string(BmpFormatPhrase(format)) + " has none)";
}
