// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QLocale>
#include <QString>
#include <memory>

class QTranslator;

// The folder of the program's catalogues, tavrio_<language>.qm: share/tavrio/translations beside
// the folder of the running program, as installed and as the build tree lays them out.
QString CatalogueFolder();

// The program's catalogue of the first of the locale's languages that has one (none when an
// English one comes first: the program's own texts are English); null without one.
std::unique_ptr<QTranslator> ProgramCatalogue(const QLocale& locale);

// The window's texts in the language of locale from here on, the standard dialogs' and buttons'
// (Qt's own catalogue) in the same language; English where the program has no catalogue. Each
// call replaces the catalogues of the one before. The language chosen, "en" for English.
QString UseTranslations(const QLocale& locale = QLocale());
