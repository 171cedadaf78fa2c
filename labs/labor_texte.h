/*
 * Defines the texts as inline constants, so all files that include the header share one object per
 * text. The names declared as references are further names for texts of storage/buch_texte.h, so a
 * change there shows in the lab windows too. Blanks and line breaks inside the texts are part of
 * their layout.
 */
#pragma once
// Messages and captions of the lab windows.

#include <QString>
#include "storage/buch_texte.h"

namespace labor_text {

inline const QString kKeineLaborwerte =
    QStringLiteral("   Noch keine Laborwerte vorhanden. \n  Bitte geben Sie Ihre Laborwerte ein. ");
inline const QString kKeineBezeichnung =
    QStringLiteral(" Noch keine Laborbezeichnung vorhanden. \n  Bitte geben Sie Ihre Laborwerte ein. ");
inline const QString& kKeineDaten = kKeineDatenVorhanden;
inline const QString kKeineMedikamenteListe = QStringLiteral(" Noch keine Medikamente vorhanden. \n   ");
inline const QString kKeineMedikamente =
    QStringLiteral("  Noch keine Medikamente vorhanden. \n Bitte geben Sie Ihre Medikamente ein. ");
inline const QString& kEintragMarkieren = kEintragMarkierenMeldung;
inline const QString& kReiheLeer = kNochKeineBuchdaten;
inline const QString& kFalschesDatum = kFalschesDatumMeldung;
inline const QString kZeitraumLeer =
    QStringLiteral("     Im gewählten Zeitraum sind        \n     keine Laborwerte vorhanden. ");
// Shown by the record editor when the record it has just read has no entry left; the record stays
// in the file until the user deletes it.
inline const QString kKeinEintragMehr = QStringLiteral(
    "  Da in diesem Datensatz kein Laborwert  \n              mehr vorhanden ist,    \n   löschen Sie bitte diesen Datensatz.      \n");
// The same after emptying the last entry (one blank more before "löschen").
inline const QString kKeinEintragMehrGeleert = QStringLiteral(
    "  Da in diesem Datensatz kein Laborwert  \n              mehr vorhanden ist,    \n    löschen Sie bitte diesen Datensatz.      \n");
inline const QString& kWirklichLoeschen = kDatensatzLoeschenFrage;
// The release ends as soon as the editor shows a record again, because ausgeben makes the id field
// read-only.
inline const QString kKennungFrei = QStringLiteral(
    "     Die Datensatz Kennung wurde bis zum     \n        nächsten Aufrufen dieser Maske      \n                     freigeschaltet.         ");
// Also the answer to an empty id field; the check comes before the write, so the file is
// untouched.
inline const QString kKennungKeineZahl = QStringLiteral(
    "\n  Die Datensatz Kennung muss eine ganze Zahl sein.  \n  Der Datensatz wurde nicht gespeichert.  \n");
inline const QString kLabAnlegenFehler = QStringLiteral(
    "\n  Die Datei für die Laborwerte konnte nicht angelegt werden.  \n  Die Laborwerte wurden nicht gespeichert.  \n");
inline const QString kDiagrammSchalterFehler =
    QStringLiteral("\n  Die Einstellung des Diagramms konnte nicht gespeichert werden.  \n");

}  // namespace labor_text
