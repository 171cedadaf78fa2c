#pragma once
// The watcher's files: its settings "Sal_term.cfg", its style name "Styledat1.txt" and the
// colour record "farben.frb" of the main program (read only).

#include <QColor>
#include <QString>
#include <cstdint>

#include "storage/satz/farb_satz.h"
#include "storage/satz/sal_term_satz.h"

namespace waechter {

// Colour value 0x00BBGGRR of the record files.
QColor farbe(std::int32_t bbggrr);
std::int32_t farbwert(const QColor& farbe);

// The stated defaults (sizes 18 and 10, fonts page, the three colours, "Book Antiqua", tune on);
// the reserved bytes keep their content.
void einstellungen_grundwerte(TTerm_cfg_satz& satz);
// The record of the file; the defaults when the file is missing or shorter than a record.
TTerm_cfg_satz einstellungen_lesen(const QString& pfad);
// Writes the record as the file's first record (creating the file); bytes after it stay.
[[nodiscard]] bool einstellungen_schreiben(const QString& pfad, const TTerm_cfg_satz& satz);
// Creates the file anew with the record as its only content.
[[nodiscard]] bool einstellungen_anlegen(const QString& pfad, const TTerm_cfg_satz& satz);

// The first line of the style file; "Windows" when it is empty or the file is missing.
QString stil_lesen(const QString& pfad);
// The style name as the whole file, without a line end.
[[nodiscard]] bool stil_schreiben(const QString& pfad, const QString& name);

// The colour record; when the file is missing or short, the record's default colours of the
// fields the watcher uses (everything else zero).
TFarb_satz farben_lesen(const QString& pfad);

}  // namespace waechter
