// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "BmpImage.h"

#include <vector>

// A picture halved again and again, for drawing it small without skipping pixels: level 0 is
// the picture itself, level k is 1 / 2^k of its size, each pixel the average of a 2 x 2 block of
// level k - 1. Levels are made when first asked for; together they take at most a third of the
// picture's memory.
class ImagePyramid {
public:
    // The deepest level: enough for the smallest zoom the view offers, 1/32.
    static constexpr int kDeepestLevel = 5;

    ImagePyramid() = default;
    explicit ImagePyramid(const BmpImage* picture) : m_picture(picture) {}

    // Level k (0 to kDeepestLevel), made now if it was not yet; a level that cannot be made
    // (no memory) is returned empty.
    const BmpImage& level(int k);
    // The deepest level that is still at least as large as the picture at zoom: the one to draw
    // from with a smooth scale of the rest.
    static int levelForZoom(double zoom);
    // Bytes held by the levels made so far, the picture's own not counted.
    std::size_t heldBytes() const;

private:
    const BmpImage* m_picture = nullptr;
    std::vector<BmpImage> m_levels; // levels 1, 2, ... made so far
};
