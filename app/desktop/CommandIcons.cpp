// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "CommandIcons.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QSvgRenderer>

namespace {

constexpr int kPictureSize = 16;
// The common screen scales; QIcon takes the nearest drawn size for any other.
constexpr double kScales[] = {1, 1.25, 1.5, 1.75, 2, 2.5, 3};

} // namespace

QIcon BuiltInPicture(const char* name) {
    QSvgRenderer renderer(QStringLiteral(":/pictures/%1.svg").arg(QLatin1String(name)));
    QIcon icon;
    if (!renderer.isValid()) {
        return icon;
    }
    for (const double scale : kScales) {
        const int side = static_cast<int>(kPictureSize * scale);
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

QIcon CommandIcon(const char* themeName, const char* picture) {
    // The picture is drawn only where the theme lacks the icon: at start and on each theme change.
    if (themeName != nullptr && QIcon::hasThemeIcon(QLatin1String(themeName))) {
        return QIcon::fromTheme(QLatin1String(themeName));
    }
    return picture != nullptr ? BuiltInPicture(picture) : QIcon();
}

QIcon ProgramIcon() {
    // Relative on purpose: the icon of the folder the program was started from, if it has one.
    const QIcon icon(QStringLiteral("res/Tavrio.ico"));
    if (!icon.availableSizes().isEmpty()) {
        return icon;
    }
    return QIcon::fromTheme(QGuiApplication::desktopFileName(),
                            QIcon(QStringLiteral(":/Tavrio.ico")));
}
