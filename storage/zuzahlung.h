#pragma once
// The co-payment book ".zuz" and the allowances file "Zuza_Stamm.zst".
//
// The co-payment book is the active book's ".zuz", unless the master data name a target book
// (text at 878 greater than two blanks in byte order): then the store and the list reader
// work on the target book's ".zuz". The routines take that file as a parameter; the active
// book stays what it is. While no book is active they do nothing.

#include <QString>

// Path of the co-payment book (see above); empty while no book is active or when the target
// name cannot be a file name in the program folder.
QString zuz_datei();

// Stores zuza_satz in date order into the co-payment book (records without a valid date are
// passed over; equal dates keep entry order); a missing file is created with the record.
// Returns whether the record was written; the failure message is shown otherwise.
[[nodiscard]] bool zuz_speichern();
// Creates `datei` empty and stores zuza_satz as its first record.
[[nodiscard]] bool zuz_anlegen(const QString& datei);
// Writes zuza_satz at the 0-based `position` of `datei` (at the end, with a beep, when
// `position` is not below the number of records). The success caption of the co-payment
// entry follows a complete write. Nothing is written into a missing file.
[[nodiscard]] bool zuz_einfuegen(const QString& datei, int position);

// Fills the choice lists of the co-payment windows from the co-payment book:
// "Tzuzaeing.ListBox1" … "ListBox6" (specialty, doctor/pharmacy, patient, occasion, cost
// kind, remark; non-blank, distinct regardless of case), copied into "TForm11.ListBox1" … 5,
// "TForm12.ListBox1" … 5 and "TForm13.ListBox1" … 6; then the six entry lists are sorted.
// Counts the records in zuza_anzahl and sets zuza_jahr_von / zuza_jahr_bis to the first and
// last year of the dated records (empty when there is none). A record whose date is not empty
// and does not convert adds nothing.
void zuz_lesen();

// zuz_jahr_min / zuz_jahr_max := the earliest and latest year of the active book's own
// co-payments (no redirection); both empty when no record has a valid date; unchanged when
// the file is missing. Counts the records in zuza_anzahl.
void zuz_jahre_ermitteln();

// "Zuza_Stamm.zst": zuza_stamm_satz as the file's only record.
[[nodiscard]] bool zuza_stamm_anlegen();
[[nodiscard]] bool zuza_stamm_speichern();  // creates the file when missing
bool zuza_stamm_lesen();      // leaves zuza_stamm_satz unchanged when there is nothing to read
