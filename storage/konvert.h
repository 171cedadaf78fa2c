#pragma once
// Conversion of books written by older data versions (200 to 399) into the current record
// layouts: the health book with its lab and medication rows moved into ".lab" and ".med",
// the master data and the options. Runs at start-up, before the password query.
//
// Each file is converted only while its size fits the old layout, and "Version.ver" gets
// kVersionNachKonvertierung right after the conversion, so a second start never converts a
// converted file again. Every rewrite goes through a file written beside and renamed over
// the data file; the old content is kept in the book's ".aes" file ("Salvorantes.aes" for
// the options).

#include <QString>
#include <functional>

// Data version written once the files are converted: outside the conversion ranges and below
// the start-up's password upgrade, which still runs as it would after the old version.
inline constexpr int kVersionNachKonvertierung = 400;

// Called before each file step with the file's name ("Anna.Sal", "Anna.sti",
// "Salvorantes.opt"), the step (from 1) and the number of steps.
using KonvertFortschritt = std::function<void(const QString& datei, int schritt, int schritte)>;

// True when daten_version lies in 200..399.
bool konvertierung_noetig();

// Converts every book of daten_pfad (every "*.Sal", in listing order) when daten_version
// lies in 200..399; otherwise does nothing. Afterwards daten_version is
// kVersionNachKonvertierung and "Version.ver" holds it.
// A file that cannot be converted (unreadable, unwritable, or of a size that fits neither
// the old nor the current layout) is left as it was; all such files are named in one German
// error message, "Version.ver" is not written, and the result is false.
bool konvertieren_wenn_noetig(const KonvertFortschritt& fortschritt = {});
