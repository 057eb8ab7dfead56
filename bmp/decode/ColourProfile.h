// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "DecodedRows.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

// An ICC profile embedded in a BMP file, and its transform of the picture's colours to sRGB
// through Little CMS. The profile is read from its bytes alone (the caller bounds them by the
// header's offset and size and the file); one that Little CMS refuses, that is not for RGB
// pictures or that gives no transform is malformed, and one whose transform moves no colour by
// more than a level is sRGB already: either leaves the pixels as they are.
class ColourProfile {
public:
    // The V5 header's intents, in the order of ICC's.
    enum class Intent { Perceptual, RelativeColorimetric, Saturation, AbsoluteColorimetric };

    explicit ColourProfile(std::span<const std::uint8_t> bytes, Intent intent = Intent::Perceptual);
    ~ColourProfile();
    ColourProfile(ColourProfile&&) noexcept;
    ColourProfile& operator=(ColourProfile&&) noexcept;

    bool isMalformed() const;
    // Why it is malformed, with what Little CMS said; empty when it is not.
    const std::string& problem() const;
    bool isSrgb() const;
    bool changesColours() const { return !isMalformed() && !isSrgb(); }

    // Transforms the pixels of rows in place, all of them in one pass, the fourth byte of each
    // left as it is; nothing when the profile changes no colour. Not for one profile from
    // several threads at once.
    void apply(const DecodedRows& rows) const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};
