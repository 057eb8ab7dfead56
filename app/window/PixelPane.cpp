// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "PixelPane.h"

#include "FileHeaders.h"
#include "ImageDocument.h"
#include "PaletteGrid.h"
#include "StatusBar.h"

#include <QLabel>
#include <algorithm>

// Keeps one pane of the status bar in step with the pointer's pixel, which showPixel hands in, and
// with the document's signals. A replaced picture or changed file reads the palette again and then
// rebuilds the text; an edit only rebuilds the text, since the file's table is still the same.
PixelPane::PixelPane(StatusBar& bar, const ImageDocument& document, int rank)
    : QObject(&bar), m_bar(bar), m_document(document) {
    // As wide as the pane gets for pictures up to 99,999 pixels a side.
    const QString widest =
        tr("x %1, y %2: %3").arg(99999).arg(99999).arg(QStringLiteral("#DDDDDD"));
    m_pane = bar.addPane(
        QStringLiteral("pixel"),
        {tr("%1, index %2").arg(widest).arg(255), tr("%1, alpha %2").arg(widest).arg(255)}, rank);
    bar.setWanted(m_pane, false);
    connect(&document, &ImageDocument::imageReplaced, this, &PixelPane::readPalette);
    connect(&document, &ImageDocument::fileChanged, this, &PixelPane::readPalette);
    connect(&document, &ImageDocument::imageEdited, this, &PixelPane::show);
}

void PixelPane::showPixel(std::optional<QPoint> pixel) {
    m_pixel = pixel;
    show();
}

void PixelPane::readPalette() {
    m_bar.setWanted(m_pane, m_document.hasImage());
    // Cleared first, so that a picture without a file does not keep the former one's palette.
    m_palette.clear();
    if (!m_document.imagePath().empty()) {
        m_palette = ReadFileHeaders(m_document.imagePath()).palette;
    }
    show();
}

void PixelPane::show() {
    const BmpImage& image = m_document.image();
    QString text;
    // The pixel is kept between calls and may lie outside a picture that came later: x 120 in one
    // 100 pixels wide gives an empty text.
    if (m_pixel && image.hasImage() && m_pixel->x() < image.width() &&
        m_pixel->y() < image.height()) {
        // The block holds the bottom row first.
        const std::uint8_t* p = image.pixelAddress(m_pixel->x(), image.height() - 1 - m_pixel->y());
        // Blue comes first in memory: the bytes C0 7F 3A make 0x3A7FC0.
        const std::uint32_t rgb = p[0] | (p[1] << 8) | (p[2] << 16);
        text = tr("x %1, y %2: %3").arg(m_pixel->x()).arg(m_pixel->y()).arg(ColourValueText(rgb));
        const auto entry = std::find(m_palette.begin(), m_palette.end(), rgb);
        // With bits inverted, a match in the table would be chance, so no index is given.
        if (m_document.invertedBits() == 0 && entry != m_palette.end()) {
            text = tr("%1, index %2").arg(text).arg(entry - m_palette.begin());
        }
        if (image.hasAlpha()) {
            text = tr("%1, alpha %2").arg(text).arg(p[3]);
        }
    }
    if (m_pane->text() != text) {
        m_pane->setText(text);
    }
}
