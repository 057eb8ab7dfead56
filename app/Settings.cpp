// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "Settings.h"

#include <QFileInfo>

// Keeps the settings in Qt's native per-user store and fills it once from an older INI store.
Settings::Settings()
    : QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("tavrio"),
                QStringLiteral("tavrio")) {}

void Settings::takeOverEarlierSettings() {
    Settings settings;
    // An existing file ends the takeover here, so values changed since are not overwritten by the
    // earlier ones.
    if (QFileInfo::exists(settings.fileName())) {
        return;
    }
    const QSettings earlier(QSettings::IniFormat, QSettings::UserScope,
                            QStringLiteral("Local AppWizard-Generated Applications"),
                            QStringLiteral("Tavrio"));
    for (const QString& key : earlier.allKeys()) {
        settings.setValue(key, earlier.value(key));
    }
    settings.sync();
}
