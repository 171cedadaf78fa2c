#pragma once
// The PRISCUS check and the user's own active-ingredient list, without windows.
//
// "Priscus.txt" (program folder, supplied by the user): one active ingredient per line,
// Windows-1252 or UTF-8 with a byte-order mark, lines ended by CR LF or LF. The check reads
// only this file; without it nothing is checked.
// "Priscus_Liste.Psc" (program folder, one file for all books): the own names as
// TPriscus_satz records, duplicates and empty names allowed.

#include <QString>
#include <QStringList>
#include <optional>

inline const QString kPriscusDatei = QStringLiteral("Priscus.txt");
inline const QString kEigeneWirkstoffeDatei = QStringLiteral("Priscus_Liste.Psc");

// Upper case character by character: umlauts become capitals, "ß" stays "ß", the length
// never changes.
QString priscus_gross(const QString& text);

// The lines of "Priscus.txt" as read (a trailing CR removed); nullopt when the file is missing
// or cannot be read.
std::optional<QStringList> priscus_zeilen();

// The lines of "Priscus.txt" equal to `wirkstoff` in upper case, as whole strings and without
// trimming, in file order (a line listed twice is found twice). Blank lines and an empty
// ingredient never match.
QStringList priscus_treffer(const QString& wirkstoff);

// Every name of the own list in file order (empty names included); nullopt when the file is
// missing. A read error gives what was read before it.
std::optional<QStringList> eigene_wirkstoffe_lesen();

// Appends `name` (cut to 60 characters) as one record; creates the file when it is missing.
[[nodiscard]] bool eigenen_wirkstoff_speichern(const QString& name);

// Position (from 1) of the last record whose name equals `name` exactly; 0 when none.
int eigenen_wirkstoff_finden(const QString& name);

// Removes record `nr` while it still holds `name`; later records move down one place.
[[nodiscard]] bool eigenen_wirkstoff_entfernen(int nr, const QString& name);

// Creates the own list empty; false when that fails.
[[nodiscard]] bool eigene_wirkstoffe_anlegen();

// The own names (each once, file order) that equal no line of "Priscus.txt" exactly
// (case-sensitive, not trimmed). Without "Priscus.txt" every own name.
QStringList eigene_nicht_in_priscus(const QStringList& eigene);

// A name the lists show: it sorts after a single blank.
bool wirkstoff_zeigbar(const QString& name);

// Loads the own list into the active-ingredient pick lists of the medication entry (which
// only grow) and copies that list to the change window's. Returns the names read (nullopt:
// no file).
std::optional<QStringList> eigene_wirkstoffe_in_auswahl();
