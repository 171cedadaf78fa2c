#pragma once
// Output of a page list: the program's one printer (the system default printer, in the
// orientation the last report set), printing without a dialog, and PDF files.

#include <QString>

#include "reports/seitenliste.h"

class QPrinter;

// The program's printer: the system default printer; printing sets the orientation of the
// pages printed.
QPrinter& programm_drucker();
// True when the system has a printer to print on.
bool drucker_vorhanden();

// Every page on the program's printer, one job. False with the reason when it fails.
[[nodiscard]] bool seiten_drucken(const Seitenliste& liste, QString* fehler);
// Every page into a PDF file in the page size of the program's printer and the list's
// orientation; an existing file
// is replaced only when the new one is complete. False with the reason when it fails.
[[nodiscard]] bool pdf_schreiben(const QString& pfad, const Seitenliste& liste, QString* fehler,
                                 const QString& titel = QString());
