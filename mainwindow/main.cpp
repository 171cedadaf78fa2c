#include <QApplication>

#include "deutsch.h"
#include "mainwindow/befehle_zuzahlung.h"
#include "meldung_box.h"
#include "start.h"
#include "stilmanager.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Salvorantes"));
    deutsch_einrichten(app);
    meldungsboxen_einrichten();
    zuzahlung_rueckmeldung_einrichten();
    stilmanager_einrichten();
    return salvorantes_starten(app);
}
