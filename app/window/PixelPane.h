// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QPoint>
#include <cstdint>
#include <optional>
#include <vector>

class ImageDocument;
class QLabel;
class StatusBar;

// The status bar's pane of the pixel under the pointer: "x 120, y 45: #3A7FC0", counted from
// the top-left corner of the picture as shown. For a palette file it adds the entry of that
// colour in the file's table ("index 17", the first of equal entries) while the picture's
// colours are the file's (turns and flips keep them, an inversion does not); for a picture with
// alpha, its alpha. Empty while the pointer is off the picture; not there without one.
class PixelPane : public QObject {
    Q_OBJECT

public:
    PixelPane(StatusBar& bar, const ImageDocument& document, int rank);

    // The pixel under the pointer, as the view tells of it.
    void showPixel(std::optional<QPoint> pixel);

private:
    void readPalette();
    void show();

    StatusBar& m_bar;
    const ImageDocument& m_document;
    QLabel* m_pane;
    std::optional<QPoint> m_pixel;
    std::vector<std::uint32_t> m_palette; // the file's; empty for a file that has none
};
