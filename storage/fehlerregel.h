#pragma once
// How the routines of storage/ report a failure (new code follows it):
//
// - A routine that can fail returns its status: `[[nodiscard]] bool`, an enum, or a result
//   struct (`KopierErgebnis`, `LabErgebnis` …). A caller that carries on after a failure says
//   why in a comment.
// - The system's own text of a failure (the file, what the system said) comes back beside the
//   status: a `QString* fehler` argument or the struct's text field. Nothing is written when a
//   check fails; a failed replace leaves the old file as it was (datei_ersetzen.h).
// - The messages the user reads are German and go through the message layer
//   (platform/meldung.h), never a widget: a routine whose message belongs to the job shows it
//   itself (as the book's store does); otherwise the window shows the failure it is handed.
// - A failure is never reported as a success: no success caption, no "gespeichert" after a
//   write that did not land.
