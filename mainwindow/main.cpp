#include <QApplication>

#include "platform/gui/deutsch.h"
#include "mainwindow/befehle_zuzahlung.h"
#include "platform/gui/meldung_box.h"
#include "mainwindow/start.h"
#include "appearance/stilmanager.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Salvorantes"));
    deutsch_einrichten(app);
    meldungsboxen_einrichten();
    zuzahlung_rueckmeldung_einrichten();
    stilmanager_einrichten();
    return salvorantes_starten(app);
}
