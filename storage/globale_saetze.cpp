#include "globale_saetze.h"

void globale_saetze_zuruecksetzen() {}
