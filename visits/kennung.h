#pragma once
// Record id of a new health-book record: the smallest positive id that no record of the
// book file carries, and that no medication record (.med) or lab-value record (.lab) of the
// book still links to, so a new visit never inherits the linked records of a deleted one.

#include <QString>
#include <optional>

// The free id of the active book. nullopt when one of the three files exists but cannot be
// read; *fehler_datei (when given) then names the file. Missing files hold no ids.
std::optional<int> naechste_kennung_ermitteln(QString* fehler_datei = nullptr);

// The same for files given by path (tests and other books).
std::optional<int> naechste_kennung_ermitteln(const QString& sal_pfad, const QString& med_pfad,
                                              const QString& lab_pfad, QString* fehler_datei = nullptr);

// Shown when the search could not read a file; the visit is not saved.
QString kennung_fehler_text(const QString& datei_name);

// What the entry windows do before a save: naechste_kennung set to the free id of the active
// book and returned. When a file cannot be read the failure is shown, naechste_kennung stays
// 1 and nothing is returned.
std::optional<int> freie_kennung_holen();
