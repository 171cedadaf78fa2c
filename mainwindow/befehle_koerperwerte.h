#pragma once
// Commands of body weight and temperature, the vital-sign prints and blank forms, the BMI
// calculator and the colour bands; the series chooser's actions of these codes and the
// period dispatch's weight search.

void befehle_koerperwerte_einrichten();
