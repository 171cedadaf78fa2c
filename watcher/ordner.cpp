/*
 * Resolves file names against the watcher's three folders, all through pfad_aufloesen.
 */
#include "ordner.h"

#include "platform/pfad.h"

namespace waechter {

QString Ordner::datei(const QString& name) const { return pfad_aufloesen(daten, name); }
QString Ordner::programm_datei(const QString& name) const { return pfad_aufloesen(programm, name); }

QString Ordner::mitgeliefert_datei(const QString& name) const { return pfad_aufloesen(mitgeliefert, name); }

// Filled by position: the order must match the members, and a swap would still compile.
Ordner ordner_bestimmen() { return {daten_ordner_bestimmen(), programm_ordner(), mitgeliefert_ordner()}; }

}  // namespace waechter
