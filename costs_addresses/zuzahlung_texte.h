/*
 * Collects the German messages and captions of the co-payment windows as inline constants, so each
 * text exists once in the program however many sources include it. Some names are references to
 * constants shared with other windows, which keeps the wording common. The functions of the second
 * namespace turn a list number into a registry name by adding the key of their window.
 */
#pragma once
// Messages and captions of the co-payment book's windows.

#include <QString>

#include "platform/meldung.h"
#include "storage/auswahl_namen.h"
#include "storage/buch_texte.h"

namespace zuz_text {

inline const QString kKeineDaten =
    QStringLiteral("   Noch keine Zuzahlungsdaten vorhanden. \n  Bitte geben Sie Ihre Zuzahlungsdaten ein. ");
inline const QString kKeineTreffer =
    QStringLiteral("                    \n  Es sind keine verwendbaren \n        Daten vorhanden.     \n");
// A reference, not a copy: a change to the shared message shows here as well.
inline const QString& kFalschesDatum = kFalschesDatumMeldung;
// The entry's required fields: the three it tests.
inline const QString kPflichtfelder = QStringLiteral(
    "   Zum Speichern der Daten müssen mindestens die Felder          \n"
    " >Arzt/Apotheke<, >Datum< und >Betrag< einen Wert aufweisen.      \n");
inline const QString kEditorPflicht = QStringLiteral(
    "   Zum speichern der Daten muss mindestens    \n der Betrag und das Datum eingegeben werden.          \n");
// The text promises that nothing was saved, so it fits only where the amount is rejected before
// any write.
inline const QString kFalscherBetrag = QStringLiteral(
    "\n  Der Betrag ist keine gültige Zahl.  \n  Bitte geben Sie ihn z. B. als 12,50 ein.  \n"
    "  Es wurde nichts gespeichert.  \n");
inline const QString& kWirklichLoeschen = kDatensatzLoeschenFrage;
// Claims an unchanged book, so it may follow only a write that left the file as it was.
inline const QString kAenderFehler = QStringLiteral(
    "\n  Die Änderung konnte nicht gespeichert werden.  \n  Das Zuzahlungsbuch ist unverändert geblieben.  \n");
inline const QString kLoeschFehler = QStringLiteral(
    "\n  Der Datensatz konnte nicht gelöscht werden.  \n  Das Zuzahlungsbuch ist unverändert geblieben.  \n");
inline const QString& kErfolg = kErfolgText;

inline const QString kEingabeTitel = QStringLiteral("Zuzahlungsdaten eingeben.");
// Ends in a blank so that further text can be appended directly.
inline const QString kErfassenFuer = QStringLiteral("Zuzahlungen erfassen für ");
inline const QString kListeTitel = QStringLiteral("Zuzahlungsbuch bearbeiten/ansehen");
inline const QString kSucheTitel = QStringLiteral("Zuzahlungsdaten suchen");
inline const QString kEditorTitel = QStringLiteral("Zuzahlungsdaten ändern");

inline const QString kArztZuzahlung = QStringLiteral("Zuzahlung Arzt");
inline const QString kMedikamentZuzahlung = QStringLiteral("Zuzahlung Medikamente");

}  // namespace zuz_text

// Pick lists of the co-payment windows (choice-list registry names).
namespace zuz_listen {
// n is passed on unchecked; the valid range is whatever auswahl::liste accepts for this key.
inline QString eingabe(int n) { return auswahl::liste(auswahl::kZuzaeing, n); }
inline QString suche(int n) { return auswahl::liste(auswahl::kForm11, n); }
inline QString editor(int n) { return auswahl::liste(auswahl::kForm13, n); }
}  // namespace zuz_listen
