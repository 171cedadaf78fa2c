#pragma once
// The vital-sign commands of the main window: blood-pressure and blood-sugar entry, lists and
// searches, new and deleted series files, the chart choice of the health book and the chart
// settings; the series chooser and its actions; the period dispatch's lists and charts.

void befehle_vitals_einrichten();
