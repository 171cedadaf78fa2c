#include <QApplication>
#include <QDate>

#include "melodie.h"
#include "ordner.h"
#include "platform/gui/deutsch.h"
#include "platform/meldung_box.h"
#include "start.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Salvorantes_term"));
    deutsch_einrichten(app);
    meldungsboxen_einrichten();
    waechter::SoundMelodie melodie;
    return waechter::waechter_starten(app, waechter::ordner_bestimmen(), QDate::currentDate(), &melodie);
}
