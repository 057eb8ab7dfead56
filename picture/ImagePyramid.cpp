// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ImagePyramid.h"

#include <algorithm>

const BmpImage& ImagePyramid::level(int k) {
    static const BmpImage kNone;
    if (m_picture == nullptr || k < 0 || k > kDeepestLevel) {
        return kNone;
    }
    if (k == 0) {
        return *m_picture;
    }
    while (static_cast<int>(m_levels.size()) < k) {
        const BmpImage& above = m_levels.empty() ? *m_picture : m_levels.back();
        BmpImage halved;
        try {
            above.halveInto(halved);
        } catch (const std::bad_alloc&) {
            return kNone;
        }
        if (!halved.hasImage()) {
            return kNone;
        }
        m_levels.push_back(std::move(halved));
    }
    return m_levels[static_cast<std::size_t>(k) - 1];
}

int ImagePyramid::levelForZoom(double zoom) {
    int level = 0;
    // Level k + 1 is half of level k: use it while it is still no smaller than the zoom asks.
    while (level < kDeepestLevel && zoom <= 1.0 / (2 << level)) {
        ++level;
    }
    return level;
}

std::size_t ImagePyramid::heldBytes() const {
    std::size_t bytes = 0;
    for (const BmpImage& level : m_levels) {
        bytes += static_cast<std::size_t>(level.bufferSize());
    }
    return bytes;
}
