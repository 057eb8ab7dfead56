// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QWidget>
#include <cstdint>

// "0x0000F800": a mask's eight hexadecimal digits.
QString MaskText(std::uint32_t mask);

// A bit-field mask as a bar of its 32 bits, the highest on the left: a set bit filled with the
// channel's colour, a clear one only outlined.
class MaskBar : public QWidget {
    Q_OBJECT

public:
    MaskBar(std::uint32_t mask, QColor colour, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // Where bit lies in the bar, for the tests.
    QRect bitRect(int bit) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int cellWidth() const;

    std::uint32_t m_mask;
    QColor m_colour;
};
