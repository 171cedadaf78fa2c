#include <QApplication>

#include "platform/gui/deutsch.h"
#include "mainwindow/befehle_zuzahlung.h"
#include "platform/gui/meldung_box.h"
#include "platform/gui/ordner_protokoll.h"
#include "platform/gui/schrift_vorlauf.h"
#include "mainwindow/start.h"
#include "storage/datenordner_sperre.h"
#include "appearance/stilmanager.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Qt's font database is filled on a worker while the start reads the settings and builds the
    // windows (one of the start's kept devices, bench/README.md).
    const SchriftVorlauf schriften;
    QApplication::setApplicationName(QStringLiteral("Salvorantes"));
    // The installed menu entry (desktop/): task bars group the windows with it.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.salvorantes.Salvorantes"));
    ordner_protokoll_einrichten();
    deutsch_einrichten(app);
    meldungsboxen_einrichten();
    if (!datenordner_allein_belegen()) return 1;  // another program holds the data folder
    zuzahlung_rueckmeldung_einrichten();
    stilmanager_einrichten();
    return salvorantes_starten(app);
}
