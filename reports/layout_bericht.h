#pragma once
// Reports printed in the columns of a print layout (the medication and the lab-value lists):
// the page header with the layout's caption row in the band colour, the first page, each
// next page, and the print window around the report.

#include <QString>
#include <functional>

#include "storage/satz/drucker_satz.h"
#include "storage/satz/druck_layout_satz.h"

class Seitenliste;
class TForm14;

struct LayoutKopf {
    TDrucker_eintrag eintrag{};
    QString titel;
    const TDruck_layout_m_satz* layout = nullptr;
    int zeilen = 0;  // layout rows 0 … zeilen − 1 may caption a column
    // Whether layout row j captions a column (nullptr: every row with a label).
    std::function<bool(const TDruck_layout_m_satz&, int)> gesetzt;
};

// The header of a page and the caption row below it; y_pos then stands below the band.
void layout_kopf(const LayoutKopf& k);
// Empties `seiten`, takes the layout's orientation and begins page 1 with its header.
void layout_bericht_beginnen(Seitenliste& seiten, const LayoutKopf& k);
// Ends the page and begins the next one with its header, in the entry's font.
void layout_neue_seite(Seitenliste& seiten, const LayoutKopf& k);

// Reads the printer settings; a failure is shown and the settings in memory stay.
void drucker_einstellungen_lesen();
