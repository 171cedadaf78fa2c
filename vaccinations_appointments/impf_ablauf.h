#pragma once
// The vaccination book as the main window's commands open it. Each window is created anew
// and shown modally; the next step is taken after it has closed, so no window waits inside
// another one.

// "Schutzimpfungen erfassen": the free-field labels made sure of, the entry; after
// "Konfigurieren" the settings dialog on its vaccination page and the entry again.
void impfbuch_erfassen();
// "Impfdaten anzeigen/bearbeiten": the list (or its message); "Bearbeiten" opens the editor
// on the picked record, and after a save or delete the list comes again. "Konfigurieren" in
// the editor: the settings dialog, then the editor on the same record.
void impfdaten_bearbeiten();
