#pragma once
// The colour record of all windows ("farben.frb"), the font block of the screen, the visual
// style file "Styledat.txt" and the custom colours of the colour choice ("farb.txt").

#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

#include "platform/eigene_farben.h"
#include "storage/satz/farb_satz.h"

// The colour record held in memory while the program runs.
extern TFarb_satz farb_satz;
// Name of the active visual style (the line of "Styledat.txt").
extern QString aktiver_style;

inline const QString kFarbenDatei = QStringLiteral("farben.frb");
inline const QString kStyleDatei = QStringLiteral("Styledat.txt");
inline const QString kEigeneFarbenDatei = QStringLiteral("farb.txt");

// Shown when "farben.frb" cannot be written.
inline const QString kFarbenAnlegenFehler = QStringLiteral(
    "Die Farbeinstellungen konnten nicht in der Datei \"farben.frb\" gespeichert werden.\n"
    "Bis zum Programmende gelten die Grundeinstellungen.");
inline const QString kFarbenSpeichernFehler = QStringLiteral(
    "Die Farbeinstellungen konnten nicht in der Datei \"farben.frb\" gespeichert werden.");

// Colour value 0x00BBGGRR of the record files.
QColor farbe(std::int32_t bbggrr);
std::int32_t farbwert(const QColor& farbe);

// Sets every field of `satz` that has a default to it; the picture name, the padding and
// the other fields without a default keep their bytes.
void farben_grundwerte(TFarb_satz& satz);

// Reads the first record of "farben.frb" into farb_satz; a missing or short file is
// replaced by the defaults (farben_anlegen).
void farben_lesen();
// Writes farb_satz over the first record of "farben.frb" (creating the file when it is
// missing). On failure tells the user and returns false; the file keeps its old content.
[[nodiscard]] bool farben_speichern();
// Sets the defaults in farb_satz and writes them as the one record of a new "farben.frb",
// then reads the file back. When the file cannot be written the user is told once and the
// defaults stay in memory.
void farben_anlegen();

// Font block 1..8 for a screen of breite × hoehe pixels at `dpi` pixels per inch.
int schriftblock_nr(int breite, int hoehe, int dpi);
// Font block of the primary screen as this program sees it.
int schriftblock_nr_bildschirm();
// The chosen block of farb_satz.
TFarb_schriftblock& schriftblock(int nr);
TFarb_schriftblock& aktueller_schriftblock();

// Font names that fit into a record field of `kapazitaet` Windows-1252 bytes (a cut name
// would name no installed font), sorted, each once.
QStringList schriften_fuer_feld(const QStringList& namen, int kapazitaet);
// The same over the fonts installed on the system.
QStringList installierte_schriften(int kapazitaet);

// Reads the first line of "Styledat.txt" into aktiver_style ("Windows" when it is empty or
// the file is missing) and applies the style to the program. A name the style manager does
// not know applies "Windows" and aktiver_style becomes "Windows".
// Returns true when the file named a style (a non-empty line).
bool style_lesen();
// The first line of "Styledat.txt" without its line end; empty when there is none.
QString style_datei_zeile();
// Rewrites "Styledat.txt" with aktiver_style as its only line.
[[nodiscard]] bool style_speichern();

// The custom colours of the colour choice in "farb.txt" of the program folder (the format and
// its routine are shared with the appointment watcher, platform/eigene_farben.h).
EigeneFarben eigene_farben_lesen();
// Writes the slots that hold a colour into "farb.txt"; lines with other names, and slots
// without a colour, stay as they are in the file.
[[nodiscard]] bool eigene_farben_speichern(const EigeneFarben& farben);
