// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QComboBox>
#include <optional>

class ImageView;

// The status bar's zoom pane: the zoom shown, in a box that takes one typed ("150", "150%",
// "12.5 %"; "1" is 100 % and "F" fits, as in eog) or picked from the steps of Zoom In and Out and
// Fit to Window. Text it cannot read gives way to the zoom shown again, and so do Escape and
// leaving the box without Return. Once a zoom is taken, or on Escape, the keys go back to the view.
class ZoomBox : public QComboBox {
    Q_OBJECT

public:
    ZoomBox(ImageView& view, QWidget* parent);

    // The view's zoom, or nothing and disabled without a picture.
    void showZoom(bool picture);

    // No minimum width: short of room, it gives way.
    QSize minimumSizeHint() const override;
    void showPopup() override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // What text asks for: a zoom, clamped to the steps' range, or Fit to Window (nullopt inside);
    // nullopt when it asks for neither.
    static std::optional<std::optional<double>> ReadZoom(const QString& text);
    void take(const std::optional<std::optional<double>>& choice);
    // The view's zoom, or the one last shown.
    void showText();
    void showShown();

    ImageView& m_view;
    bool m_picture = false;
    QString m_shown;
};
