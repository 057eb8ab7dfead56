// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "Colour.h"
#include "ColourHashTable.h"
#include "ZeroedArray.h"

#include <cstdint>
#include <unordered_set>
#include <vector>

// What a census does once the colours pass its limit.
enum class PastTheLimit {
    Stop,        // stop counting: enough for choosing a format
    KeepCounting // count every colour, for saying how many there are
};

// The colours of a picture fed a row at a time (a band at a time from a stream, or all rows of
// a picture in memory), with whether every pixel is grey and whether any is not opaque. It stops
// counting once the colours pass the limit, which is all a writer choosing a format needs, and
// stops looking for grey or alpha once each is decided, so that finished() tells a caller when
// no more rows need be read.
//
// A colour is a pixel's ColourKey: with alpha, all fully transparent pixels are one colour, and a
// grey one (black); without it the fourth byte is not looked at.
//
// Opaque colours are marked in a table of one bit for each of the 2^24, which is several times
// faster than a hash table when neighbouring pixels differ; the rare others, with alpha, go to a
// hash table.
class ColourCensus {
public:
    // limit: at least 1, at most 65,534. Throws std::bad_alloc when the memory cannot be had.
    ColourCensus(int limit, FourthByte fourth, PastTheLimit past = PastTheLimit::Stop);

    // width pixels of 4 bytes at row.
    void addRow(const std::uint8_t* row, std::int32_t width);
    // Every row, up to the one after which the census is finished.
    void addRows(const PixelRows& rows);

    // True when no further pixel can change an answer below.
    bool finished() const {
        return m_overLimit && m_past == PastTheLimit::Stop && !m_allGrey &&
               (m_fourth == FourthByte::Padding || m_anyTranslucent);
    }
    // More than limit colours; then count() is limit + 1 and colours() the first limit + 1 seen.
    bool overLimit() const { return m_overLimit; }
    int count() const { return static_cast<int>(m_colours.size()); }
    // Every colour seen when the census keeps counting past its limit; else count().
    std::int64_t total() const { return m_total; }
    // The colours in the order they were first seen.
    const std::vector<Colour>& colours() const { return m_colours; }
    // Every pixel has red = green = blue (true for no pixels).
    bool allGrey() const { return m_allGrey; }
    // Some pixel's alpha is below 255; always false when the fourth byte is padding.
    bool anyTranslucent() const { return m_anyTranslucent; }

private:
    template <FourthByte Fourth> void countColours(const std::uint8_t* row, std::int32_t width);
    // Counts a new colour; true when the census stops there, past the limit.
    bool counted(Colour key) {
        ++m_total;
        if (!m_overLimit) {
            m_colours.push_back(key);
            m_overLimit = count() > m_limit;
        }
        return m_overLimit && m_past == PastTheLimit::Stop;
    }
    // Whether a key that is not opaque is new.
    bool isNewOther(Colour key);

    int m_limit;
    FourthByte m_fourth;
    PastTheLimit m_past;
    ZeroedArray<std::uint64_t> m_opaque;     // a bit for each red, green and blue
    ColourHashTable m_others;                // the keys of pixels that are not opaque
    std::unordered_set<Colour> m_moreOthers; // those past the table's room, counted on
    std::vector<Colour> m_colours;
    std::int64_t m_total = 0;
    bool m_overLimit = false;
    bool m_allGrey = true;
    bool m_anyTranslucent = false;
};
