/*
 * Sets the German locale, then loads the translator and installs it; the application owns it.
 */
#include "deutsch.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool deutsch_einrichten(QApplication& app) {
    // Comes before the load, so number and date forms are German even when the result is false.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto* uebersetzung = new QTranslator(&app);
    if (!uebersetzung->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete uebersetzung;
        return false;
    }
    app.installTranslator(uebersetzung);
    return true;
}
