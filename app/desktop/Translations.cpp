// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

std::unique_ptr<QTranslator> g_program;
std::unique_ptr<QTranslator> g_qt;

} // namespace

QString CatalogueFolder() {
    // The running program's own file, also before the application object exists (--help).
    const QFileInfo program(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")));
    return QDir::cleanPath(program.absolutePath() +
                           QStringLiteral("/../share/tavrio/translations"));
}

std::unique_ptr<QTranslator> ProgramCatalogue(const QLocale& locale) {
    const QString folder = CatalogueFolder();
    for (const QString& language : locale.uiLanguages()) {
        if (QLocale(language).language() == QLocale::English) {
            return nullptr;
        }
        // Each language with its own fallbacks: de-AT, then de.
        auto catalogue = std::make_unique<QTranslator>();
        if (catalogue->load(QLocale(language), QStringLiteral("tavrio"), QStringLiteral("_"),
                            folder)) {
            return catalogue;
        }
    }
    return nullptr;
}

QString UseTranslations(const QLocale& locale) {
    for (std::unique_ptr<QTranslator>* old : {&g_program, &g_qt}) {
        if (*old) {
            QCoreApplication::removeTranslator(old->get());
            old->reset();
        }
    }
    g_program = ProgramCatalogue(locale);
    if (!g_program) {
        return QStringLiteral("en");
    }
    // Qt's own in the program's language, not the locale's first: one language throughout. The
    // program's is installed last, so that it is asked first.
    g_qt = std::make_unique<QTranslator>();
    if (g_qt->load(QLocale(g_program->language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(g_qt.get());
    } else {
        g_qt.reset();
    }
    QCoreApplication::installTranslator(g_program.get());
    return g_program->language();
}
