// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ImageView.h"

#include "ImageDocument.h"
#include "RowPainter.h"
#include "ViewGeometry.h"
#include "ViewPanning.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QWheelEvent>
#include <cmath>
#include <limits>

namespace {

const QString kFitKey = QStringLiteral("View/FitToWindow");
constexpr int kWheelNotch = 120;
const QColor kFullScreenBackground(24, 24, 24);
// The scroll range clamps the far edges.
constexpr int kFarEdge = std::numeric_limits<int>::max();

int ToDevice(int logical, qreal ratio) {
    return static_cast<int>(std::lround(logical * ratio));
}

} // namespace

const char ImageView::kHint[] =
    QT_TRANSLATE_NOOP("ImageView", "To open a bitmap use either [Ctrl+O] or [File->Open]");

ImageView::ImageView(const ImageDocument& document, QWidget* parent)
    : QAbstractScrollArea(parent), m_document(document),
      m_fitToWindow(QSettings().value(kFitKey, 0).toInt() != 0), m_panning(new ViewPanning(*this)) {
    connect(m_panning, &ViewPanning::doubleClicked, this, &ImageView::doubleClicked);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(true); // the system window colour
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setMouseTracking(true); // the pixel under the pointer is told
    // A file read again is the same picture's new state: its zoom and place stay.
    connect(&document, &ImageDocument::imageReplaced, this,
            [this](bool reread) { imageChanged(!reread); });
    connect(&document, &ImageDocument::imageEdited, this, [this] { imageChanged(false); });
    connect(&document, &ImageDocument::imageTurned, this, &ImageView::imageTurned);
}

// First: the viewport's last events would reach it through a view half taken down.
ImageView::~ImageView() {
    delete m_panning;
}

// A turned picture keeps its zoom, and the point that was at the view's centre stays there.
void ImageView::imageTurned(bool clockwise) {
    const QSize turned = imageSize();
    if (m_fitToWindow || turned.isEmpty()) {
        return;
    }
    const QSize view = viewSizeInDevicePixels();
    const QPoint scroll =
        ScrollAfterTurn(turned.transposed(), m_zoom, view, scrollPosition(), clockwise);
    setScrollSize(ZoomedSize(turned, m_zoom));
    horizontalScrollBar()->setValue(scroll.x());
    verticalScrollBar()->setValue(scroll.y());
}

// Any change of the pixels makes the halved copies stale; a new image starts at 100 %, at its
// top-left corner.
void ImageView::imageChanged(bool replaced) {
    m_pyramid = ImagePyramid(&m_document.image());
    if (replaced) {
        m_zoom = 1;
        m_zoomChosen = false;
        horizontalScrollBar()->setValue(0);
        verticalScrollBar()->setValue(0);
    }
    viewport()->update();
    emit zoomChanged();
}

QSize ImageView::imageSize() const {
    if (!m_document.hasImage()) {
        return {0, 0};
    }
    return {m_document.image().width(), m_document.image().height()};
}

double ImageView::zoom() const {
    const QSize image = imageSize();
    if ((m_fitToWindow || (m_fullScreen && !m_zoomChosen)) && !image.isEmpty()) {
        return FitZoom(image, fullViewSizeInDevicePixels());
    }
    return m_zoom;
}

QSize ImageView::viewSizeInDevicePixels() const {
    const qreal ratio = viewport()->devicePixelRatio();
    return {ToDevice(viewport()->width(), ratio), ToDevice(viewport()->height(), ratio)};
}

QSize ImageView::fullViewSizeInDevicePixels() const {
    const qreal ratio = viewport()->devicePixelRatio();
    const QSize full = maximumViewportSize();
    return {ToDevice(full.width(), ratio), ToDevice(full.height(), ratio)};
}

QRectF ImageView::pictureArea() const {
    const QSize image = imageSize();
    if (image.isEmpty()) {
        return {};
    }
    const PixelRect shown =
        PlaceImage(image, zoom(), viewSizeInDevicePixels(), scrollPosition()).visible;
    const qreal ratio = viewport()->devicePixelRatio();
    return {shown.left / ratio, shown.top / ratio, shown.width() / ratio, shown.height() / ratio};
}

// Whatever moves the picture under the pointer paints it again.
void ImageView::paintEvent(QPaintEvent* event) {
    const auto report = qScopeGuard([this] { reportPointer(); });
    QPainter painter(viewport());
    painter.setClipRegion(event->region());
    if (!imageSize().isEmpty()) {
        drawImage(painter);
        return;
    }
    // The hint, centred with its baseline on the middle; in lines centred on the middle where
    // a narrow window (or a long translation) has no room for it on one.
    const QString hint = tr(kHint);
    painter.setPen(palette().color(QPalette::Text));
    const QFontMetrics metrics = painter.fontMetrics();
    const int advance = metrics.horizontalAdvance(hint);
    const int room = viewport()->width() - 2 * metrics.averageCharWidth();
    if (advance <= room) {
        painter.drawText(QPoint(viewport()->width() / 2 - advance / 2, viewport()->height() / 2),
                         hint);
        return;
    }
    const QRect lines =
        metrics.boundingRect(QRect(0, 0, room, 0), Qt::AlignHCenter | Qt::TextWordWrap, hint);
    QRect place(0, 0, room, lines.height());
    place.moveCenter(viewport()->rect().center());
    painter.drawText(place, Qt::AlignHCenter | Qt::TextWordWrap, hint);
}

void ImageView::drawImage(QPainter& painter) {
    const QSize image = imageSize();
    const double shown = zoom();
    setScrollSize(ZoomedSize(image, shown));
    const QSize view = viewSizeInDevicePixels();
    const QPoint scroll = scrollPosition();
    const bool alpha = m_document.image().hasAlpha();
    if (shown == 1) {
        // The natural size: the rows straight from the image's block, one device pixel each.
        const QPoint origin = PlaceImage(image, 1, view, scroll).origin;
        if (alpha) {
            DrawCheckerboard(painter, QRectF(origin, image), origin);
        }
        DrawRows(painter, m_document.image(), origin);
        return;
    }
    // Larger: each pixel a sharp block. Smaller: from the halved copy at or just above the zoom,
    // smoothly scaled the rest of the way, so that every pixel counts.
    const BmpImage* source = &m_pyramid.level(shown < 1 ? ImagePyramid::levelForZoom(shown) : 0);
    if (!source->hasImage()) {
        source = &m_document.image(); // no memory for the copy: draw from the image itself
    }
    const ImagePlacement placed =
        PlaceImage(image, shown, view, scroll, {source->width(), source->height()});
    const QRectF target(QPointF(placed.left, placed.top), QPointF(placed.right, placed.bottom));
    if (alpha) {
        DrawCheckerboard(painter, target, placed.origin);
    }
    DrawScaledRows(painter, *source, placed.source, target, shown < 1);
}

void ImageView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateBars();
    emit zoomChanged(); // a fitted zoom follows the window
}

void ImageView::zoomTo(double zoom, QPoint anchor) {
    const QSize image = imageSize();
    const double from = this->zoom();
    setFitToWindow(false); // picking a zoom leaves the mode
    m_zoom = zoom;
    m_zoomChosen = true;
    if (!image.isEmpty()) {
        const QPoint scroll = ScrollKeepingPoint(image, from, zoom, viewSizeInDevicePixels(),
                                                 scrollPosition(), anchor);
        setScrollSize(ZoomedSize(image, zoom));
        horizontalScrollBar()->setValue(scroll.x());
        verticalScrollBar()->setValue(scroll.y());
        viewport()->update();
    }
    emit zoomChanged();
}

void ImageView::zoomAboutCentre(double zoom) {
    const QSize view = viewSizeInDevicePixels();
    zoomTo(zoom, {view.width() / 2, view.height() / 2});
}

void ImageView::zoomIn() {
    zoomAboutCentre(NextZoomIn(zoom()));
}

void ImageView::zoomOut() {
    zoomAboutCentre(NextZoomOut(zoom()));
}

void ImageView::setZoom(double zoom) {
    zoomAboutCentre(zoom);
}

void ImageView::showActualSize() {
    zoomAboutCentre(1);
}

void ImageView::toggleFitToWindow() {
    setFitToWindow(!m_fitToWindow);
}

void ImageView::setFitToWindow(bool on) {
    if (on == m_fitToWindow) {
        return;
    }
    const double shown = zoom();
    m_fitToWindow = on;
    if (!on) {
        m_zoom = shown; // what was fitted stays, until the user picks another zoom
    }
    QSettings().setValue(kFitKey, on ? 1 : 0);
    viewport()->update();
    emit zoomChanged();
}

void ImageView::setFullScreen(bool on) {
    m_fullScreen = on;
    if (on) {
        QPalette dark = viewport()->palette();
        dark.setColor(QPalette::Base, kFullScreenBackground);
        dark.setColor(QPalette::Text, Qt::lightGray);
        viewport()->setPalette(dark);
        setPalette(dark);
    } else {
        viewport()->setPalette(QPalette());
        setPalette(QPalette());
    }
    m_panning->hidePointerAtRest(on);
    viewport()->update();
    emit zoomChanged();
}

bool ImageView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        m_pointer = static_cast<QMouseEvent*>(event)->position();
        reportPointer();
    } else if (event->type() == QEvent::Leave) {
        m_pointer.reset();
        reportPointer();
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void ImageView::reportPointer() {
    std::optional<QPoint> pixel;
    if (m_pointer) {
        pixel = ImagePixelAt(imageSize(), zoom(), viewSizeInDevicePixels(), scrollPosition(),
                             *m_pointer * viewport()->devicePixelRatio());
    }
    if (pixel != m_pointedPixel) {
        m_pointedPixel = pixel;
        emit pointedPixelChanged(pixel);
    }
}

void ImageView::scrollToTop() {
    verticalScrollBar()->setValue(0);
}

void ImageView::scrollToBottom() {
    verticalScrollBar()->setValue(kFarEdge);
}

void ImageView::scrollToTopLeft() {
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

void ImageView::scrollToBottomRight() {
    horizontalScrollBar()->setValue(kFarEdge);
    verticalScrollBar()->setValue(kFarEdge);
}

void ImageView::scrollLeft() {
    horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
}

void ImageView::scrollRight() {
    horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
}

void ImageView::scrollPageLeft() {
    horizontalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
}

void ImageView::scrollPageRight() {
    horizontalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
}

void ImageView::wheelEvent(QWheelEvent* event) {
    const QPoint angle = event->angleDelta();
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    event->accept();
    if (event->modifiers() & Qt::ControlModifier) {
        const QPointF at = event->position() * viewport()->devicePixelRatio();
        m_wheelDelta += delta;
        while (m_wheelDelta >= kWheelNotch || m_wheelDelta <= -kWheelNotch) {
            const bool in = m_wheelDelta > 0;
            m_wheelDelta += in ? -kWheelNotch : kWheelNotch;
            zoomTo(in ? NextZoomIn(zoom()) : NextZoomOut(zoom()), at.toPoint());
        }
        return;
    }
    // Lines of a tenth of the view, as many a notch as the desktop asks for.
    QScrollBar* bar = (event->modifiers() & Qt::ShiftModifier) || angle.y() == 0
                          ? horizontalScrollBar()
                          : verticalScrollBar();
    bar->setValue(bar->value() -
                  delta * QApplication::wheelScrollLines() * bar->singleStep() / kWheelNotch);
}

void ImageView::setScrollSize(QSize total) {
    if (total != m_total) {
        m_total = total;
        updateBars();
    }
}

void ImageView::updateBars() {
    if (m_total.width() < 0) {
        return;
    }
    // A bar is needed where the total does not fit; one bar takes room from the other axis.
    const QSize full = fullViewSizeInDevicePixels();
    const int bar = ToDevice(style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this),
                             viewport()->devicePixelRatio());
    bool needH = m_total.width() > full.width();
    bool needV = m_total.height() > full.height();
    if (needH && !needV) {
        needV = m_total.height() > full.height() - bar;
    }
    if (needV && !needH) {
        needH = m_total.width() > full.width() - bar;
    }
    const auto policy = [](bool on) { return on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff; };
    if (horizontalScrollBarPolicy() != policy(needH)) {
        setHorizontalScrollBarPolicy(policy(needH));
    }
    if (verticalScrollBarPolicy() != policy(needV)) {
        setVerticalScrollBarPolicy(policy(needV));
    }
    const QSize shown = viewSizeInDevicePixels();
    const auto fit = [](QScrollBar* scrollBar, int total, int page) {
        scrollBar->setPageStep(std::max(1, page));
        scrollBar->setSingleStep(std::max(1, page / 10));
        scrollBar->setRange(0, std::max(0, total - page));
    };
    fit(horizontalScrollBar(), m_total.width(), shown.width());
    fit(verticalScrollBar(), m_total.height(), shown.height());
}

QPoint ImageView::scrollPosition() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}
