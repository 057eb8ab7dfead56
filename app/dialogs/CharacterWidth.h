// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QFontMetrics>
#include <algorithm>

// The width of a character of the font, to size boxes by: its average, but never above an x's.
// A Chinese or Japanese font's average is that of its full-width characters, twice a Latin
// letter's, and would make every box twice as wide as in the other languages.
inline int CharacterWidth(const QFontMetrics& metrics) {
    return std::min(metrics.averageCharWidth(), metrics.horizontalAdvance(QLatin1Char('x')));
}
