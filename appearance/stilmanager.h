#pragma once
// The visual styles (platform/gui/stil.h) and the colouring of the windows from the colour record.

#include "platform/gui/stil.h"

// Installs the window colouring of the colour record (fenster_einfaerben) in the window kit.
void stilmanager_einrichten();
