#pragma once
// The record editor in the command table: its creation at start-up and the table's
// "Bearbeiten >>", which opens it on the chosen record.

void befehle_bearbeiten_einrichten();
