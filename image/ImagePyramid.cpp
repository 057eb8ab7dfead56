// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ImagePyramid.h"

#include <algorithm>

const CBmpImage& ImagePyramid::Level(int k) {
    static const CBmpImage kNone;
    if (m_picture == nullptr || k < 0 || k > kDeepestLevel) {
        return kNone;
    }
    if (k == 0) {
        return *m_picture;
    }
    while (static_cast<int>(m_levels.size()) < k) {
        const CBmpImage& above = m_levels.empty() ? *m_picture : m_levels.back();
        CBmpImage halved;
        try {
            above.HalveInto(halved);
        } catch (const std::bad_alloc&) {
            return kNone;
        }
        if (!halved.HasImage()) {
            return kNone;
        }
        m_levels.push_back(std::move(halved));
    }
    return m_levels[static_cast<std::size_t>(k) - 1];
}

int ImagePyramid::LevelForZoom(double zoom) {
    int level = 0;
    // Level k + 1 is half of level k: use it while it is still no smaller than the zoom asks.
    while (level < kDeepestLevel && zoom <= 1.0 / (2 << level)) {
        ++level;
    }
    return level;
}

std::size_t ImagePyramid::HeldBytes() const {
    std::size_t bytes = 0;
    for (const CBmpImage& level : m_levels) {
        bytes += static_cast<std::size_t>(level.GetBufferSize());
    }
    return bytes;
}
