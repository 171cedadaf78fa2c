#pragma once
// Output of a page list: the program's one printer (the system default printer, in the
// orientation the last report set), printing without a dialog, and PDF files.

#include <QPageSize>
#include <QString>

#include "reports/seitenliste.h"

class QPrinter;
class QWidget;

// The program's printer: the system default printer; printing sets the orientation of the
// pages printed. It lives in the print module: only for callers that link Qt PrintSupport
// themselves (tests, benchmarks); the module must be there.
QPrinter& programm_drucker();
// The page size of the program's printer (A4 without the print module).
QPageSize drucker_seitengroesse();
// The pages a report goes onto in orientation `o`: the program printer's page size and margins,
// each margin at least kMindestRandMm; the preview shows the same (A4 without the print module).
QPageLayout bericht_seitenlayout(QPageLayout::Orientation o);
// True when the system has a printer to print on; also true without the print module, whose
// absence seiten_drucken() then reports.
bool drucker_vorhanden();
// The printer set-up dialog on the program's printer (the dialog seam of platform/gui/dialoge.h);
// false when cancelled or when the print module is missing (said in a message).
bool programm_drucker_waehlen(QWidget* eltern = nullptr);

// Every page on the program's printer, one job. False with the reason when it fails.
[[nodiscard]] bool seiten_drucken(const Seitenliste& liste, QString* fehler);
// Every page into a PDF file on bericht_seitenlayout() in the list's orientation; an existing file
// is replaced only when the new one is complete. False with the reason when it fails.
[[nodiscard]] bool pdf_schreiben(const QString& pfad, const Seitenliste& liste, QString* fehler,
                                 const QString& titel = QString());
