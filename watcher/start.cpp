#include "start.h"

#include <QApplication>

#include "ordner.h"
#include "platform/gui/stil.h"
#include "tanzeigen.h"
#include "termine.h"
#include "texte.h"

namespace waechter {

int waechter_starten(QApplication& app, const Ordner& ordner, const QDate& heute, Melodie* melodie) {
    Sitzung sitzung = sitzung_lesen(ordner);
    // An unknown or empty style name applies "Windows"; the pass runs either way.
    sitzung.stil = stil_anwenden(sitzung.stil);
    QList<Termin> faellige = faellige_termine(termine_lesen(ordner.datei(kTerminDatei)), heute);
    if (faellige.isEmpty()) return 0;

    Tanzeigen fenster(std::move(sitzung), std::move(faellige), melodie, heute);
    QObject::connect(&fenster, &Tanzeigen::programm_beenden, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    if (!fenster.starten()) return 0;
    return app.exec();
}

}  // namespace waechter
