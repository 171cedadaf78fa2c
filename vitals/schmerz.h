#pragma once
// The pain diary without widgets: the day record built from the entry's texts and back, the
// days of a diary file, the table's cells and rating colours, the label-editor defaults, and
// the table's column widths per screen class in "FstbGridb.str".

#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "storage/satz/fstb_satz.h"
#include "storage/satz/schmerz_satz.h"
#include "storage/satz/stamm_satz.h"

// ---- Days ----

// The texts of the day entry and the day editor.
struct SchmerzFelder {
    QString datum;
    QString marken[5];     // times of day: any text counts as a mark
    QString befinden[7];   // well-being ratings 1 to 7
    QString seiten[9];     // joint rows 1 to 9
    QString dauerschmerz, staerke, bewegung;
    QString bemerkung;     // line breaks as "\n"
};
// The record of the texts, built from zeros; texts cut to their capacity, the remark's line
// breaks stored as CR LF and cut to 255 characters.
TSchmerz_satz schmerz_satz_bauen(const SchmerzFelder& f);
// The texts of a record as the editor shows them: a mark only where exactly "x" is stored.
SchmerzFelder schmerz_felder(const TSchmerz_satz& s);

// The days of the file in file order (a short tail is passed over); nullopt when the file is
// missing or cannot be read.
std::optional<std::vector<TSchmerz_satz>> schmerz_lesen(const QString& pfad);

inline constexpr int kSchmerzSpalten = 29;   // columns 0 to 28 of the table
inline constexpr int kSchmerzDaten = 27;     // columns 0 to 26 carry data
// The cells of one table row, columns 0 to 26, each trimmed; column 0 is "<nr> ".
QStringList schmerz_zellen(const TSchmerz_satz& s, int nr);

// Colour of a rating field of entry and editor by its text: field 1..7 well-being, 8
// permanent pain, 9 pain strength (1..10), 10 restricted movement. "0" is white whatever
// the switch (1224); with it on "1" to "3" (strength "1" to "10") take their colours; any
// other text leaves the colour (nullopt).
std::optional<std::uint32_t> schmerz_feld_farbe(int feld, const QString& text, const TStamm_satz& s);
// Rating colour of a table cell (only with the switch on): columns 16 and 18 to 25 take the
// shared bands for 1 to 3, column 17 the strength colours for 1 to 10; nullopt otherwise.
std::optional<std::uint32_t> schmerz_tabellen_farbe(int spalte, const QString& text, const TStamm_satz& s);

// The label editor's "Grundeinstellung" texts of rows 1 to 27.
const QStringList& schmerz_grundbeschriftungen();

// ---- Column widths ----

inline const QString kSpaltenbreitenDatei = QStringLiteral("FstbGridb.str");

// Sets of the record: 0 = A (800 × 600, above 96 dpi) … 7 = H (1600 × 1200, 96 dpi or less).
// The sets a save writes, in test order; the set a read applies (the largest class reached).
std::vector<int> breiten_saetze_schreiben(QSize bildschirm, double dpi);
int breiten_satz_lesen(QSize bildschirm, double dpi);
// The record with the eight default sets and the screen size.
TSpaltenbreiten_satz spaltenbreiten_standard(QSize bildschirm);
// Height of the table's title row for the screen.
int schmerz_titel_hoehe(QSize bildschirm);

// The widths of columns 0 to 28 for the screen, from `satz`.
std::array<int, TSpaltenbreiten_satz::kSpalten> breiten_aus(const TSpaltenbreiten_satz& satz, QSize bildschirm,
                                                            double dpi);

// The routines over the file. `speicher` is the record kept in memory.
// Creation: writes the defaults (replacing the file) and keeps them; false when the file
// cannot be written (the defaults are kept in memory all the same).
[[nodiscard]] bool spaltenbreiten_anlegen(const QString& pfad, QSize bildschirm, TSpaltenbreiten_satz& speicher);
// Reading: the widths to apply. A missing file, a file shorter than one record or a changed
// screen width gives the defaults, and the file is created once; nothing loops.
std::array<int, TSpaltenbreiten_satz::kSpalten> spaltenbreiten_lesen(const QString& pfad, QSize bildschirm, double dpi,
                                                                     TSpaltenbreiten_satz& speicher);
// Saving: the current widths (`breiten` of grid columns 0 …; slots beyond them take
// `standard_breite`; below 11 stored as 0) into every set the screen reaches. A missing
// file is created with the defaults instead. False when the file cannot be written.
[[nodiscard]] bool spaltenbreiten_speichern(const QString& pfad, QSize bildschirm, double dpi,
                                            const std::vector<int>& breiten, int standard_breite,
                                            TSpaltenbreiten_satz& speicher);

// Left edges of the table's header labels Label1 … Label12 for the screen class.
std::array<int, 12> schmerz_kopf_lagen(QSize bildschirm, double dpi);
