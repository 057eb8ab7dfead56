// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QSettings>

// The program's settings, where Linux programs keep theirs: $XDG_CONFIG_HOME/tavrio/tavrio.conf
// (~/.config when XDG_CONFIG_HOME is not set).
class Settings : public QSettings {
public:
    Settings();

    // At the first start without that file, every key of the settings of the program's earlier
    // versions is copied into it at once; their file stays as it is.
    static void takeOverEarlierSettings();
};
