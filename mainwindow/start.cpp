#include "start.h"

#include <QApplication>
#include <QLabel>

#include "globale.h"
#include "meldung_box.h"

int salvorantes_starten(QApplication& app) {
    meldungsboxen_einrichten();
    globale_zuruecksetzen(QCoreApplication::applicationDirPath());
    QLabel fenster(QStringLiteral("Salvorantes"));
    fenster.setWindowTitle(QStringLiteral("Salvorantes"));
    fenster.resize(400, 200);
    fenster.show();
    return app.exec();
}
