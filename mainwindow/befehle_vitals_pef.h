#pragma once
// Main-window commands of the peak-flow series and the pain diary, with their series-chooser
// actions and the period dispatch of the peak-flow search.

void befehle_vitals_pef_einrichten();
