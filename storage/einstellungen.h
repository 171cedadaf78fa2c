#pragma once
// The one-record settings files of the program folder, shared by all books: options, data
// version, data-screen layout, the three field-label files and the printer settings. Each
// works on its record in memory (globale_saetze.h). A missing file is created with its
// defaults when it is read ("Version.ver" excepted). A failed write is reported once with
// einstellung_speicherfehler() and returned as false.

#include <QString>

#include "storage/satz/drucker_satz.h"

inline const QString kOptionenDatei = QStringLiteral("Salvorantes.opt");
inline const QString kVersionDatei = QStringLiteral("Version.ver");
inline const QString kDatenbildDatei = QStringLiteral("Datenbild.dtb");
inline const QString kDatenMenueDatei = QStringLiteral("Daten_menü.Dme");
inline const QString kKoRMenueDatei = QStringLiteral("Daten_KoR.Kme");
inline const QString kSchmerzMenueDatei = QStringLiteral("Schmerz_menü.Sme");
inline const QString kDruckerDatei = QStringLiteral("Drucker.drk");

// "Salvorantes.opt": optionen_lesen also sets aktives_buch and dokumente_pfad from the record,
// creates the book's document folder and writes the record back; a missing file is created
// with an empty book name and aktives_buch stays as it was.
[[nodiscard]] bool optionen_anlegen();
[[nodiscard]] bool optionen_speichern();
bool optionen_lesen();

// "Version.ver": version_lesen sets daten_version from the file and does not create it (a
// missing file leaves daten_version as it is); version_speichern writes daten_version over
// the first record, creating the file when it is missing; version_anlegen creates it empty.
[[nodiscard]] bool version_anlegen();
[[nodiscard]] bool version_speichern();
bool version_lesen();

// "Datenbild.dtb".
[[nodiscard]] bool datenbild_anlegen();
[[nodiscard]] bool datenbild_speichern();
bool datenbild_lesen();

// Field labels of visits, stays and the pain diary. _anlegen sets the default slots and
// leaves the other slots as the record holds them.
[[nodiscard]] bool daten_menue_anlegen();
[[nodiscard]] bool daten_menue_speichern();
bool daten_menue_lesen();
[[nodiscard]] bool kor_menue_anlegen();
[[nodiscard]] bool kor_menue_speichern();
bool kor_menue_lesen();
[[nodiscard]] bool schmerz_menue_anlegen();
[[nodiscard]] bool schmerz_menue_speichern();
bool schmerz_menue_lesen();

// "Drucker.drk": _anlegen sets the twelve print-job entries (the first 624 bytes); the rest
// of the record stays as it is in memory. Also the printer window's reset.
// _speichern zeroes the reserved bytes. _lesen reads a short file over the defaults.
[[nodiscard]] bool drucker_anlegen();
[[nodiscard]] bool drucker_speichern();
bool drucker_lesen();

// Print-job codes (druck_code) the main window and the reports name.
inline constexpr int kDruckTermine = 4, kDruckZuzahlung = 5, kDruckAllgemein = 6, kDruckMessungen = 7,
                     kDruckMedikamente = 8, kDruckDatensatz = 9, kDruckArzt = 11, kDruckAnwendungsplan = 13,
                     kDruckMedikationsplan = 14, kDruckBlanko = 15, kDruckLaborwerte = 16;
// Default entry i (0..11) of the table; a zeroed entry for another index.
TDrucker_eintrag drucker_grundeintrag(int index);
// The entry of a print job as the reports use it: a stored font size 0 (or less) is the
// job's default size, an empty font name its default font, lines per page at least 1. A
// code without an entry gives the general printout's entry.
TDrucker_eintrag drucker_eintrag_fuer(int druck_code);

// ---- One-record files, shared with the master data ----

enum class SatzLesen { Gelesen, Fehlt, Fehler };

// Reads the first record of the file at `pfad` into `ziel`. A file shorter than the record
// fills `ziel` only as far as it reaches; the rest keeps its bytes. *gelesen (when given)
// gets the number of bytes read.
SatzLesen ersten_satz_lesen(const QString& pfad, void* ziel, int groesse, qint64* gelesen = nullptr);
// Replaces the whole file with the one record (written beside it, then renamed over it).
[[nodiscard]] bool einzigen_satz_schreiben(const QString& pfad, const void* satz, int groesse);
// Writes the record over the first record of the file and keeps any bytes after it; creates
// the file when it is missing.
[[nodiscard]] bool ersten_satz_ueberschreiben(const QString& pfad, const void* satz, int groesse);

// Shows that the named file could not be written.
void einstellung_speicherfehler(const QString& datei_name);
QString einstellung_speicherfehler_text(const QString& datei_name);
