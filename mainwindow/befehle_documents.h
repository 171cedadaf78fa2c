#pragma once
// The document commands of the main window: scanning, taking over existing documents and the
// BMP to JPEG conversion, and the documents window as the visit windows open it.

#include "documents/tscannen.h"

// Opens a new documents window set up by `aufruf`: modal for scanning, without waiting for
// taking over. `aus_editor` is what aufruf_aus_editor becomes.
void dokumente_fenster_oeffnen(const DokumenteAufruf& aufruf, bool aus_editor);

void befehle_documents_einrichten();
