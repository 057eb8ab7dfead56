// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ZoomBox.h"

#include "ImageView.h"
#include "ViewGeometry.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace {

// Far above the largest step: the first step below it is the largest.
constexpr double kAboveSteps = 1e9;

} // namespace

ZoomBox::ZoomBox(ImageView& view, QWidget* parent) : QComboBox(parent), m_view(view) {
    setObjectName(QStringLiteral("zoom"));
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr); // "1" stays "1", not the first step that starts with it
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(static_cast<int>(ZoomText(NextZoomOut(kAboveSteps)).size()) + 1);
    setMaxVisibleItems(12);
    setToolTip(tr("Zoom: type a percentage, 1 for 100 % or F to fit the window"));
    addItem(tr("Fit to Window"));
    for (double zoom = NextZoomOut(0);; zoom = NextZoomIn(zoom)) {
        addItem(ZoomText(zoom), zoom);
        if (NextZoomIn(zoom) == zoom) {
            break;
        }
    }
    // The list as wide as its widest item, wider than the box.
    QAbstractItemView* list = QComboBox::view();
    list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() +
                          style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));
    // The box's own reading of its line would take a zoom shown ("13%" for 12.5 %) for a step;
    // the line is read here instead.
    disconnect(lineEdit(), &QLineEdit::returnPressed, nullptr, nullptr);
    disconnect(lineEdit(), &QLineEdit::editingFinished, nullptr, nullptr);
    // Once: the box hands an ignored Return to its line again, which by then shows the zoom taken.
    connect(lineEdit(), &QLineEdit::returnPressed, this, [this] {
        if (lineEdit()->isModified()) {
            take(ReadZoom(lineEdit()->text()));
        }
    });
    connect(this, &QComboBox::activated, this, [this](int index) {
        const QVariant zoom = itemData(index);
        take(zoom.isValid() ? std::optional<double>(zoom.toDouble()) : std::nullopt);
    });
    showZoom(false);
}

std::optional<std::optional<double>> ZoomBox::ReadZoom(const QString& text) {
    QString number = text.trimmed();
    if (number.compare(QStringLiteral("F"), Qt::CaseInsensitive) == 0) {
        return std::optional<double>();
    }
    const QLocale locale;
    bool percent = false;
    for (const QString& sign : {QStringLiteral("%"), locale.percent(), QStringLiteral("\uFF05")}) {
        if (!sign.isEmpty() && number.endsWith(sign)) {
            number.chop(sign.size());
            number = number.trimmed();
            percent = true;
            break;
        }
    }
    bool read = false;
    double value = locale.toDouble(number, &read);
    if (!read) {
        value = QLocale::c().toDouble(number, &read);
    }
    if (!read || !std::isfinite(value) || value <= 0) {
        return std::nullopt;
    }
    const double zoom = !percent && number == QStringLiteral("1") ? 1 : value / 100;
    return std::optional<double>(std::clamp(zoom, NextZoomOut(0), NextZoomOut(kAboveSteps)));
}

void ZoomBox::take(const std::optional<std::optional<double>>& choice) {
    if (choice && m_picture) {
        if (*choice) {
            m_view.setZoom(**choice);
        } else {
            m_view.setFitToWindow(true);
        }
        m_view.setFocus(Qt::OtherFocusReason);
    }
    showText(); // the zoom taken, or the one shown before
}

// A zoom that follows the window's size leaves what is being typed alone.
void ZoomBox::showZoom(bool picture) {
    m_picture = picture;
    setEnabled(picture);
    m_shown = picture ? ZoomText(m_view.zoom()) : QString();
    if (!picture || !lineEdit()->hasFocus() || !lineEdit()->isModified()) {
        showShown();
    }
}

void ZoomBox::showText() {
    m_shown = m_picture ? ZoomText(m_view.zoom()) : QString();
    showShown();
}

void ZoomBox::showShown() {
    if (lineEdit()->text() != m_shown) {
        lineEdit()->setText(m_shown);
    }
    lineEdit()->setModified(false);
}

QSize ZoomBox::minimumSizeHint() const {
    return {0, QComboBox::minimumSizeHint().height()};
}

// The list opens on the step shown, where the zoom is one.
void ZoomBox::showPopup() {
    if (const int shown = findText(lineEdit()->text()); shown >= 0) {
        setCurrentIndex(shown);
    }
    QComboBox::showPopup();
}

// Escape gives the zoom shown back and the keys to the view, instead of leaving full screen.
bool ZoomBox::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    return QComboBox::event(event);
}

void ZoomBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape) {
        QComboBox::keyPressEvent(event);
        return;
    }
    showText();
    m_view.setFocus(Qt::OtherFocusReason);
}

// The line passes its focus on to the box. What was shown comes back without asking the view,
// which a closing window may have taken down already.
void ZoomBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason) {
        showShown();
    }
}
