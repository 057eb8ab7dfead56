// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "ImagePyramid.h"

#include <QAbstractScrollArea>
#include <QPoint>
#include <QRectF>
#include <QSize>
#include <optional>

class ViewPanning;

class ImageDocument;

// The view: the working image centred, with scroll bars where it does not fit, or a hint when
// there is no image. Sizes, scroll positions and zooms are in device pixels: at 100 % every
// image pixel covers one device pixel on any screen; zooming in draws sharp blocks, zooming out
// averages from halved copies of the image.
class ImageView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit ImageView(const ImageDocument& document, QWidget* parent = nullptr);
    ~ImageView() override;

    static const char kHint[];

    // The zoom the image is shown at: the chosen one, or while Fit to Window is on the fitted.
    double zoom() const;
    bool isFitToWindow() const { return m_fitToWindow; }
    // The halved copies made so far, for the memory they take.
    const ImagePyramid& pyramid() const { return m_pyramid; }
    // The viewport in device pixels, inside any scroll bars.
    QSize viewSizeInDevicePixels() const;
    // The part of the viewport that shows the picture, in its logical pixels; empty with none.
    QRectF pictureArea() const;

    void zoomIn();
    void zoomOut();
    void showActualSize();
    void toggleFitToWindow();
    void setFitToWindow(bool on);
    // A zoom typed or picked, about the view's centre; leaves Fit to Window.
    void setZoom(double zoom);
    // On a dark background, fitted unless a zoom was chosen for this picture, the pointer
    // hidden while it rests.
    void setFullScreen(bool on);
    // Home, End, Ctrl+Home, Ctrl+End: to the top or bottom edge, or to a corner.
    void scrollToTop();
    void scrollToBottom();
    void scrollToTopLeft();
    void scrollToBottomRight();
    // Ctrl+Left, Ctrl+Right: a tenth of the view sideways; Ctrl+Page Up, Ctrl+Page Down: a view.
    void scrollLeft();
    void scrollRight();
    void scrollPageLeft();
    void scrollPageRight();

signals:
    // The zoom shown, or whether Fit to Window is on, may have changed.
    void zoomChanged();
    // The image pixel under the pointer (column, row from the top of the picture as shown) is
    // another one, or none now that the pointer is off the picture.
    void pointedPixelChanged(std::optional<QPoint> pixel);
    // With the left button, on the picture or beside it.
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void imageChanged(bool replaced);
    void imageTurned(bool clockwise);
    QSize imageSize() const;
    // The viewport's size if it had no scroll bars, in device pixels.
    QSize fullViewSizeInDevicePixels() const;
    // Shows the image at zoom, keeping the image point under anchor (device pixels of the view)
    // where it is; leaves Fit to Window.
    void zoomTo(double zoom, QPoint anchor);
    void zoomAboutCentre(double zoom);
    void drawImage(QPainter& painter);
    // Scroll bars only on an axis on which the zoomed image does not fit; cheap when nothing
    // changes, so that a paint may call it.
    void setScrollSize(QSize total);
    void updateBars();
    QPoint scrollPosition() const;
    // Tells of the pixel under the pointer when it is another one; the pointer, the zoom, the
    // scroll position or the picture may have moved.
    void reportPointer();

    const ImageDocument& m_document;
    double m_zoom = 1;
    bool m_fitToWindow = false;
    bool m_fullScreen = false;
    bool m_zoomChosen = false; // for this picture
    ViewPanning* m_panning;
    int m_wheelDelta = 0;  // wheel turns of less than a notch, kept until they make one
    QSize m_total{-1, -1}; // the scroll range's size; none set yet
    ImagePyramid m_pyramid;
    std::optional<QPointF> m_pointer; // in the viewport, while it is there
    std::optional<QPoint> m_pointedPixel;
};
