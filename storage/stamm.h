#pragma once
// The master-data record of the active book: the one record of aktives_buch + ".sti", held
// in stamm_satz (globale_saetze.h), and the codec of the older coded password form.

#include <QString>
#include "storage/dateiarten.h"

inline const QString kStammEndung = endung::kSti;

// Reads the active book's record into stamm_satz; nothing happens when no book is active.
// Zero limits and row height get their defaults in memory only; vorgabe_patient becomes the
// owner's first name. A missing file is created (stamm_anlegen). An empty file gives the
// record a new book gets; a short file is read with its missing bytes as zero. False when
// the file cannot be read (the record then holds no owner data and no password of any
// book) or cannot be created.
bool stamm_lesen();

// Writes stamm_satz as the only record of the active book's file (anlege_art := 0); a
// missing file goes through stamm_anlegen. False (reported) when the write fails, false
// without a message when no book is active.
[[nodiscard]] bool stamm_speichern();

// Creates the active book's file empty and resets the owner, insurer and per-book fields of
// stamm_satz (the limits, colours, chart settings, insurer address, rate and sort direction
// stay); then writes the record unless anlege_art is not 0 (a book or series is being
// created and the creating dialog writes it).
[[nodiscard]] bool stamm_anlegen();

// Password codec of the coded form: Base64 bit layout over an alphabet of the program's own
// with '=' as end marker. Both leave their input in kodier_eingabe and their result in
// kodier_ausgabe. Each character is taken as its low 8 bits; decoding gives one character
// per byte and removes leading and trailing blanks and control characters.
QString passwort_verschluesseln(const QString& eingabe);
QString passwort_entschluesseln(const QString& eingabe);
