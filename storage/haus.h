#pragma once
// Link to the home-pharmacy program: the path record "Hausapo_pfad.phl" of the program folder
// (held in haus_satz, globale_saetze.h) and the reading of that program's "*.Phl" files into
// the pick lists of the medication entry and change windows (auswahllisten.h).

#include <QString>
#include <QStringList>

inline const QString kHausDatei = QStringLiteral("Hausapo_pfad.phl");
inline const QString kHausMaske = QStringLiteral("*.Phl");

// Reads the link record into haus_satz (a short record with its missing bytes as zero).
// False (haus_satz unchanged) when the file is missing, empty or cannot be read.
bool haus_lesen();
// Writes haus_satz as the file's one record (written beside it, then renamed over it); a
// missing file goes through haus_anlegen. False when the write fails.
[[nodiscard]] bool haus_speichern();
// Creates the file empty, then stores haus_satz.
[[nodiscard]] bool haus_anlegen();

// Names of the pick lists a home-pharmacy record feeds, in the order of the nine texts read.
QStringList hausapo_listen();
// Adds the nine texts of every record of one "*.Phl" file to the pick lists of Tmedika_erf and
// Tmedika_aend (each text greater than " " and not yet in that list). A short tail or a file
// that cannot be read ends the reading; what was added stays. Returns the records read.
int listbox_lesen(const QString& datei);
// Reads every "*.Phl" file of the linked folder (haus_satz) with listbox_lesen, then sorts the
// entry window's ListBox5 and ListBox6. Returns the number of files read.
int Dir_hausapo();
