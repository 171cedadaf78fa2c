#pragma once
// The four co-payment charts of the chart window: sums per quarter over a range of years,
// sums per month, per family member (the record's patient) and per specialty of one year, each
// followed by the bar "Gesamt", the sum of the bars drawn. Names are compared exactly (two
// spellings give two bars). No widgets.

#include <QString>
#include <vector>

#include "platform/diagramm.h"
#include "storage/satz/farb_satz.h"
#include "storage/satz/stamm_satz.h"
#include "storage/satz/zuza_satz.h"

// Chart kinds of the chart choice.
enum ZuzaDiagrammArt : int { kQuartale = 1, kMonate = 2, kFamilie = 3, kRubriken = 4 };

// Caption of the chart window for a kind ("Summen je Quartal & Gesamt" …).
QString zuza_diagramm_fenstertitel(int art);

// The chart of a kind: `von_text` the year (kind 1: the first year), `bis_text` the last year
// of kind 1. The look from the colour record, 3-D by the master data's view setting.
Diagramm zuza_diagramm(const std::vector<TZuza_satz>& saetze, int art, const QString& von_text,
                       const QString& bis_text, const TStamm_satz& s, const TFarb_satz& f);
