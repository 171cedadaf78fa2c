#pragma once
// The print window of the reports: the routine the period dispatch opens it with, and what
// its buttons ask of the print settings and of the main window.

#include "print_settings/druck_haken.h"

// A new print window with the report drawn; shown when the report printed a row (the
// specialist and doctor reports always, their hits are counted before). Returns the rows
// printed; 0 and no window for a report of an area not built yet.
int druckfenster_bericht(Bericht bericht);

void befehle_reports_einrichten();
