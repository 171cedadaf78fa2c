#pragma once
// The three health-book reports: the records of the active book in the chosen period as a
// table of up to 12 columns of the report's column layout, one row per record; the
// specialist and doctor reports only the records of the chosen specialty or doctor.

#include <QString>

#include "reports/seitenliste.h"
#include "storage/satz/buch_satz.h"
#include "storage/satz/druck_layout_satz.h"

enum class BuchBericht { Allgemein, Facharzt, Arzt };

// Title of a report ("Allgemeiner Ausdruck", "Ausdruck Facharzt", "Ausdruck Arzt").
QString buch_bericht_titel(BuchBericht art);
// druck_art / drucker_art of a report: 1 general, 2 specialist, 3 doctor.
int buch_bericht_code(BuchBericht art);

// Period test on a record's date text (such_modus and its companions). A date at or below
// the empty mask, or one that does not read as a date, never passes.
bool zeitraum_passt(const ShortString<10>& datum);
// Specialty or doctor test: both sides without blanks and control characters at their ends,
// compared exactly.
bool name_passt(const QString& feld, const QString& gewaehlt);
// The text of field label slot k (2..13) of a record, in its report format.
QString feld_text(const TBuch_satz& satz, int slot);

// Draws every page of the report into `seiten` (cleared first) over the book file of
// aktives_buch, with the printer settings in drucker_satz, the field labels in
// daten_menue_satz and the given column layout; sets the printer orientation from the layout,
// and the pages are that orientation's size (landscape 1056 x 816).
// Returns the number of rows printed (the general report also keeps it in druck_anzahl).
// A record whose date does not read is passed over; the pass goes on.
int buch_bericht_zeichnen(BuchBericht art, Seitenliste& seiten, const TDruck_layout_satz& layout);
