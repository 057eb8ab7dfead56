// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "FittedText.h"

#include <QFontMetrics>
#include <QStringList>
#include <QTextLayout>
#include <vector>

namespace {

const QString kEllipsis(QChar(0x2026));

// The lines paragraph takes wrapped at width as a label wraps it: at word boundaries, or
// anywhere in a word wider than a line.
int LinesOf(const QString& paragraph, const QFont& font, int width) {
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int count = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++count;
    }
    layout.endLayout();
    return std::max(count, 1);
}

} // namespace

QString FittedText(const QString& text, const QFont& font, int width, int lines) {
    const QFontMetrics metrics(font);
    width = std::max(width, 1);
    lines = std::max(lines, 3);
    QStringList paragraphs = text.split(u'\n');
    std::vector<int> counts;
    int total = 0;
    for (QString& paragraph : paragraphs) {
        QStringList words = paragraph.split(u' ');
        for (QString& word : words) {
            if (metrics.horizontalAdvance(word) > width) {
                word = metrics.elidedText(word, Qt::ElideMiddle, width);
            }
        }
        paragraph = words.join(u' ');
        if (LinesOf(paragraph, font, width) > lines / 2) {
            paragraph = metrics.elidedText(paragraph, Qt::ElideMiddle, width * (lines / 2 - 1));
        }
        counts.push_back(LinesOf(paragraph, font, width));
        total += counts.back();
    }
    if (total <= lines) {
        return paragraphs.join(u'\n');
    }
    // The first paragraphs in half the lines, the last in the rest, an ellipsis between.
    int used = 1;
    qsizetype front = 0;
    while (front < paragraphs.size() &&
           used + counts[static_cast<std::size_t>(front)] <= lines / 2) {
        used += counts[static_cast<std::size_t>(front++)];
    }
    qsizetype back = paragraphs.size();
    while (back > front && used + counts[static_cast<std::size_t>(back - 1)] <= lines) {
        used += counts[static_cast<std::size_t>(--back)];
    }
    return (paragraphs.mid(0, front) + QStringList{kEllipsis} + paragraphs.mid(back)).join(u'\n');
}
