#pragma once
// The vital-sign commands of the main window: blood-pressure and blood-sugar entry, lists and
// searches, new and deleted series files, the chart choice of the health book and the chart
// settings; the series chooser and its actions; the period dispatch's lists and charts.

void befehle_vitals_einrichten();

#include <QString>

#include "mainwindow/befehle.h"
#include "vitals/messreihen.h"

// The owner's first name and name, as the entries' captions show them.
QString besitzer_namen();
// The preparation of a dialog with this caption, shown modally or without waiting.
Fenstervorbereitung vitals_dialog(const QString& titel, bool modal);

// The period dialog over the series messreihe_name of a kind, with zeitraum_code `code` and the
// caption `titel`: its date range scanned (from "no date yet"), or "Keine Daten vorhanden." when
// the series holds no reading with a date. `drucken`: the print commands, which first count the
// records. The weight search starts at "Januar".
void reihe_zeitraum_oeffnen(Reihenart art, int code, const QString& titel, bool drucken = false);
