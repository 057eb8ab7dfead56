// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ColourCount.h"

#include "BmpImage.h"
#include "ColourCensus.h"

#include <QTimer>
#include <algorithm>
#include <new>

namespace {

// About a millisecond of counting between two turns of the event loop.
constexpr std::int64_t kPixelsASlice = 1 << 20;

} // namespace

// A zero interval makes the timer fire on each turn of the event loop, so slices alternate with
// input and painting.
ColourCount::ColourCount(QObject* parent) : QObject(parent), m_timer(new QTimer(this)) {
    m_timer->setInterval(0);
    connect(m_timer, &QTimer::timeout, this, &ColourCount::countSlice);
}

// Defined here because destroying the unique_ptr needs the complete ColourCensus, which the header
// only declares.
ColourCount::~ColourCount() = default;

void ColourCount::start(const BmpImage& image) {
    stop();
    if (!image.hasImage()) {
        return;
    }
    // Only the address is kept, so the image must outlive the count.
    m_image = &image;
    m_row = 0;
    m_timer->start();
}

void ColourCount::stop() {
    m_timer->stop();
    m_census.reset();
    m_image = nullptr;
}

bool ColourCount::isCounting() const {
    return m_timer->isActive();
}

// The census's tables are made in the first slice, not by the start.
void ColourCount::countSlice() {
    if (!m_census) {
        try {
            m_census = std::make_unique<ColourCensus>(
                1, m_image->hasAlpha() ? FourthByte::Alpha : FourthByte::Padding,
                PastTheLimit::KeepCounting);
        } catch (const std::bad_alloc&) {
            stop();
            emit failed();
        }
        return;
    }
    const std::int32_t width = m_image->width();
    // A width of 4000 gives 1048576 / 4000 = 262 rows a slice; the minimum of 1 keeps wider rows
    // advancing.
    const auto rows = static_cast<std::int32_t>(std::max<std::int64_t>(1, kPixelsASlice / width));
    const auto end = static_cast<std::int32_t>(
        std::min<std::int64_t>(m_image->height(), std::int64_t{m_row} + rows));
    try {
        for (; m_row < end; ++m_row) {
            m_census->addRow(m_image->pixelAddress(0, m_row), width);
        }
    } catch (const std::bad_alloc&) {
        // Stopping before the signal lets a slot find the counter idle and start it again.
        stop();
        emit failed();
        return;
    }
    if (m_row == m_image->height()) {
        // The total is read first because stop destroys the census.
        const std::int64_t colours = m_census->total();
        stop();
        emit counted(colours);
    }
}
