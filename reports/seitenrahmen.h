#pragma once
// Page frame of the reports: the print state shared by every report routine (one run at a
// time), the page header with title, page number, creation date, book line, the shaded band
// and the column captions, the three health-book headers, and the German month names.

#include <QPageLayout>
#include <QString>

#include "reports/seitenliste.h"
#include "storage/satz/drucker_satz.h"
#include "storage/satz/druck_layout_satz.h"

// Print state.
extern SeitenCanvas* seiten_canvas;  // page being drawn; nullptr outside a run
extern int seiten_nr;                // 1 on the first page, +1 at every page break
extern int zeilen_zaehler;           // lines drawn on the current page
extern int text_hoehe;               // text height of the title in the title font
extern int titel_breite;             // text width of the title
extern int x_pos;                    // left edge of the body: 6 + margin
extern int y_pos;                    // y of the current line
extern QString monats_name;          // set by monate()

// Rows the general health-book report put on its pages; the period dispatch reads it.
extern int druck_anzahl;

// Orientation of the program's printer, set by the reports from their layout (0 portrait,
// 1 landscape; other values leave it). Preview, printer and PDF use it.
extern QPageLayout::Orientation drucker_ausrichtung;
void ausrichtung_aus_layout(int druckrichtung);

// The band colour $E0E7E9 (red 233, green 231, blue 224).
inline const QColor kBandFarbe{233, 231, 224};

// Frame parameters: entry E, title T, the caption row of a layout, the advance A after it.
struct KopfParameter {
    TDrucker_eintrag eintrag{};
    QString titel;
    const TDruck_layout_satz* layout = nullptr;  // nullptr: no caption row
    int vorschub = 10;
};

// Draws the frame onto seiten_canvas and updates the print state. Title, band and page number
// follow the width of the canvas's page.
void kopf_zeile(const KopfParameter& k);

// The headers of the general (job "Allgemeine Ausdrucke", A 10), specialist and doctor reports
// (job "Arzt/Facharzt", A 18).
void kopf_zeile_allgemein(const QString& titel, const TDruck_layout_satz& layout);
void kopf_zeile_Facharzt(const QString& titel, const TDruck_layout_satz& layout);
void kopf_zeile_arzt(const QString& titel, const TDruck_layout_satz& layout);

// monats_name := German name of the month in such_monat ("01" .. "12"); other values leave it.
void monate();
