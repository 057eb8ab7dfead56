// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// The picture's rows on a surface with alpha, as a Wayland compositor's buffers are: an opaque
// picture stays opaque, in its own colours, at its natural size and zoomed.
#include "RowPainter.h"

#include "BmpFixtures.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

constexpr int kWidth = 7, kHeight = 5;

QImage SurfaceWithAlpha() {
    QImage surface(20, 16, QImage::Format_ARGB32_Premultiplied);
    surface.fill(Qt::white);
    return surface;
}

void ExpectPictureAt(const QImage& surface, QPoint at, int zoom) {
    for (int y = 0; y < kHeight * zoom; ++y) {
        for (int x = 0; x < kWidth * zoom; ++x) {
            ASSERT_EQ(surface.pixel(at + QPoint(x, y)),
                      0xFF000000 | CoordinateColour(x / zoom, y / zoom))
                << x << "," << y << " at zoom " << zoom;
        }
    }
}

TEST(RowPainter, AnOpaquePictureStaysOpaqueOnASurfaceWithAlpha) {
    const BmpImage picture = LoadBytes(CoordinateFile(kWidth, kHeight));
    QImage surface = SurfaceWithAlpha();
    {
        QPainter painter(&surface);
        DrawRows(painter, picture, {2, 3});
    }
    ExpectPictureAt(surface, {2, 3}, 1);
    EXPECT_EQ(surface.pixel(1, 3), 0xFFFFFFFF); // beside it, the surface as it was
}

TEST(RowPainter, AZoomedOpaquePictureStaysOpaqueOnASurfaceWithAlpha) {
    const BmpImage picture = LoadBytes(CoordinateFile(kWidth, kHeight));
    for (bool smooth : {false, true}) {
        QImage surface = SurfaceWithAlpha();
        {
            QPainter painter(&surface);
            DrawScaledRows(painter, picture, PixelRect{0, 0, kWidth, kHeight},
                           QRectF(1, 2, 2 * kWidth, 2 * kHeight), smooth);
        }
        if (smooth) { // blended between pixels: only whether each is opaque is certain
            for (int y = 2; y < 2 + 2 * kHeight; ++y) {
                for (int x = 1; x < 1 + 2 * kWidth; ++x) {
                    ASSERT_EQ(qAlpha(surface.pixel(x, y)), 255) << x << "," << y;
                }
            }
        } else {
            ExpectPictureAt(surface, {1, 2}, 2);
        }
    }
}

} // namespace
