// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

// A palette as a grid of swatches, as many a row as the width holds, each with its index and
// its value (#RRGGBB) below it. A click on one puts its value on the clipboard as text.
class PaletteGrid : public QWidget {
    Q_OBJECT

public:
    explicit PaletteGrid(QWidget* parent = nullptr);

    // The entries, as 0x00RRGGBB.
    void setColours(std::vector<std::uint32_t> colours);
    const std::vector<std::uint32_t>& colours() const { return m_colours; }
    // Where entry index's colour is painted, and the entry at a point, if any.
    QRect swatchRect(int index) const;
    std::optional<int> entryAt(QPoint point) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

signals:
    // Entry index's value went to the clipboard.
    void copied(int index, const QString& value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QSize cellSize() const;
    int columns(int width) const;

    std::vector<std::uint32_t> m_colours;
};

// "#3A7FC0" for 0x003A7FC0.
QString ColourValueText(std::uint32_t rgb);
