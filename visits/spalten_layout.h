#pragma once
// Column layouts of the health-book tables: the one TSpalten_satz record of
// "bearbeiten.ald" (the table "Bearbeiten") or "berechen.ald" (the table "Berechnen"),
// always the file named by layout_datei in the program folder. The layout in memory is
// spalten_satz, the one last read or saved.

#include <QString>
#include <QStringList>

#include "storage/satz/menue_satz.h"
#include "storage/satz/spalten_satz.h"

inline const QString kLayoutBearbeiten = QStringLiteral("bearbeiten.ald");
inline const QString kLayoutBerechnen = QStringLiteral("berechen.ald");

extern TSpalten_satz spalten_satz;

// Reads the layout file named by layout_datei into spalten_satz and sets spalten_anzahl.
// A missing or empty file is first created (allge_anlegen); a short file is read as far as
// it reaches, the rest zero. False when the file cannot be read (spalten_satz keeps what it
// held) or the created layout cannot be written (the defaults stay in memory).
bool allge_lesen();

// Writes spalten_satz as the one record of the file named by layout_datei, creating the
// file when it does not exist. The old file stays as it was when the write fails.
bool allge_speichern();

// Creates the missing layout file: column numbers "1".."13", the current visit labels of
// slots 2..13 as headers 1..12 (header 13 empty), sort mark 1 set, no sort header,
// direction descending. The label file is read, never rewritten.
bool allge_anlegen();

// "Grundeinst." of the column chooser: writes the default visit labels, then sets the
// column numbers, sort mark 1 and the descending direction in spalten_satz (the headers,
// the other marks, the sort header and the sort flags keep their values) and writes it.
bool allge_grundeinstellung();

// Number of the last non-empty header among headers 1..12 (0 when all are empty).
int letzte_spalte(const TSpalten_satz& satz);

// Header and label compared as stored short strings: same length, same bytes.
bool kopf_gleich_label(const ShortString<30>& kopf, const ShortString<40>& label);

// Visit label slot (2..13) whose field column c (1..12) shows, 0 for none; of several
// matching slots the highest.
int spalten_slot(const TSpalten_satz& satz, const TDaten_menue_satz& labels, int spalte);

// The headers the column chooser offers: the visit labels of slots 2..13 in slot order,
// then an empty entry.
QStringList angebotene_ueberschriften(const TDaten_menue_satz& labels);
