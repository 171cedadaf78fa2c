#pragma once
// Chart description of the lab value series: one point per matching entry with a number as
// value, labelled with its record's position, in the chart points' colour of the colour
// record; the series kind from the master data's chart kind (the period fill always draws
// horizontal bars).

#include <vector>

#include "platform/diagramm.h"
#include "storage/labor.h"
#include "storage/satz/farb_satz.h"

// diagramm_typ: 0 vertical bars, 1 horizontal bars, 2 line; any other kind gives no points.
Diagramm labor_diagramm(const std::vector<LaborTreffer>& treffer, const QString& bezeichnung, int diagramm_typ,
                        bool zeitraum_fuellung, const TFarb_satz& farben);
