#pragma once
// The chart request the chart choices and the period dialog hand the chart window: the kind
// of chart, the period kind (1 month of a year, 2 range of years, 3 range of dates) and its
// two texts, and the month name of kind 1.

#include <QString>

#include "vitals_diagramme.h"

extern int diagramm_art;
extern int diagramm_zeitraum;
extern QString von_text, bis_text, diagramm_monat;

// The period of the request.
DiagrammZeitraum diagramm_zeitraum_jetzt();
// The period dialog's period (such_modus …) as a chart period: a month of a year, a year,
// a date range; a month without a year and a single date as the date ranges they cover.
DiagrammZeitraum diagramm_zeitraum_aus_suche();
