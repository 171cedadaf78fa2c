/*
 * Opens the watcher window if an appointment is due and keeps the event loop running until that
 * window asks to quit; otherwise the program ends with status 0.
 */
#include "start.h"

#include <QApplication>

#include "watcher/ordner.h"
#include "platform/gui/stil.h"
#include "watcher/tanzeigen.h"
#include "watcher/termine.h"
#include "watcher/texte.h"

namespace waechter {

std::unique_ptr<Tanzeigen> waechter_oeffnen(const Ordner& ordner, const QDate& heute, Melodie* melodie) {
    Sitzung sitzung = sitzung_lesen(ordner);
    // An unknown or empty style name applies "Windows"; the pass runs either way.
    sitzung.stil = stil_anwenden(sitzung.stil);
    QList<Termin> faellige = faellige_termine(termine_lesen(ordner.datei(kTerminDatei)), heute);
    if (faellige.isEmpty()) return nullptr;
    auto fenster = std::make_unique<Tanzeigen>(std::move(sitzung), std::move(faellige), melodie, heute);
    // On failure the unique_ptr destroys the window, so callers have only nullptr to check.
    if (!fenster->starten()) return nullptr;
    return fenster;
}

int waechter_starten(QApplication& app, const Ordner& ordner, const QDate& heute, Melodie* melodie) {
    std::unique_ptr<Tanzeigen> fenster = waechter_oeffnen(ordner, heute, melodie);
    if (!fenster) return 0;
    // Queued, so quit runs from the event loop after the emitting handler has returned.
    QObject::connect(fenster.get(), &Tanzeigen::programm_beenden, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    return app.exec();
}

}  // namespace waechter
