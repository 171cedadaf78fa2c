#pragma once
// The choice lists of the windows, held apart from the widgets. The list readers fill them
// under the name of the window's list ("TDateneingabe.ListBox2"); a window takes the entries
// of its lists when it opens. Entries are distinct regardless of letter case; the first
// spelling read is kept.

#include <QString>
#include <QStringList>

namespace auswahl {

QStringList eintraege(const QString& liste);
// Adds `wert` unless the list holds an entry equal to it regardless of case; keeps sorted
// lists sorted. Returns true when it was added.
bool hinzufuegen(const QString& liste, const QString& wert);
// The same for each value in order, in n log n for a sorted list (the result equals adding
// them one by one).
void alle_hinzufuegen(const QString& liste, const QStringList& werte);
void leeren(const QString& liste);
void leeren(const QStringList& listen);
// Replaces the target's entries with the source's, in the source's order.
void kopieren(const QString& quelle, const QString& ziel);
void kopieren(const QString& quelle, const QStringList& ziele);
// Switches alphabetical order on (case-insensitive, as the list controls sort).
void sortiert_setzen(const QString& liste, bool sortiert = true);
bool sortiert(const QString& liste);
// Case-insensitive exact lookup; -1 when missing.
int finden(const QString& liste, const QString& wert);
// Sets the entries as they are (no distinct test).
void setzen(const QString& liste, const QStringList& werte);
// Removes every list (tests and start-up).
void alle_leeren();

// The value tests of the list readers: non-blank = greater than a single blank in byte
// order; non-empty = length not 0.
bool nicht_leer_blank(const QString& text);
inline bool nicht_leer(const QString& text) { return !text.isEmpty(); }

// "Fenster.ListBox" names for a range: namen("TForm9.ListBox", 1, 8).
QStringList namen(const QString& praefix, int von, int bis);

}  // namespace auswahl
