// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <cstdint>
#include <memory>

class BmpImage;
class ColourCensus;
class QTimer;

// The number of colours a picture uses, counted a slice of rows at a time from the event loop,
// so that the window stays responsive on a big picture and nothing is counted while the picture
// changes under another thread. A transparent pixel counts as one colour whatever its others.
class ColourCount : public QObject {
    Q_OBJECT

public:
    explicit ColourCount(QObject* parent = nullptr);
    ~ColourCount() override;

    // Counts image afresh; it must stay as it is until counted or the next start or stop.
    void start(const BmpImage& image);
    void stop();
    bool isCounting() const;

signals:
    // Every row counted; the memory for the count could not be had: failed.
    void counted(std::int64_t colours);
    void failed();

private:
    void countSlice();

    const BmpImage* m_image = nullptr;
    std::unique_ptr<ColourCensus> m_census;
    std::int32_t m_row = 0; // the next row to count, from the bottom
    QTimer* m_timer;
};
