#pragma once
// The chart request the chart choices and the period dialog hand the chart window: the kind
// of chart, the period kind (1 month of a year, 2 range of years, 3 range of dates) and its
// two texts, and the month name of kind 1.

#include <QString>

#include "vitals/vitals_diagramme.h"

extern int diagramm_art;
extern int diagramm_zeitraum;
extern QString von_text, bis_text, diagramm_monat;

// The period of the request.
DiagrammZeitraum diagramm_zeitraum_jetzt();
