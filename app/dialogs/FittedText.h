// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QString>

// text as a box that wraps it at width pixels in font shows it in lines lines at most, however
// long the names in it: a word wider than width (a long path, say) and then a paragraph longer
// than half the lines lose their middles to an ellipsis, and where there are still too many
// lines, so do the middle paragraphs. A text that fits is returned as it is.
QString FittedText(const QString& text, const QFont& font, int width, int lines);
