// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ProgramTitle.h"

#include <QCoreApplication>

QString ProgramTitle() {
    return QCoreApplication::translate("Tavrio", "Tavrio");
}
