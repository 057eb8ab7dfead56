// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "WindowState.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>

namespace {

// Keeps the window's geometry and the layout of its bars as two Base64 texts in the application's
// settings. Restoring first lays down a default geometry, then puts each saved value over it where
// there is one; saving writes both under the same keys.
const QString kGeometryKey = QStringLiteral("Window/Geometry");
const QString kStateKey = QStringLiteral("Window/State");

} // namespace

void RestoreWindowState(QMainWindow& window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // On an available area of 1920 x 1040 this gives 1280 x 693, set in by 320 and 173.
        const QSize size(area.width() * 2 / 3, area.height() * 2 / 3);
        window.setGeometry(QRect(area.topLeft() + QPoint((area.width() - size.width()) / 2,
                                                         (area.height() - size.height()) / 2),
                                 size));
    }
    const QSettings settings;
    const auto read = [&settings](const QString& key) {
        // A missing key comes out as an empty array, which leaves the default in place.
        return QByteArray::fromBase64(settings.value(key).toString().toLatin1());
    };
    if (const QByteArray geometry = read(kGeometryKey); !geometry.isEmpty()) {
        window.restoreGeometry(geometry);
    }
    if (const QByteArray state = read(kStateKey); !state.isEmpty()) {
        // Qt matches toolbars and docks by object name, so they have to exist before this call.
        window.restoreState(state);
    }
}

void SaveWindowState(const QMainWindow& window) {
    QSettings settings;
    settings.setValue(kGeometryKey, QString::fromLatin1(window.saveGeometry().toBase64()));
    settings.setValue(kStateKey, QString::fromLatin1(window.saveState().toBase64()));
}
