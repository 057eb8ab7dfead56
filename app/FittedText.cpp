// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "FittedText.h"

#include <QStringList>
#include <vector>

namespace {

const QString kEllipsis(QChar(0x2026));

// Wrapping at word boundaries can leave up to a word's width empty at each line's end: with no
// word wider than a line, a paragraph takes at most twice the lines its length fills.
int LinesOf(const QString& paragraph, const QFontMetrics& metrics, int width) {
    const qint64 advance = metrics.horizontalAdvance(paragraph);
    return std::max<int>(1, static_cast<int>(2 * ((advance + width - 1) / width)));
}

} // namespace

QString FittedText(const QString& text, const QFontMetrics& metrics, int width, int lines) {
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
        if (LinesOf(paragraph, metrics, width) > lines) {
            paragraph = metrics.elidedText(paragraph, Qt::ElideMiddle, width * (lines / 2));
        }
        counts.push_back(LinesOf(paragraph, metrics, width));
        total += counts.back();
    }
    if (total <= lines) {
        return paragraphs.join(u'\n');
    }
    // The first paragraphs and the last, with an ellipsis for those between.
    QStringList first;
    QStringList last;
    int used = 1;
    qsizetype front = 0;
    qsizetype back = paragraphs.size() - 1;
    while (front <= back) {
        const bool fromFront = first.size() <= last.size();
        const qsizetype at = fromFront ? front : back;
        if (used + counts[static_cast<std::size_t>(at)] > lines) {
            break;
        }
        used += counts[static_cast<std::size_t>(at)];
        if (fromFront) {
            first.append(paragraphs[front++]);
        } else {
            last.prepend(paragraphs[back--]);
        }
    }
    return (first + QStringList{kEllipsis} + last).join(u'\n');
}
